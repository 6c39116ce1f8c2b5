#include "stock/engine/virelbizonylatmodul.h"

#include "platform/core/exceptions.h"
#include "hooks/stockitemshooks.h"

namespace VirelBizonylatModul {


TVirelBizonylatModul* Uj(QObject* Owner)
{
    if (!StockItemsHooks.Letrehozas)
        throw Exception(QStringLiteral("A bizonylat modul nem érhető el!"));
    return StockItemsHooks.Letrehozas(Owner);
}

}  // namespace VirelBizonylatModul
