#include "partners/partnerinit.h"

#include "partners/partner.h"
#include "partners/partnerlapok.h"

namespace PartnerInit {

// The register is made when first opened; nothing else to assign yet.
void Initialization()
{
    Partner::LapEpitesProc = PartnerLapok::LapEpites;
}

}  // namespace PartnerInit
