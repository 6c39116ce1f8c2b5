#include "tagszerkesztoinit.h"

namespace TagSzerkesztoInit {

void Initialization()
{
}

}  // namespace TagSzerkesztoInit
