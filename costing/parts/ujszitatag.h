#pragma once
// "Festék": the dialog of one ink row (szitatag) of a part: the ink, its
// price, coverage and minimum and, for screen parts, the screen size,
// colours and press. What it shows depends on the kind of part; the rules
// are plain routines the window binds to.

#include "costing/editor/setpapir.h"
#include "framework/tervixformdevexunit.h"
#include "ui_ujszitatag.h"

#include <QString>

#include <functional>
#include <memory>
#include "hooks/interfaceshooks.h"

class TDataSet;
class TDataSource;
class TNyomdaProfil;
class TTervixQuery;

namespace UjSzitatag {

enum TSzitatagtipus { szttVirel = 0, szttSzita = 1, szttLeporello = 2, szttCsakSzin = 3, szttDoboz = 4 };

// The items of the dialog a kind shows.
struct TLathatosag {
    bool SzinGep = false;        // the colours and press row
    bool GepCombo = false;       // the press combo in it
    bool Meret = false;          // the size group
    bool SzinSzita = false;      // "Szín/szita:" in the size group
    bool PartnerFestek = false;  // "Színek" and the partner inks instead of the ink master
    bool Beforgatva = false;
    bool KulsoAr = false;        // "Ár frissítése", "Felhasználás (g/ív):", the article number
    bool operator==(const TLathatosag&) const = default;
};
TLathatosag Lathatosag(TSzitatagtipus Tipus, const TNyomdaProfil& Profil);

// The ink list of a kind: the ink master, or the active common and partner
// inks (partner bound).
void FestekLista(TTervixQuery* Lista, TSzitatagtipus Tipus, int Partner);
// The chosen ink into the ink row (in edit): nev, festekar, minimum,
// terulet and partszin_kod (the ink's id).
void FestekAlkalmazas(TDataSet* Sor, TDataSet* Festek);
// A new ink row (in insert): the first ink of the list, one colour per
// screen, 50 % coverage.
void UjSorAlap(TDataSet* Sor, TDataSet* Festek);

// The customer system's price of an article: true with the price and its
// currency, else false with the error text. Unassigned: no system.
// "Ár frissítése": the row's ink located in the list, its price asked and
// written converted into festekar; the message for the user, empty on
// success.
QString ArFrissites(TDataSet* Sor, TDataSet* Festek);

// A new ink row of the rows, edited in the dialog; true on OK (posted),
// else the row is cancelled.
bool UjFestekSor(TDataSet* Sorok, TSzitatagtipus Tipus, int Partner);
// The current ink row edited in the dialog; true on OK (posted), else
// cancelled.
bool FestekSorModositas(TDataSet* Sorok, TSzitatagtipus Tipus, int Partner);
// The dialog on an ink row already in insert (Uj: the new row's values
// first) or edit state, which the caller posts or cancels; true on OK.
bool FestekSorDialogus(TDataSet* Sor, TSzitatagtipus Tipus, int Partner, bool Uj);
// Hands the dialog to the screen colour panel.
void PanelBekotes();

}  // namespace UjSzitatag

class TUjSzitatagForm : public TTervixDevExForm, public Ui::TUjSzitatagForm {
    Q_OBJECT
public:
    explicit TUjSzitatagForm(QObject* AOwner = nullptr);
    ~TUjSzitatagForm() override;

    TDataSource *dsSzitatag, *dsFestek, *dsGep;
    TTervixQuery *qFestek, *qGep;

    // Binds the ink rows and sets the dialog up for the kind and partner.
    void Elokeszites(TDataSet* Sorok, UjSzitatag::TSzitatagtipus Tipus, int Partner);
    // The ink picked in the combo.
    void FestekValasztas();
    // "Színek": the partner colour picker, then the list reopened.
    void SzinekClick();
    void ArFrissitesClick();
    // Shown items, by object name (for the tests).
    bool Latszik(const QString& Nev) const;

protected:
    void DoShow() override;
    void DoClose(TCloseAction& Action) override;

private:
    void KulsoAr();
    UjSzitatag::TSzitatagtipus FTipus = UjSzitatag::szttSzita;
    int FPartner = -1;
};
