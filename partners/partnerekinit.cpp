/*
 * Provides the start-up call with an empty body, assigning nothing.
 */
#include "partners/partnerekinit.h"

namespace PartnerekInit {

void Initialization()
{
}

}  // namespace PartnerekInit
