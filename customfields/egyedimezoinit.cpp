#include "egyedimezoinit.h"

namespace EgyediMezoInit {

void Initialization()
{
}

}  // namespace EgyediMezoInit
