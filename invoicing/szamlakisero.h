#pragma once
// "Számlázási infolap": one page gathering what the invoice of a job bag
// needs (customer, billing data, the job line, its product-fee lines, the
// waiting lines, totals) and what happened to the job (deliveries, related
// job bags, partial invoices) with the calculated costs set against the
// actual ones. Laid out over the job-bag editor's data sets.

#include <QObject>
#include <QString>

#include <functional>

class TDataSet;
class TQRBand;
class TQRSubDetail;
class TQuickRep;
class TTervixQuery;

namespace SzamlaKisero {

// The post-calculation: the calculation's figures, the actual ones from the
// work entries, the stock vouchers and the incoming invoices of the job bag.
struct TOszlopok {
    double Elokeszit = 0, Nyomas = 0, Koteszet = 0, Muvelet = 0, Anyag = 0, Alvall = 0, Osszesen = 0;
};
struct TUtokalk {
    TOszlopok Kalk, Teny, Elteres;
};
// Taska: the job bag's key (szam); Taskaszam: its number.
TUtokalk Utokalkulacio(int Taska, const QString& Taskaszam, TDataSet* Kalk);

// The decimals of the sheet's amounts: none for a forint job bag (rate 1)
// outside the 369 and 379 families, else two.
int PenzTizedesek(double Szamlaarfolyam);

}  // namespace SzamlaKisero

class TrSzamlaKiseroReport : public QObject {
    Q_OBJECT
public:
    explicit TrSzamlaKiseroReport(QObject* AOwner = nullptr);
    ~TrSzamlaKiseroReport() override;

    // Lays the sheet out over the job bag row, its calculation (with the
    // costing's calculated fields) and its waiting lines (table szamla).
    // A job bag whose invoicing unit is 0 is left in edit state with 1.
    void Init(TDataSet* Taska, TDataSet* Kalk, TDataSet* Szamla);

    TQuickRep* Report = nullptr;
    TTervixQuery *Partner = nullptr, *Szallitasok = nullptr, *Altaskak = nullptr, *Reszszamlak = nullptr,
                 *TaskaCSK = nullptr, *VRTetelek = nullptr;
    // Running values of one printing.
    double NettoOsszes = 0, AfaOsszes = 0, Raklapok = 0;

private:
    struct TEpites;
    struct TPenzSor;
    void Adatok(const TEpites& K);
    void PenzSor(TQRBand* b, TPenzSor s, std::function<QString(double)> netFormat, double kisBetu);
    TQRSubDetail* Zaro(const char* Nev, TDataSet* D);
    TQRBand* FejSav(TQRSubDetail* Sub, const char* Nev, double Magassag);
    void CimEpites(const TEpites& K);
    void TetelekEpites(const TEpites& K);
    void OsszesenEpites(const TEpites& K);
    void SzallitasokEpites(const TEpites& K);
    void AltaskakEpites();
    void ReszszamlakEpites(const TEpites& K);
    void VRTetelekEpites(const TEpites& K);
    void UtokalkEpites(const TEpites& K);

    TDataSet *FTaska = nullptr, *FKalk = nullptr, *FSzamla = nullptr;
};
