#pragma once
// The boxes a job's products fit into: products a box in each orientation,
// boxes a pallet up to the storage place's height, boxes and pallets the
// quantity needs and their cost; and the export freight of the shipment:
// its gross weight, the chargeable weight and the best carrier offers.

#include <QList>
#include <QString>

namespace DobozKalkulacio {

// The thickness factor of a gluing kind (0 none, 1 one point, 2 three
// points, 3 rigid).
double RagasztasSzorzo(int Ragasztas);
// The product size of a work of size X, Y, Z and thickness V by its gluing.
struct TTermekMeret {
    double Szelesseg = 0, Magassag = 0, Vastagsag = 0;
};
TTermekMeret TermekMeret(int Ragasztas, double X, double Y, double Z, double V);
// The usable height in mm under a storage place RakhelyCm high on a pallet
// RaklapMm high; 0 when the pallet does not fit.
int HasznosMagassag(int RakhelyCm, int RaklapMm);

struct TBemenet {
    double Szelesseg = 0, Magassag = 0, Vastagsag = 0;   // product, mm
    double Tomeg = 0;                                    // g a piece
    int Ragasztas = 0;
    int MaxHossz = 3, MaxSzel = 3, MaxSor = 3;           // wanted maxima in a box
    double Darab = 0;                                    // quantity
    int Hasznos = 0;                                     // usable height, mm
    int RaklapKod = 0;
    double RaklapMagassag = 0, RaklapSzelesseg = 0, RaklapHosszusag = 0;   // mm
};
// An active box with its boxes a layer on the chosen pallet kind.
struct TDoboz {
    int Kod = 0;
    QString Nev;
    int Hosszusag = 0, Szelesseg = 0, Magassag = 0;
    double Suly = 0, NettoAr = 0;
    int Alap = 0;
};
// One line of the box list.
struct TSor {
    int Kod = 0;
    QString Nev, Dimenzio, Irany;
    int Oszlop = 0, Oszlopban = 0, Sor = 0;
    int Fer = 0;              // products that fit
    int Szamolt = 0;          // products counted: at most the wanted maxima
    int Raklapon = 0;         // boxes a pallet
    double Terfogat = 0;      // gross m3 a pallet
    double Ar1000 = 0, ArDoboz = 0;
    double TermekKg = 0;      // products' kg a box
    qint64 RaklaponDb = 0;    // products a pallet
    double NettoKg = 0;       // net kg a pallet
    double Ertek = 0;         // box value a pallet
    int Szukseges = 0;        // pallets needed
    bool Illeszkedik = false; // within the wanted layout
    bool Nehez = false;       // 25 kg a box or more
    bool operator==(const TSor&) const = default;
};
// The box list of the products over the boxes (those with a row for the
// pallet kind); empty while a product value is missing.
QList<TSor> Kalkulacio(const TBemenet& B, const QList<TDoboz>& Dobozok);
// The active boxes with a row for the pallet kind, in key order.
QList<TDoboz> Dobozok(int RaklapKod);

// ceil(A / B), 0 for a divisor below 1.
int Szukseges(double A, double B);

// The gross weight in kg: the products, the boxes and the pallets.
struct TBrutto {
    double Termek = 0, Doboz = 0, Raklap = 0;
    double Osszes() const { return Termek + Raklap + Doboz; }
};
TBrutto BruttoTomegReszek(double Darab, double DarabSulyG, double DobozSulyG, double RaklapTomegG, int Dobozok,
                          int Raklapok);
double BruttoTomeg(double Darab, double DarabSulyG, double DobozSulyG, double RaklapTomegG, int Dobozok, int Raklapok);
// The weight a band is chosen by: the volume at the coefficient (1 for
// none) or the gross weight, whichever is larger.
double ElszamoltTomeg(double Terfogat, double Egyutthato, double Brutto);
// A price in forints: a foreign currency at the rate, which must be above 0
// (raises "A(z) … deviza árfolyama hiányzik vagy hibás …").
double ForintAr(double Ar, const QString& Dev, double Arfolyam);
// The currency's rate in table dev as costing converts it; 0 when missing,
// 1 for forints and no currency.
double Arfolyam(const QString& Dev);

struct TAjanlat {
    int Fej = 0;
    QString Partner, Orszag, Zona;
    double Tomeg = 0, Ar = 0;
    QString Dev;
    int Tranzit = 0;
};
// The three best offers for the destination by chargeable weight. Raises
// "Tömeg nincs kitöltve!", "Cél ország nincs kitöltve!" or "Cél ISZ nincs
// kitöltve!" for a missing value.
QList<TAjanlat> LegjobbFuvarok(double Brutto, double Terfogat, const QString& Orszag, const QString& Isz);

}  // namespace DobozKalkulacio
