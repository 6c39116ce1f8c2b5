#include "stock/engine/stockinit.h"

namespace StockInit {

void Initialization() {}

}  // namespace StockInit
