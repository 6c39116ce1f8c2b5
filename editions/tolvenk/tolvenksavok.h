#pragma once

// The masters of the Tolvenk costing, read once per run into vectors sorted
// by their band index, and the band price and allowance look-ups over them.

#include <QHash>
#include <QString>
#include <QVariant>

#include <array>
#include <set>
#include <utility>
#include <vector>

class TPgConnection;

namespace TolvenkKalk {

// One row of a table by lower-case column name, with the values read and
// those set since; Valtozott() lists the columns whose value differs.
class TRekord {
public:
    double F(const char* Nev) const;
    qint64 I(const char* Nev) const;  // the whole number a float column holds (halves to even)
    bool B(const char* Nev) const;
    QString S(const char* Nev) const;
    bool Van(const char* Nev) const { return FErtek.contains(QLatin1String(Nev)); }
    void Set(const char* Nev, const QVariant& Ertek);
    QStringList Valtozott() const;
    QVariant Ertek(const QString& Nev) const { return FErtek.value(Nev); }
    QHash<QString, QVariant>& Mezok() { return FErtek; }
    void Rogzit() { FEredeti = FErtek; }

private:
    QHash<QString, QVariant> FErtek;
    QHash<QString, QVariant> FEredeti;
};

// The rows of an SQL text (parameters $1 ...), lower-case names.
std::vector<TRekord> Sorok(TPgConnection* C, const QString& Sql, const QVariantList& Params = {});

struct TSavAr {
    qint64 Tol;
    double Ar;
};

// The price of Mennyiseg over ascending bands, band by band; the first band's
// start is charged at the last band's price, as the costing always did.
double HalmozottSavAr(const std::vector<TSavAr>& Savok, double Mennyiseg);

struct TKtgAdat {
    int Kod = 0;
    QString Nev;
    int Muvelet = 0;
    int Tipus = 0;
    bool Hozalek = false;
    int HozTipus = 0;
    double MinimumIv = 0;
    double MinimumAr = 0;
    bool Kerekit = false;
    bool Feluletes = false;
    bool SavFormankent = false;
    bool SavosArEgyben = false;
    QString Kalkfigyel;
    bool Kotelezo = false;
    int MeretKod = 0;
};

struct TGepSav {
    int Gep;
    QString Index;
    double Tol;
    std::array<double, 8> Ar;
};

struct TTorzsek {
    std::vector<TKtgAdat> Ktg;                                  // by Kod
    std::vector<std::pair<int, std::vector<TSavAr>>> KtgArsav;  // by cost type, bands ascending
    std::vector<std::tuple<int, double, double>> Hozzalek;      // kod, dbig, percent
    std::vector<std::pair<int, TRekord>> Gep;                   // by kod
    std::vector<TGepSav> Gepar;                                 // gep, index, ivtol
    std::vector<TGepSav> Gepbear;                               // gep, index, ivtol
    std::vector<TGepSav> Hozgep;                                // gep, "", dbig; Szin1..8 in Ar
    std::set<std::pair<int, double>> Rossziv;                   // gep, meret
    std::vector<std::tuple<double, double, QString>> Meretek;   // x, y, meret in x order

    void Betolt(TPgConnection* C);

    const TKtgAdat* KtgAdat(int Kod) const;
    const TRekord* GepAdat(int Kod) const;
    double KtgArsavAr(int Ktg, double Mennyiseg) const;
    double KtgArsavHalmozottAr(int Ktg, double Mennyiseg) const;
    double KtgHozzalekSzazalek(int Ktg, double Mennyiseg) const;
    // The band row of Gep (and Index) with the highest start not above Menny;
    // nullptr below the first band.
    const TGepSav* UtolsoSav(const std::vector<TGepSav>& Tabla, int Gep, const QString& Index, double Menny) const;
    // The rows of Gep and Index with a start not above Menny, ascending.
    std::pair<const TGepSav*, const TGepSav*> Savok(const std::vector<TGepSav>& Tabla, int Gep, const QString& Index,
                                                   double Menny) const;
    bool RosszIvmeret(int Gep, double Meret) const { return !Rossziv.count({Gep, Meret}); }
    QString MeretNev(double X, double Y) const;
};

// The price for n colours of a band row: Ar1 ... Ar8, twice Ar5 above 8.
double SzinAr(const TGepSav* Sor, double Szin);
// The allowance percent for n colours of a hozgep row: Szin4 above 8.
double GepHozzalekSzin(const TGepSav* Sor, double Szin);
// "000" below 171 g/m2, "010" to 219, "020" from 220.
QString PapirsulyIndex(double Papirsuly);

}  // namespace TolvenkKalk
