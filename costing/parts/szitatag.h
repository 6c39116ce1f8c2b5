#pragma once
// Screen parts (technology 30): the checks of the editor's OK, the colour
// counts summed from the screen rows and the size of a new screen row.

#include <QString>

class TDataSet;

namespace SzitaTag {

constexpr int TechKod = 30;

// The first refusal of the OK, empty when the part may be saved.
QString OkEllenorzes(TDataSet* Tag);
// szin1 and szin2 of the part (in edit) := the sums over its screen rows.
void SzinekOsszegzese(TDataSet* Tag, TDataSet* Sorok);
// A new screen row of the part: x the smaller, y the larger cut side, whole mm.
void UjSor(TDataSet* Tag, TDataSet* Sor);

}  // namespace SzitaTag
