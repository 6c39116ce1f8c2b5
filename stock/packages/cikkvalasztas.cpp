#include "stock/packages/cikkvalasztas.h"

namespace Cikkek {

TCikk_Valasztas Cikk_Valasztas;

}  // namespace Cikkek
