#pragma once
// The roll material picker of a continuous part's lanes ("Leporello tag"):
// copies the chosen roll paper (srpapir) into the lane row, and its
// modifiers into the part row; in edit mode (0) only on "Választ". The
// customer edition ("Tekercses anyag") adds the part's article number with
// the customer system's search and price refresh, its sheet size and its
// price kind.

#include "costing/editor/valasztoablak.h"
#include "ui_setlpap.h"

#include <memory>

class QCheckBox;
class TButton;
class TcxDBRadioGroup;
class TcxDBTextEdit;
class TcxLookupComboBox;

class TSetLPapForm : public TValasztoAblakAlap, public Ui::TSetLPapForm {
    Q_OBJECT
public:
    explicit TSetLPapForm(QObject* AOwner = nullptr);
    ~TSetLPapForm() override;

    TDataSource* dsResz;
    // The customer edition's rows, of the part row.

    // Mode 1 copies every move, 0 only on "Választ". True on OK; the caller
    // posts or cancels the lane row.
    bool SetLepPapir(TDataSet* Lap, TDataSet* Tag, int Mod);

    // "Keresés": the customer system's article list from the part's article
    // number; the choice into the part (its price in forints).
    void KeresesClick();
    // "Ár frissítése": the customer system's price of the part's article
    // into its price; without an article number the search.
    void ArFrissitesClick();

protected:
    void Megjelenites() override;
    void Bezaras() override;

private:
    void Init();
    int FMod = 1;
};
