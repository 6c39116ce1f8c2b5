#include "installer/tervixinditas.h"

namespace TervixInditas {

TInditasiLepesek& InditasiLepesek()
{
    static TInditasiLepesek lepesek;
    return lepesek;
}

void LepesFuttatasa(const std::function<void()>& Lepes)
{
    if (Lepes)
        Lepes();
}

}  // namespace TervixInditas
