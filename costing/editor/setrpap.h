#pragma once
// The roll paper picker ("Tekercses tag"): copies the chosen roll paper
// (srpapir) into the part's or paper variant's paper columns on every move
// of the list while its copy flag is on; "Választ" turns it on.

#include "costing/editor/valasztoablak.h"
#include "ui_setrpap.h"

#include <memory>

class QCheckBox;
class QLabel;
class TButton;
class TcxLookupComboBox;

namespace SetRPap {

// The engine's description of the roll paper list and its copy (one flag:
// the whole paper).
TAnyagValasztoLeiras Leiras();

}  // namespace SetRPap

class TSetRPapForm : public TValasztoAblakAlap, public Ui::TSetRPapForm {
    Q_OBJECT
public:
    explicit TSetRPapForm(QObject* AOwner = nullptr);
    ~TSetRPapForm() override;

    // Shows the picker on the part; PapirModos: copy on every move. True on OK.
    bool SetTekPapir(TDataSet* Tag, bool PapirModos);

    void HozottAnyagClick();

protected:
    void Megjelenites() override;
    void Bezaras() override;

private:
    void Init();
    bool FPapirModos = true;
};

namespace SetRPap {

// The shared picker, created on first use.
TSetRPapForm* GetSetRPapForm();

}  // namespace SetRPap
