#include "stock/engine/stockinit.h"

#include "stock/documents/rbizonylat.h"
#include "stock/engine/tervixbizonylatgenerator.h"
#include "stock/engine/tervixcsomagkodok.h"
#include "stock/packages/cikkcsomagvalaszto.h"

namespace StockInit {

void Initialization()
{
    TervixBizonylatGenerator::Keszlet_Bizonylat_Nyomtatas_Proc = RBizonylat::Keszlet_Bizonylat_Nyomtatas;
    TervixBizonylatGenerator::CikkCsomag_Valasztas = CikkCsomagValaszto::CikkCsomag_Valasztas;
}

}  // namespace StockInit
