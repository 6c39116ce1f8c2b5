#include "stock/packages/cikkvalasztas.h"

namespace Cikkek {

}  // namespace Cikkek
