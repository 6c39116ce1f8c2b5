#include "jobbag/jobbaginit.h"

namespace JobbagInit {

void Initialization()
{
}

}  // namespace JobbagInit
