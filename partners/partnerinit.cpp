#include "partners/partnerinit.h"

#include "partners/newpar.h"
#include "partners/partner.h"

namespace PartnerInit {

// The register is made when first opened; nothing else to assign yet.
void Initialization()
{
    Partner::UjPartnerRogzitesProc = Newpar::RegiszterbolRogzites;
}

}  // namespace PartnerInit
