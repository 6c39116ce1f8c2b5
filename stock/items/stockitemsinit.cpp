#include "stock/items/stockitemsinit.h"

namespace StockItemsInit {

void Initialization() {}

}  // namespace StockItemsInit
