#pragma once
// "Raklap címke": the pallet sheet of a material charge and the cutting
// sheet of a charge's cutting-sheet log record, one frame with three
// layouts (the family 1/111/1111, 390 and 986, the rest). The cutting sheet
// adds the log record's barcode, the packages still expected, the machines
// planned for the job part and the article's default store.

#include <QList>
#include <QObject>
#include <QString>

class TClientDataSet;
class TKXQRShapeTableGenerator;
class TQRBarcode;
class TQRBand;
class TQRLabel;
class TQuickRep;
class TTervixQuery;

class TRRaklapForm : public QObject {
    Q_OBJECT
public:
    explicit TRRaklapForm(QObject* AOwner = nullptr);
    ~TRRaklapForm() override;

    // The layout of the installation.
    TQuickRep* Report() const;
    // Opens Terhel on the charge (terhel) or the log record (terhel_naplo).
    void TerhelMegnyitasa(const QString& aTabla, int aKod, bool aKotelezo);
    // Responsible user, issuer, article number and the job part.
    void KozosAdatok();
    // "Raklap: n./m", hidden when both counts are 0.
    void RaklapSor(int aKesz, int aNyitott);
    // A field of Terhel or TagSQL as text (empty when missing).
    QString T(const char* aMezo) const;
    QString Tag(const char* aMezo) const;

    double Mennyiseg = 0;
    QString Bizszam;
    QString FCikk_Me;
    bool FTekercs_Tablak = false;

    TTervixQuery* Terhel = nullptr;
    TTervixQuery* TagSQL = nullptr;
    TTervixQuery* SQL = nullptr;
    TClientDataSet* c_Ezeket_Varjuk_Meg = nullptr;

    TQuickRep* TolvenkReport = nullptr;
    TQuickRep* FyrkReport = nullptr;
    TQuickRep* AlapReport = nullptr;

    // The items only the Tolvenk layout carries.
    TQRLabel* qrlNyitott = nullptr;
    TQRLabel* qrlRaklap = nullptr;
    TQRBarcode* bcVonalkod = nullptr;
    TQRLabel* qrlVonalkod = nullptr;
    TQRLabel* qrlEgyebCim = nullptr;
    TQRLabel* qrlEgyebLista = nullptr;
    TQRLabel* qrlGepek = nullptr;
    TQRLabel* qrlAlapRaktar = nullptr;
    TQRLabel* qrlCikkszam = nullptr;
    TQRBand* TolvenkFej = nullptr;
    QString Felelos, Utalvanyozo;

private:
    void TolvenkFelepites();
    void FyrkFelepites();
    void AlapFelepites();
    void TekercsTablak();
    QList<TKXQRShapeTableGenerator*> FTekercsTablak;
};

namespace RRaklap {

// The computed texts of the layouts.
// The issued quantity: grouped, no decimals when whole, else 2; and the unit.
QString MennyisegSzoveg(double aMennyiseg, const QString& aMe);
// The cut quantity: cuts × quantity, 2 decimals when not whole.
QString VagottMennyisegSzoveg(int aVagas, double aMennyiseg, const QString& aMe);
// Per-sheet split: k "x" value / k, k = oldal / maxoldal rounded up, when
// maxoldal is above 0 and k above 1; else empty.
QString OldalankentSzoveg(int aOldal, int aMaxOldal, double aErtek);
// Stack height of a sheet thickness in mm; empty without a thickness.
QString RakmagassagSzoveg(double aVastagsag, double aMennyiseg);
// The job-bag number, ". - " and the title (237: the registration number first).
QString MunkaSzoveg(const QString& aTaskaszam, const QString& aRendszam, const QString& aCim);
// The issuer with the charge's weight, size and grain direction.
QString UtalvanyozvaSzoveg(const QString& aNev, const QString& aSuly, const QString& aX, const QString& aY,
                           const QString& aSzalirany);

// The pallet sheet of a charge, printed or previewed.
void RaklapLapNyomtatas(int aTerhel_Kod, const QString& aBizSzam, bool aNyomtatas, double aMennyiseg);
// The cutting sheet of a log record; an error is logged and shown.
void VagolapNyomtatas(int aNaplo_Kod, int aDummy, bool aNyomtatas);

}  // namespace RRaklap
