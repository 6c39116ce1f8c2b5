#pragma once
// "Új tag": a part row typed by hand on a letter item (sides, colours,
// stock and other text).

#include "framework/tervixformdevexunit.h"
#include "ui_ujtag.h"

#include <memory>

class TDataSet;
class TDataSource;

class TUjTagForm : public TTervixDevExForm, public Ui::TUjTagForm {
    Q_OBJECT
public:
    explicit TUjTagForm(QObject* AOwner = nullptr);
    ~TUjTagForm() override;

    // The edits are bound to the part rows through this source.
    TDataSource* dsTag;
};

namespace UjTag {

// Appends a part row of item Kod to Tagok and edits it in the dialog: OK
// posts the row and gives true, otherwise the row is cancelled.
bool UjTagFelvetele(TDataSet* Tagok, int Kod);

}  // namespace UjTag
