#pragma once
// The roll paper picker ("Tekercses tag"): copies the chosen roll paper
// (srpapir) into the part's or paper variant's paper columns on every move
// of the list while its copy flag is on; "Választ" turns it on.

#include "costing/editor/valasztoablak.h"

#include <memory>

class QCheckBox;
class QLabel;
class TButton;
class TcxLookupComboBox;
namespace Ui {
class TSetRPapForm;
}

namespace SetRPap {

// The engine's description of the roll paper list and its copy (one flag:
// the whole paper).
TAnyagValasztoLeiras Leiras();

}  // namespace SetRPap

class TSetRPapForm : public TValasztoAblakAlap {
    Q_OBJECT
public:
    explicit TSetRPapForm(QObject* AOwner = nullptr);
    ~TSetRPapForm() override;

    QCheckBox *chkTipus, *chkSuly;
    TcxLookupComboBox *cbTipus, *cbSuly;
    QLabel* lblArEgyseg;
    TButton *btnValaszt, *btnKeszlet, *btnHozott, *btnTorzs, *btnOK, *btnMegsem;

    // Shows the picker on the part; PapirModos: copy on every move. True on OK.
    bool SetTekPapir(TDataSet* Tag, bool PapirModos);

    void HozottAnyagClick();

protected:
    void Megjelenites() override;
    void Bezaras() override;

private:
    void Init();
    bool FPapirModos = true;
    std::unique_ptr<Ui::TSetRPapForm> FUi;
};

namespace SetRPap {

// The shared picker, created on first use.
TSetRPapForm* GetSetRPapForm();
// Frees the shared picker (before the application ends).
void SetRPapFormFelszabaditas();

}  // namespace SetRPap
