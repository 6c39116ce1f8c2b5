#include "stock/engine/stockinit.h"

#include "stock/documents/rbizonylat.h"
#include "stock/engine/tervixbizonylatgenerator.h"

namespace StockInit {

void Initialization()
{
    TervixBizonylatGenerator::Keszlet_Bizonylat_Nyomtatas_Proc = RBizonylat::Keszlet_Bizonylat_Nyomtatas;
}

}  // namespace StockInit
