/*
 * Takes a quote's next version number by raising its counter and reading back the old value in one
 * statement: a stored 4 becomes 5 and 4 is returned.
 */
#include "quotes/ajanlatverzio.h"

#include "platform/core/exceptions.h"
#include "framework/tervixquery.h"
#include "platform/db/pgconnection.h"

#include <QVariant>

namespace AjanlatVerzio {

int VerzioFoglalas(int Szam)
{
    // One row whether or not the quote exists.
    const QVariant v = GlobalPgConnection->QueryValue(
        QStringLiteral("with u as (update ajanlat set verzio = verzio + 1 where szam = $1 returning verzio - 1 as v)"
                       " select (select v from u)"),
        {Szam});
    // Null here means that the update matched no quote row.
    if (v.isNull())
        throw Exception(QStringLiteral("Az ajánlat nem található!"));
    return v.toInt();
}

}  // namespace AjanlatVerzio
