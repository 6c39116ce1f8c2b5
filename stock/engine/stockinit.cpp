#include "stock/engine/stockinit.h"

#include "stock/documents/dmvirel.h"
#include "stock/documents/rbizonylat.h"
#include "stock/engine/taskacikkbevet.h"
#include "stock/engine/tervixbizonylatgenerator.h"
#include "stock/engine/tervixcsomagkodok.h"
#include "stock/engine/tervixkeszletrutinok.h"
#include "stock/packages/cikkcsomagvalaszto.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "hooks/stockhooks.h"
#include "jobbag/taskacikk.h"

namespace StockInit {

void Initialization()
{
    // An article issued for a job bag (the inserts): a protected article is
    // confirmed first, then a one-line voucher of the material-use movement.
    StockHooks.KeszletKiadasProc = [](int Taska, int Cikk, int Mennyiseg) {
        TTervixQuery* c = TervixKeszletRutinok::Cikk_Lekerdezes_Koddal(Cikk, true);
        if (c->IsEmpty() || !TervixKeszletRutinok::Vedett_Cikk_Figyelmeztetes(c))
            return false;
        QString szam;
        TervixKeszletRutinok::Egy_Tetelu_Bizonylat_Keszitese(TervixCommonTools::KAdmParam.felhasznal, Taska, Cikk, 0, 0,
                                                             Mennyiseg, false, QString(), 0, 0, QString(), 0, szam);
        return !szam.isEmpty();
    };
    TervixBizonylatGenerator::Keszlet_Bizonylat_Nyomtatas_Proc = RBizonylat::Keszlet_Bizonylat_Nyomtatas;
    TervixBizonylatGenerator::CikkCsomag_Valasztas = CikkCsomagValaszto::CikkCsomag_Valasztas;
    StockHooks.BizalErtekSQLProc = dmVirel::Bizonylat_Ar_SQL_Reszek;
    // "Besz. raktárra" of a job bag's article lines.
    StockHooks.KeszletreVetelProc = TaskaCikkBevet::Bevetelezes;
}

}  // namespace StockInit
