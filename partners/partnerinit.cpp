#include "partners/partnerinit.h"

namespace PartnerInit {

void Initialization()
{
    // The address, search, label and name-day units are reached by direct
    // calls from this subsystem; no lower layer calls them yet.
}

}  // namespace PartnerInit
