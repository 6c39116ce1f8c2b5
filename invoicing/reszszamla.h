#pragma once
// "Részszámlák": the partial invoices planned for a job bag, each one's
// share of the costs and of the amount to invoice taken as the difference of
// two rounded cumulative shares, so that rounding never adds up; and
// "Számlázandó tételek": the separately priced cost lines of the calculation
// copied onto the job bag's waiting items.

#include "framework/tervixformdevexunit.h"
#include "ui_reszszamla.h"
#include "ui_szamlazandoktg.h"
#include "ui_ujresz.h"

#include <QDate>

class TDataSet;
class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

namespace Reszszamla {

struct TOsszegek {
    double Muv = 0, Anyag = 0, Alv = 0, Netto = 0, Szamlazando = 0, Db = 0, Szazalek = 0;
};
// The calculation's costs and the job bag's whole to invoice.
struct TAlap {
    double Szamlazni = 0, Ear = 0, MuvFed = 0, BrAnyag = 0, BrAlv = 0, Netto = 0;
};
// One partial invoice of Q copies after the others (Eddig): its share and
// amounts; Db is Q rounded half to even.
TOsszegek Reszszamla(double Q, const TAlap& Alap, const TOsszegek& Eddig);
// The sums over the job bag's partial invoices, but the one of key Kivetel.
TOsszegek Osszegek(int Taska, int Kivetel = 0);

}  // namespace Reszszamla

class TUjReszForm : public TTervixDevExForm, public Ui::TUjReszForm {
    Q_OBJECT
public:
    explicit TUjReszForm(QObject* AOwner = nullptr);
    ~TUjReszForm() override;
};

class TReszszamlaForm : public TTervixDevExForm, public Ui::TReszszamlaForm {
    Q_OBJECT
public:
    explicit TReszszamlaForm(QObject* AOwner = nullptr);
    ~TReszszamlaForm() override;

    TTervixQuery* Reszek = nullptr;
    TDataSource* dsReszek = nullptr;
    TcxGridDBTableView* tvReszek = nullptr;
    Reszszamla::TOsszegek Futo;

    // The partial invoices of the job bag (its row of taska) and its
    // calculation with the costing's calculated fields.
    void Megnyitas(TDataSet* Taska);
    TTervixQuery* Munka = nullptr;
    void KalkErtekek();
    void UjClick();
    void ModositasClick();
    void TorlesClick();

private:
    // The dialog and the row (new: Uj); false when cancelled.
    bool Szerkesztes(bool Uj);
    TDataSet* FTaska = nullptr;
};

class TSzamlazandoKtgForm : public TTervixDevExForm, public Ui::TSzamlazandoKtgForm {
    Q_OBJECT
public:
    explicit TSzamlazandoKtgForm(QObject* AOwner = nullptr);
    ~TSzamlazandoKtgForm() override;

    TTervixQuery* Ktg = nullptr;
    TDataSource* dsKtg = nullptr;
    TcxGridDBTableView* tvKtg = nullptr;
    TDataSet* FTaska = nullptr;
    TDataSet* FSzamla = nullptr;

    // The separately priced lines of the calculation; their count.
    int Megnyitas(int MunkaKod);
    void SzamlazandoListaraClick();
};

namespace Reszszamla {
// The job bag's partial invoices, modally.
void ReszszamlakMegnyitas(TDataSet* Taska);
// The separately priced cost lines to the job bag's waiting items; with
// Kerdez the list is shown only when there are such lines and the user says
// the waiting list is not filled yet.
void SzamlazandoKtgMegnyitas(TDataSet* Taska, TDataSet* Szamla, int MunkaKod, bool Kerdez);
// The calculation has separately priced cost lines.
bool VanKulonArasTetel(int MunkaKod);
}  // namespace Reszszamla
