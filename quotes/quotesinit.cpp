#include "quotes/quotesinit.h"

#include "quotes/ajanlathivasok.h"
#include "quotes/ajanlattaska.h"
#include "quotes/leker.h"

namespace QuotesInit {

void Initialization()
{
    // Until the job bag brings its own, job bags from quotes are made by the
    // quotes' simple routine.
    if (!AjanlatTaska::TaskaAjanlatbolProc)
        AjanlatTaska::TaskaAjanlatbolProc = AjanlatTaska::EgyszeruTaskaAjanlatbol;
    AjanlatHivasok::UjTagLetrehozasProc = Leker::UjTagLetrehozas;
    AjanlatHivasok::TagAnyagValasztasProc = Leker::TagAnyagValasztas;
}

}  // namespace QuotesInit
