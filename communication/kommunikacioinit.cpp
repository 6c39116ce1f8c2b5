#include "kommunikacioinit.h"

namespace KommunikacioInit {

void Initialization()
{
}

}  // namespace KommunikacioInit
