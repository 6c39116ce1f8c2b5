#include "kalkszerkesztoinit.h"

namespace KalkSzerkesztoInit {

void Initialization()
{
}

}  // namespace KalkSzerkesztoInit
