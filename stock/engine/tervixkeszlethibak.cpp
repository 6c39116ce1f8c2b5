/*
 * Sorts database exceptions by SQLSTATE and by whether the connection still works, then turns them
 * into text for the user. Both tests answer false for anything that is not an EPgError, and the
 * message functions and the retry loop rest on them. Where a fixed sentence replaces the server's
 * text, that text is logged first.
 */
#include "stock/engine/tervixkeszlethibak.h"

#include "framework/tervixnaplo.h"
#include "platform/core/exceptions.h"
#include "platform/db/pgconnection.h"

namespace TervixKeszletHibak {

namespace {

const EPgError* PgHiba(const std::exception& E) { return dynamic_cast<const EPgError*>(&E); }

QString Szoveg(const std::exception& E)
{
    if (auto* e = dynamic_cast<const Exception*>(&E))
        return e->Message();
    return QString::fromUtf8(E.what());
}

}  // namespace

bool Kapcsolatvesztes(const std::exception& E)
{
    const EPgError* e = PgHiba(E);
    return e && (!e->ConnectionUsable() || e->SqlState().startsWith(QLatin1String("08"))
                 || e->SqlState() == QLatin1String("57P01") || e->SqlState() == QLatin1String("57P02")
                 || e->SqlState() == QLatin1String("57P03"));
}

bool Utkozes(const std::exception& E)
{
    const EPgError* e = PgHiba(E);
    // 40P01 is a detected deadlock, 40001 a serialization failure. A clash on a dead connection
    // counts as a lost connection instead.
    return e && e->ConnectionUsable()
           && (e->SqlState() == QLatin1String("40P01") || e->SqlState() == QLatin1String("40001"));
}

QString Uzenet(const std::exception& E)
{
    if (Kapcsolatvesztes(E)) {
        TervixNaplo::NaplozHiba(Szoveg(E));
        return QString::fromUtf8(KapcsolatMegszakadtSzoveg);
    }
    if (Utkozes(E)) {
        TervixNaplo::NaplozHiba(Szoveg(E));
        return QString::fromUtf8(UtkozesSzoveg);
    }
    return Szoveg(E);
}

QString Uzenet(const std::exception& E, const TPgConnection* C)
{
    if (C && !C->Connected() && !Kapcsolatvesztes(E)) {
        TervixNaplo::NaplozHiba(Szoveg(E));
        return QString::fromUtf8(KapcsolatMegszakadtSzoveg);
    }
    return Uzenet(E);
}

void Utkozesnel_Ismetelve(TPgConnection* C, const std::function<void()>& Muvelet)
{
    // Read before Muvelet runs, because after a failure the transaction state no longer tells who
    // opened it.
    const bool sajat = C && !C->InTransaction();
    for (int proba = 0;; ++proba) {
        try {
            Muvelet();
            return;
        } catch (const EPgError& e) {
            if (Utkozes(e) && sajat && proba == 0) {
                TervixNaplo::NaplozHiba(e.Message());
                TervixNaplo::Naploz(QStringLiteral("Ütközés egy másik munkaállomással, újrapróbálás."));
                continue;
            }
            // Uzenet logs the server's text here, so the final failure is logged once.
            if (Utkozes(e) || Kapcsolatvesztes(e))
                throw Exception(Uzenet(e));
            throw;
        }
    }
}

}  // namespace TervixKeszletHibak
