#pragma once
// What the partial reversals of a voucher have taken back so far, so that
// no line is reversed beyond its quantity: by package for the package lines
// of batch articles, by article for the other articles.

#include <QHash>

namespace StornoMaradek {

struct TStornozott {
    QHash<int, double> Csomagonkent;   // package code -> quantity reversed
    QHash<int, double> Cikkenkent;     // article code -> quantity reversed
};

// The sums over every partial reversal voucher of aBizfo_Kod, rounded to 4 decimals.
TStornozott Stornozott_Mennyisegek(int aBizfo_Kod);

// What is left of a line of aMennyiseg once aStornozott was taken: the
// rest (never below 0), with aStornozott reduced by what this line used.
double Maradek(double aMennyiseg, double& vStornozott);

}  // namespace StornoMaradek
