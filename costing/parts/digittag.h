#pragma once
// Digital (technology 20) and Screen (technology 25) parts: the checks of
// the editors' OK and the varnish tick.

#include <QString>

#include <functional>

class TDataSet;

namespace DigitTag {

constexpr int DigitTechKod = 20;
constexpr int ScreenTechKod = 25;

// The first refusal of the OK (pages, imposition), empty when the part may
// go on to the part-split check.
QString OkEllenorzes(TDataSet* Tag);
bool TagMegosztas(TDataSet* Tag);

// The fill percent after "Lakk" is ticked or unticked.
int LakkKitoltes(bool Lakk, int Lakkszor);

}  // namespace DigitTag
