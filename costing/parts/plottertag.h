#pragma once
// Plotter parts (technology 22): the two natural cut lengths of a product on
// the roll and the check of the editor's OK.

#include <QString>

class TDataSet;

namespace PlotterTag {

constexpr int TechKod = 22;

struct TJeloltek {
    double Hossz = 0;      // the product along the roll; 0 when it does not fit across
    double Forditott = 0;  // the product turned; 0 when it does not fit across
};

// Candidates for a product of Meretx x Merety with bleed Futo on a roll of
// width Vagottx on a machine of bottom margin Mlent.
TJeloltek VagottHosszak(double Meretx, double Merety, double Futo, double Mlent, double Vagottx);
// The same from the part row and its machine row.
TJeloltek VagottHosszak(TDataSet* Tag, TDataSet* Gep);
// A clicked candidate: vagotty takes it and maxoldal is cleared for the
// imposition view to set again.
void JeloltBeiras(TDataSet* Tag, double Hossz);

QString OkEllenorzes(TDataSet* Tag);

}  // namespace PlotterTag
