#include "quotes/quotesinit.h"

#include "partners/partner.h"
#include "quotes/partstat.h"

namespace QuotesInit {

void Initialization()
{
    Partner::PartnerStatisztikaMegnyitasProc = [](int PartnerKod) { PartStat::PartnerStatisztikaMegnyitas(PartnerKod); };
}

}  // namespace QuotesInit
