#pragma once
// Sheet-fed digital printing (technology 20): sheets and spoilage, the print
// price per impression from the machine's price bands, lacquer, a second
// per-sheet price, and the paper.

#include <QString>

class TKalkMotor;

namespace KalkMotor {

// The machine figures the digital price helpers read.
struct TDigitGep {
    int kod = 0;
    QString arkepzes;
    double minimumiv = 0;
    bool szinenkent = false;
};

void DigitTagKalkulacio(TKalkMotor* Motor);
// The price column of gepar for the colours of one side of a sheet of the
// cut size: ar1 to ar4 in the first set, ar5 to ar8 in the second, ar10 for
// long sheets on installations 998 and 6058.
QString DigitArOszlop(int Szinek, bool MasodikSor, double Szelesseg, double Magassag, double Hatar);
// The band price of one column for an amount in the machine's pricing mode;
// the cumulative mode sets the part's ford to 1.
double DigitSavosAr(TKalkMotor* Motor, const TDigitGep& Gep, double Mennyiseg, const QString& Oszlop);
// The print price per impression of the current part.
double DigitNyomasAr(TKalkMotor* Motor, const TDigitGep& Gep, double Mennyiseg);

}  // namespace KalkMotor
