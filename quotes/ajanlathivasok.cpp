/*
 * Holds the call slots through which costing and network requests reach the quote editor and its
 * helpers without linking to them, plus two wrappers that tolerate an empty slot. The other slots
 * have no wrapper here, so their callers must test them first.
 */
#include "quotes/ajanlathivasok.h"

namespace AjanlatHivasok {

std::function<bool(int, int, int&, int, const QString&, int, bool, int)> UjAjanlatLetrehozasProc;
std::function<void(int, int)> AjanlatSzerkesztoMegnyitasProc;
std::function<void(QObject*, TDataSet*)> KalkOsszesitoFeltoltesProc;
std::function<bool(int&, int&, int&, double, double, int, const QString&, int)> LekerAjanlatValasztasProc;
std::function<int(int, int, int, bool)> UjTagLetrehozasProc;
std::function<bool(int, int, int, int, int&)> HalozatiAjanlatLevelProc;

bool UjAjanlatLetrehozas(int Partner, int NevKod, int& Szam, int Kateg, const QString& Cim, int KovVerzio,
                         bool Egyszeru, int Techmod)
{
    // The && stops at an empty slot, so Szam then keeps its old value.
    return UjAjanlatLetrehozasProc && UjAjanlatLetrehozasProc(Partner, NevKod, Szam, Kateg, Cim, KovVerzio, Egyszeru, Techmod);
}

void AjanlatSzerkesztoMegnyitas(int Szam, int Verzio)
{
    if (AjanlatSzerkesztoMegnyitasProc)
        AjanlatSzerkesztoMegnyitasProc(Szam, Verzio);
}

}  // namespace AjanlatHivasok
