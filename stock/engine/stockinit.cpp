#include "stock/engine/stockinit.h"

#include "hooks/stockhooks.h"
#include "stock/documents/dmvirel.h"
#include "stock/documents/rbizonylat.h"
#include "stock/engine/tervixbizonylatgenerator.h"
#include "stock/engine/tervixcsomagkodok.h"
#include "stock/engine/tervixkeszletlekerdezesek.h"
#include "stock/packages/cikkcsomagvalaszto.h"

namespace StockInit {

void Initialization()
{
    TervixBizonylatGenerator::Keszlet_Bizonylat_Nyomtatas_Proc = RBizonylat::Keszlet_Bizonylat_Nyomtatas;
    TervixBizonylatGenerator::CikkCsomag_Valasztas = CikkCsomagValaszto::CikkCsomag_Valasztas;
    TervixBizonylatGenerator::CikkCsomagjai_Megtekintes_Proc = [](int aCikk_Kod) {
        CikkCsomagValaszto::CikkCsomag_Megtekintes(aCikk_Kod, 0);
    };
    StockHooks.BizalErtekSQLProc = dmVirel::Bizonylat_Ar_SQL_Reszek;
}

}  // namespace StockInit
