/*
 * Supplies the concrete parts of the voucher module: a save that wraps the virtual one in a
 * transaction of its own, and a factory that delegates to the registered hook.
 */
#include "stock/engine/virelbizonylatmodul.h"

#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "hooks/stockitemshooks.h"

void TVirelBizonylatModul::Bizonylat_Mentese(bool aNeIsmeteljenEgyesHibakat, int aEredeti_CsomagKod,
                                             int aEredeti_BeszPartnerKod, const QString& aEredeti_SzallitoSzam)
{
    TPgTransaction tr(GlobalPgConnection.data(), TPgTransactionMode::New);
    Bizonylat_Mentese(tr, aNeIsmeteljenEgyesHibakat, aEredeti_CsomagKod, aEredeti_BeszPartnerKod,
                      aEredeti_SzallitoSzam);
    // Reached only when the save did not raise; otherwise tr goes out of scope uncommitted.
    tr.Commit();
}

namespace VirelBizonylatModul {

TVirelBizonylatModul* Uj(QObject* Owner)
{
    if (!StockItemsHooks.Letrehozas)
        throw Exception(QStringLiteral("A bizonylat modul nem érhető el!"));
    return StockItemsHooks.Letrehozas(Owner);
}

}  // namespace VirelBizonylatModul
