#pragma once
// The putaway entry's arithmetic (footprint, net and gross height and
// weight of a loaded pallet) and its save: one putaway plan per package,
// stored at once into a manual store, in one transaction with the
// package's location.

#include <QString>

namespace MRBetarolasItem {

// The pallet base chosen for the entry (Van false: none).
struct TRaklap {
    bool Van = false;
    int Szelesseg = 0;
    int Hosszusag = 0;
    int Magassag = 0;
    double TomegG = 0;
    double TeherbirasKg = 0;
};

// What the footprint and the gross figures are computed from.
struct TRaklapAdatok {
    int Tipus = 0;                 // element type
    bool RaklapbolSzamol = false;  // the pallet option
    int BecsultSzelesseg = 0;      // the caller's estimates (0: compute)
    int BecsultMagassag = 0;
    int BecsultTomeg = 0;
    int Oszlopok = 1;  // stacks on the pallet
    TRaklap Raklap;
    double CikkX = 0, CikkY = 0;  // raw material's article size
    double NettoMagassag = 0, NettoTomeg = 0;
    int AlapMagassag = 150;  // the default pallet height and weight
    double AlapTomeg = 15;
};

struct TMeret {
    int X = 0;
    int Y = 0;
};

TMeret RaklapMeretSzamitas(const TRaklapAdatok& a);
int BruttoMagassag(const TRaklapAdatok& a);
double BruttoTomeg(const TRaklapAdatok& a);
// The base carries the net weight.
bool RaklapTeherbirasEleg(const TRaklap& aRaklap, double aNettoTomeg);

// A putaway plan as the entry saves it.
struct TBetarolasiSor {
    int Tipus = 0;
    int CsomagKod = 0;
    int Elem = 0;  // mrcikk.kod
    int Raktar = 0;
    QString CsomagSzam;
    QString CikkSzam;
    int Raklap = 0;
    int Oszlopok = 1;
    int MeretX = 0, MeretY = 0, Magassag = 0;
    double Tomeg = 0;
    QString KeziRakhely;  // manual store: the location chosen (empty: its first)
};

// Saves the plan and moves the package's location by the store's type, all
// in one transaction (the caller's, when one is open). A package that has
// an open putaway plan already keeps it: its key is returned and nothing
// is written. Raises on a failure, writing nothing.
int SaveData(const TBetarolasiSor& aSor);

}  // namespace MRBetarolasItem
