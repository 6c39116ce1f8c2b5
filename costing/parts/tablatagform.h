#pragma once
// The board part editor's window: the part's material and printing data
// bound to the presenter's part row, the cost-list frame, and OK saving
// through the presenter (its OK checks, the save and the costing).

#include "framework/tervixformdevexunit.h"

#include <memory>

class QGroupBox;
class QLabel;
class TButton;
class TDataSource;

namespace TagSzerkeszto {
class TTagSzerkesztoAlap;
}
namespace Ui {
class TTablaTagForm;
}

class TTablaTagForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TTablaTagForm(TagSzerkeszto::TTagSzerkesztoAlap& Presenter, QObject* AOwner = nullptr);
    ~TTablaTagForm() override;

    TDataSource* dsTag;
    QGroupBox *grpAnyag, *grpNyomas;
    QLabel* lblGepnev;
    TButton *btnNev, *btnOK, *btnMegsem, *btnSugo;

    // The part is loaded: the machine name, the lock of a closed calculation.
    void Frissites();
    // Saves through the presenter; the window closes with OK when saved and
    // shows the costing's warnings or errors either way.
    void OKClick();

private:
    TagSzerkeszto::TTagSzerkesztoAlap& FP;
    std::unique_ptr<Ui::TTablaTagForm> FUi;
};
