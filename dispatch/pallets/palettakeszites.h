#pragma once
// Pallets of a dispatch instruction: the stacking scheme and what it gives
// for a quantity to place (whole pallets, a rest pallet, their packing texts
// and gross weights), the layout of a pallet of a given piece count, and the
// creation of pallets with their serials, drawn while the instruction row is
// locked so that two workstations never give one serial twice.

#include <QList>
#include <QString>

class TPgTransaction;

namespace Palettakeszites {

// Pieces of a pallet laid out by a scheme: Sor full layers of Alap packages,
// Csomag packages more and Darab loose pieces, Koteg pieces a package.
struct TElrendezes {
    int Sor = 0, Alap = 0, Csomag = 0, Darab = 0;
};
// M pieces in packages of K with A packages a layer.
TElrendezes Elrendezes(int M, int A, int K);

// "trunc(n / k) x k", continued with " +  1 x " and the leftover when the
// packages do not take n exactly; empty for k below 1.
QString CsomagolasSzoveg(int N, int K);

// Gross weight in whole kilograms of n pieces of U grams in packages of K,
// each package in a box of B grams, on a pallet of T grams tare.
int PalettaSuly(int N, double U, int K, double B, double T);

// What the scheme gives for a quantity to place.
struct TSema {
    int Alap = 0, Sor = 0, Koteg = 0;   // packages a layer, layers, pieces a package
    double EgysegSuly = 0;              // grams a copy
    double DobozSuly = 0, Tara = 0;     // grams a box, grams a pallet
};
struct TSemaEredmeny {
    int Raklapon = 0;             // pieces a pallet
    int Egesz = 0;                // whole pallets
    int Rest = 0;                 // pieces of the rest pallet, 0 for none
    bool EgeszLehet = false;      // the whole commands and "Listából"
    bool RestLehet = false;       // the rest commands
    QString EgeszLeiras, RestLeiras;
    int EgeszSuly = 0, RestSuly = 0;       // kilograms
    qint64 EgeszOsszesen = 0, RestOsszesen = 0;
};
TSemaEredmeny SemaSzamitas(const TSema& S, double Elhelyezendo);

// The total written on a new pallet: the override when above 0, else
// ceil(pld / n), 0 when n is below 1.
int OsszPaletta(int Felulbiralas, int Raklapon, double Pld);

// A creation for one instruction: Egesz whole pallets of its scheme, or one
// pallet of each piece count of Darabok (a rest pallet, pallets from a list).
struct TLetrehozas {
    int Diszpo = 0;
    int Egesz = 0;
    QList<int> Darabok;
    QList<int> Sulyok;            // kilograms, one a piece count; none: 0
    int EgeszSuly = 0;            // kilograms a whole pallet
    int KovSzam = 0;              // "Köv. szám:": the first serial at least this
    int OsszesRaklap = 0;         // "Összes raklap:", 0 for the computed total
    bool Tobblet = false;
    QString Megjegyzes;
};
// The serial of the next pallet of the instruction: one above the largest of
// its pallets that are active or taken in (statusz 30), 1 for none.
int KovetkezoPalettaSorszam(int Diszpo);
// The state of new pallets: the first active pallet state in its order.
int AlapAllapot();
// Creates the pallets inside the caller's transaction with an autolog row
// each, the instruction row locked while the serials are drawn; their keys in order.
// Raises on any error, nothing created then.
QList<int> Letrehozas(TPgTransaction& aTr, const TLetrehozas& Mit);
// The same in a transaction of its own; inside an open one it is refused.
QList<int> Letrehozas(const TLetrehozas& Mit);

// The scheme of the latest other instruction (highest key) of the same job
// bag and type that has packages a layer ("Előző alapján"); false and the
// message "Nincs előzőleg kitöltött diszpósor a táskához!" when none.
struct TElozoSema {
    int Alap = 0, Raklapsor = 0, Koteg = 0;
    QString Forgatas;
    QString Kerdes;   // "Alap: …\rSor: …\rCsomagolás: …\rForgatás: …?"
};
bool ElozoSema(int Diszpo, TElozoSema& E, QString& Uzenet);

// Pieces on the instruction's active pallets (surplus ones too): what the
// pallet editor shows as palletised.
double PalettazottMennyiseg(int Diszpo);

// One pallet of a sheet count and a production count ("Egyszerű raklap"):
// its key. Raises "Érvénytelen mennyiség!" or "Érvénytelen produkciószám!"
// below 1, "Lezárt diszpósor!" for a closed instruction.
int EgyszeruRaklap(int Diszpo, int Sablon, int RaklapTipus, int Ivszam, int Produkcio);

}  // namespace Palettakeszites
