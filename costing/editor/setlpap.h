#pragma once
// The roll material picker of a continuous part's lanes ("Leporello tag"):
// copies the chosen roll paper (srpapir) into the lane row, and its
// modifiers into the part row; in edit mode (0) only on "Választ".

#include "costing/editor/valasztoablak.h"

#include <memory>

class QCheckBox;
class TButton;
class TcxLookupComboBox;
namespace Ui {
class TSetLPapForm;
}

class TSetLPapForm : public TValasztoAblakAlap {
    Q_OBJECT
public:
    explicit TSetLPapForm(QObject* AOwner = nullptr);
    ~TSetLPapForm() override;

    TDataSource* dsResz;
    QCheckBox *chkCsoport, *chkSuly;
    TcxLookupComboBox *cbCsoport, *cbSuly;
    TButton *btnValaszt, *btnKeszlet, *btnTorzs, *btnOK, *btnMegsem;

    // Mode 1 copies every move, 0 only on "Választ". True on OK; the caller
    // posts or cancels the lane row.
    bool SetLepPapir(TDataSet* Lap, TDataSet* Tag, int Mod);


protected:
    void Megjelenites() override;
    void Bezaras() override;

private:
    void Init();
    int FMod = 1;
    std::unique_ptr<Ui::TSetLPapForm> FUi;
};
