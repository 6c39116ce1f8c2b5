#include "kalkulacioinit.h"

namespace KalkulacioInit {

void Initialization()
{
}

}  // namespace KalkulacioInit
