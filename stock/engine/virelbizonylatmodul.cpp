#include "stock/engine/virelbizonylatmodul.h"

#include "platform/core/exceptions.h"

namespace VirelBizonylatModul {

TLetrehozas Letrehozas;

TVirelBizonylatModul* Uj(QObject* Owner)
{
    if (!Letrehozas)
        throw Exception(QStringLiteral("A bizonylat modul nem érhető el!"));
    return Letrehozas(Owner);
}

}  // namespace VirelBizonylatModul
