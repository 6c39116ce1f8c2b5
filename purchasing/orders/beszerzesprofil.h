#pragma once
// The installations whose purchasing behaves differently.

#include "framework/nyomdaprofil.h"

namespace BeszerzesProfil {

// 431, 5060 and the test installation 996: the roll-label installations.
inline bool TekercsCimkes() { return TNyomdaProfil::Aktualis().KodIn({431, 5060, 996}); }
// 431, 5060, 231, 432: an order line's article changes up to state 3.
inline bool RendelesCikkValtasNegyig() { return TNyomdaProfil::Aktualis().KodIn({431, 5060, 231, 432}); }
// 370: the subcontractor letter's address, tax number and registry lines.
inline bool AlvLevelPartnerAdatok() { return TNyomdaProfil::Aktualis().KodIn({370}); }

}  // namespace BeszerzesProfil
