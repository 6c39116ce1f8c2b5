#pragma once
// The installations whose movement history behaves differently.

#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"

namespace HistProfil {

// The voucher date change: roll-label installations, 996, 102, 312.
inline bool DatumModositas()
{
    return TervixCommonTools::IsTekercsesNyomda() || TNyomdaProfil::Aktualis().KodIn({996, 102, 312});
}
// The partner change: roll-label installations, 5099, 102, 996, 312.
inline bool PartnerModositas()
{
    return TervixCommonTools::IsTekercsesNyomda() || TNyomdaProfil::Aktualis().KodIn({5099, 102, 996, 312});
}
// The closing quantity and average columns: 237, the 251 and 431 families,
// roll-label installations and average-price stock.
inline bool HalmozottOszlopok()
{
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    return p.Nyomda237() || p.Csalad251() || p.Csalad431() || TervixCommonTools::IsTekercsesNyomda()
           || TervixCommonTools::IsAtlagarasKeszlet();
}

}  // namespace HistProfil
