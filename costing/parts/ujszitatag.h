#pragma once
// The ink row dialog ("Festék") of a part's szitatag rows: what it shows
// by kind of part, the ink list it offers (the ink master or the partner's
// inks), the copy of a chosen ink into the row, the outside system's price,
// and the new-row and edit flows the part editors call.

#include "framework/tervixformdevexunit.h"

#include <QString>

#include <memory>

class QCheckBox;
class QWidget;
class TButton;
class TDataSet;
class TDataSource;
class TNyomdaProfil;
class TTervixQuery;
class TcxGrid;
namespace Ui {
class TUjSzitatagForm;
}

enum class TSzitatagtipus { szttVirel = 0, szttSzita = 1, szttLeporello = 2, szttCsakSzin = 3, szttDoboz = 4 };

namespace UjSzitatag {

// What the dialog shows for a kind at an installation.
struct TLathatosag {
    bool SzinGep = false;        // colours and press row
    bool GepCombo = false;       // the press combo
    bool Meret = false;          // the size group
    bool SzinSzita = false;      // "Szín/szita:" within it
    bool PartnerSzinek = false;  // "Színek" and the partner-ink popup instead of the ink combo
    bool Beforgatva = false;
    bool KulsoAr = false;        // the price button, "Felhasználás (g/ív):" and the article numbers
    bool operator==(const TLathatosag&) const = default;
};
TLathatosag Lathatosag(TSzitatagtipus Tipus, const TNyomdaProfil& Profil);

// The ink list of a kind: the ink master, or for kinds 3 and 4 the active
// inks shared by all and those of the partner (:partner).
QString FestekSQL(TSzitatagtipus Tipus);
// Opens the list (Festekek's SQL set by FestekSQL) for the partner.
void FestekListaNyitas(TTervixQuery* Festekek, TSzitatagtipus Tipus, int Partner);

// Copies the list's current ink into the row (in edit or insert): nev,
// festekar (ar), minimum, terulet and, when the row has it, partszin_kod (id).
void FestekAlkalmazas(TDataSet* Sor, TDataSet* Festekek);
// A new row's values: the list's first ink, prod 1, telitett 50.
void UjSorErtekek(TDataSet* Sor, TDataSet* Festekek);

// "Ár frissítése": the row's ink (partszin_kod) located in the list and
// priced by the outside system in the row's festekar; the message on
// failure, empty on success.
QString ArFrissites(TDataSet* Sor, TDataSet* Festekek);

// The part editors' calls: a new row of Festek / its current row in the
// dialog; OK posts, anything else cancels. True on OK.
bool UjFestekSor(TDataSet* Festek, TSzitatagtipus Tipus, int Partner);
bool FestekSorModositas(TDataSet* Festek, TSzitatagtipus Tipus, int Partner);

}  // namespace UjSzitatag

class TUjSzitatagForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TUjSzitatagForm(QObject* AOwner = nullptr);
    ~TUjSzitatagForm() override;

    TDataSource *dsSor, *dsFestek, *dsGep;
    TButton *btnSzinek, *btnArFrissites, *btnOK, *btnMegsem;
    TcxGrid* grdFestek;
    Ui::TUjSzitatagForm& Elemek() { return *FUi; }
    TTervixQuery* Festekek() const { return FFestek; }
    TTervixQuery* Gepek() const { return FGep; }

    // Prepares the dialog for the kind and partner on the row set.
    void Elokeszites(TDataSet* Sor, TSzitatagtipus Tipus, int Partner);
    const UjSzitatag::TLathatosag& Latszik() const { return FLathato; }
    // The ink of the list chosen (combo or popup grid).
    void FestekValasztas();
    void SzinekClick();
    void ArFrissitesClick();

protected:
    void DoShow() override;
    void DoClose(TCloseAction& Action) override;

private:
    std::unique_ptr<Ui::TUjSzitatagForm> FUi;
    TTervixQuery* FFestek = nullptr;
    TTervixQuery* FGep = nullptr;
    UjSzitatag::TLathatosag FLathato;
    TSzitatagtipus FTipus = TSzitatagtipus::szttVirel;
    int FPartner = -1;
};
