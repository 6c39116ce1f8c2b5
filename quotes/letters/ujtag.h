#pragma once
// "Új tag": a part row typed by hand on a letter item (sides, colours,
// stock and other text).

#include "framework/tervixformdevexunit.h"

#include <memory>

class TDataSet;
class TDataSource;
namespace Ui {
class TUjTagForm;
}

class TUjTagForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TUjTagForm(QObject* AOwner = nullptr);
    ~TUjTagForm() override;

    // The edits are bound to the part rows through this source.
    TDataSource* dsTag;
    TButton *btnOK, *btnMegsem;

private:
    std::unique_ptr<Ui::TUjTagForm> FUi;
};

namespace UjTag {

// Appends a part row of item Kod to Tagok and edits it in the dialog: OK
// posts the row and gives true, otherwise the row is cancelled.
bool UjTagFelvetele(TDataSet* Tagok, int Kod);

}  // namespace UjTag
