#pragma once
// The foam material picker ("Anyag választás"): copies the chosen foam board
// (habanyag) into the part by nine kept-field flags, derives the cut size,
// cuts by the ratio buttons, and takes a stock leftover instead.

#include "costing/editor/valasztoablak.h"
#include "ui_sethabanyag.h"

#include <memory>

class QCheckBox;
class TButton;
class TcxComboBox;
class TcxLookupComboBox;

namespace SethabAnyag {

// The kept-field flags.
enum { vNev, vX, vY, vZ, vSuruseg, vAr, vVagas, vVX, vVY };

// The engine's description of the foam board list and its copy.
TAnyagValasztoLeiras Leiras();

}  // namespace SethabAnyag

class TSethabAnyagForm : public TValasztoAblakAlap, public Ui::TSethabAnyagForm {
    Q_OBJECT
public:
    explicit TSethabAnyagForm(QObject* AOwner = nullptr);
    ~TSethabAnyagForm() override;

    // Shows the picker on the part (in edit or insert state) with the mode.
    TValasztasEredmeny HabAnyagValasztas(TDataSet* Tag, Tpapirmodositvedett Mod);

    // A ratio button by its signed factor (1, -2, -3, 4, 6, -6, -8, 9, 12, 16).
    void AranyClick(int Faktor);
    void HozottAnyagClick();
    // "Készlet" and "Maradék": the stock register's article picker of the
    // sheet-paper picker; a remnant ends the picker cancelled but changed.
    void KeszletClick();
    void MaradekClick();
    void OKClick();
    // A standard sheet size into the board (Vagott: into the cut size).
    void SzabvanyClick(bool Vagott);

protected:
    void Megjelenites() override;

private:
    void Init();
    QList<TAnyagSzerkeszto> Szerkesztok() const;
    void Festes();
    Tpapirmodositvedett FMod = pmSemmi;
    bool FValtozott = false;
};

namespace SethabAnyag {

// The shared picker (created on first use).
TValasztasEredmeny HabAnyagValasztas(TDataSet* Tag, Tpapirmodositvedett Mod);

}  // namespace SethabAnyag
