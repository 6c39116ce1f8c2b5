/*
 * Queues after-save work in a database table and runs it later through handlers held in memory.
 * Sorba writes an item within the caller's transaction, Regisztral fills the handler map, and
 * Feldolgozas passes the table's layout and the registered kinds to UtomunkaSor, which gets a
 * callback for running an item.
 */
#include "stock/engine/keszletutomunka.h"

#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/utomunkasor.h"
#include "platform/core/exceptions.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"

#include <QHash>
#include <QList>

namespace KeszletUtomunka {

namespace {

QHash<QString, TMunka>& Munkak()
{
    // A function-local static is built on first use, so registering does not depend on the order
    // in which globals are initialised.
    static QHash<QString, TMunka> m;
    return m;
}

TPgConnection* Kapcsolat()
{
    TPgConnection* c = DefaultPgConnection();
    if (!c)
        throw Exception(QStringLiteral("Nincs adatbázis kapcsolat!"));
    return c;
}

}  // namespace

void Sorba(const QString& Tipus, int BizfoKod)
{
    TPgConnection* c = Kapcsolat();
    if (!c->InTransaction())
        throw Exception(QStringLiteral("Utómunka csak nyitott tranzakcióban vehető fel!"));
    c->ExecSQL(QStringLiteral("insert into keszlet_utomunka (tipus, bizfo_kod) values ($1, $2)"),
               {Tipus, BizfoKod});
    TervixNaplo::Naploz(QStringLiteral("Utómunka sorba állítva: %1 / %2").arg(Tipus).arg(BizfoKod));
}

void Regisztral(const QString& Tipus, TMunka Munka)
{
    if (Munka)
        Munkak().insert(Tipus, std::move(Munka));
    else
        Munkak().remove(Tipus);
}

bool Regisztralt(const QString& Tipus)
{
    return Munkak().contains(Tipus);
}

int Feldolgozas()
{
    TPgConnection* c = DefaultPgConnection();
    // Unlike in Sorba, a missing connection is no error here; the items wait in the table for a
    // later call.
    if (!c || !c->Connected() || c->InTransaction() || Munkak().isEmpty())
        return 0;
    const UtomunkaSor::TSor sor{QStringLiteral("keszlet_utomunka"), QStringLiteral("bizfo_kod"), QStringLiteral("kod"),
                                QStringLiteral("Utómunka")};
    // Only kinds with a handler are passed, so value(Tipus) finds one to call.
    return UtomunkaSor::Feldolgozas(c, sor, Munkak().keys(),
                                    [](const QString& Tipus, int Kod, TPgTransaction*) { Munkak().value(Tipus)(Kod); });
}

}  // namespace KeszletUtomunka
