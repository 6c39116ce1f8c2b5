#include "production/productioninit.h"

namespace ProductionInit {

void Initialization()
{
}

}  // namespace ProductionInit
