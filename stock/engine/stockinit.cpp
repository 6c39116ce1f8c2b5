#include "stock/engine/stockinit.h"

#include "stock/engine/tervixcsomagkodok.h"
#include "stock/engine/tervixkeszletlekerdezesek.h"
#include "stock/packages/cikkcsomagvalaszto.h"

namespace StockInit {

void Initialization()
{
    TervixBizonylatGenerator::CikkCsomag_Valasztas = CikkCsomagValaszto::CikkCsomag_Valasztas;
    TervixBizonylatGenerator::CikkCsomagjai_Megtekintes_Proc = [](int aCikk_Kod) {
        CikkCsomagValaszto::CikkCsomag_Megtekintes(aCikk_Kod, 0);
    };
}

}  // namespace StockInit
