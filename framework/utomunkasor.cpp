/*
 * Works through a queue table one item per pass: lock the next pending row, run the caller's
 * handler, mark the row done, commit, and look again until the select finds nothing. An ordinary
 * item does this in one transaction, so a failure undoes the mark along with the handler's writes
 * in it. Items of the Egyszer kinds are marked and committed first and handled afterwards.
 * Failures of both meet at the end of the loop, where the message is stored on the row.
 */
#include "framework/utomunkasor.h"

#include "framework/tervixnaplo.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgquery.h"
#include "platform/db/pgtransaction.h"

#include <QList>

#include <exception>

namespace UtomunkaSor {

namespace {

// Builds an integer array literal: 3 and 7 give {3,7}. An empty list gives {}, and "kod <> all" of
// an empty array is true, so the first pass excludes nothing.
QString IntTomb(const QList<int>& Kodok)
{
    QStringList l;
    for (int k : Kodok)
        l << QString::number(k);
    return QLatin1Char('{') + l.join(QLatin1Char(',')) + QLatin1Char('}');
}

QString TipusTomb(const QStringList& Tipusok)
{
    // A text array literal; every element quoted, quotes and backslashes escaped.
    QStringList l;
    for (QString t : Tipusok) {
        // Backslashes go first; otherwise those added in front of quotes would be doubled in turn.
        t.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
        t.replace(QLatin1Char('"'), QStringLiteral("\\\""));
        l << QLatin1Char('"') + t + QLatin1Char('"');
    }
    return QLatin1Char('{') + l.join(QLatin1Char(',')) + QLatin1Char('}');
}

}  // namespace

// Only failures of an item's own work are collected and passed over. An exception from the select,
// or from marking an Egyszer item done, leaves the function and ends the run.
int Feldolgozas(TPgConnection* c, const TSor& Sor, const QStringList& Tipusok,
                const std::function<void(const QString& Tipus, int Kod, TPgTransaction* Tr)>& Munka,
                const TSzukites& Szukites,
                QStringList* Hibak, const QStringList& Egyszer)
{
    const QString sajat = Szukites.Sajat ? QStringLiteral(" and (userkod is null or userkod = cast(:userkod as integer))"
                                                          " and (munkaallomas is null or munkaallomas = :gep)")
                                         : QString();
    // Keys already taken in this run. A failed item stays pending, so without this list the select
    // would return it again and the loop would not end.
    QList<int> probalt;
    int kesz = 0;
    for (;;) {
        int kod = 0, hivatkozas = 0;
        QString tipus, hiba;
        {
            TPgTransaction tr(c, TPgTransactionMode::New);
            TPgQuery q;
            q.SetConnection(c);
            q.SetSQLText(QStringLiteral("select kod, tipus, %1 from %2"
                                        " where kesz is null and tipus = any(cast(:tipusok as text[]))"
                                        " and kod <> all(cast(:probalt as integer[]))"
                                        " and (cast(:hivatkozas as integer) = 0 or %1 = cast(:hivatkozas as integer))%4"
                                        " order by %3 limit 1 for update skip locked")
                             .arg(Sor.Hivatkozas, Sor.Tabla, Sor.Sorrend, sajat));  // sql-from-code: caller's constants
            q.ParamByName(QStringLiteral("tipusok"))->SetValue(TipusTomb(Tipusok));
            q.ParamByName(QStringLiteral("probalt"))->SetValue(IntTomb(probalt));
            // Zero or a negative key becomes 0, which the select reads as no restriction to one
            // record.
            q.ParamByName(QStringLiteral("hivatkozas"))->SetAsInteger(qMax(0, Szukites.Hivatkozas));
            if (Szukites.Sajat) {
                q.ParamByName(QStringLiteral("userkod"))->SetAsInteger(Szukites.Userkod);
                q.ParamByName(QStringLiteral("gep"))->SetAsString(Szukites.Munkaallomas);
            }
            q.Open();
            if (q.Eof())
                break;
            kod = q.FieldByName(QStringLiteral("kod"))->AsInteger();
            tipus = q.FieldByName(QStringLiteral("tipus"))->AsString();
            hivatkozas = q.FieldByName(Sor.Hivatkozas)->AsInteger();
            q.Close();
            probalt << kod;
            if (Egyszer.contains(tipus)) {
                c->ExecSQL(QStringLiteral("update %1 set kesz = clock_timestamp(), hiba = null where kod = $1")
                               .arg(Sor.Tabla),  // sql-from-code: caller's constant
                           {kod});
                tr.Commit();
            } else {
                try {
                    TervixNaplo::Naploz(QStringLiteral("%1: %2 / %3").arg(Sor.Naplo, tipus).arg(hivatkozas));
                    Munka(tipus, hivatkozas, &tr);
                    c->ExecSQL(QStringLiteral("update %1 set kesz = clock_timestamp(), hiba = null where kod = $1")
                                   .arg(Sor.Tabla),  // sql-from-code: caller's constant
                               {kod});
                    // A commit that throws is handled as a failure of the item, so the count rises
                    // only after it succeeds.
                    tr.Commit();
                    ++kesz;
                    continue;
                } catch (const std::exception& e) {
                    hiba = QString::fromUtf8(e.what());
                }
            }
        }
        if (Egyszer.contains(tipus)) {
            // Done already: it runs once, its failure only noted.
            try {
                TervixNaplo::Naploz(QStringLiteral("%1: %2 / %3").arg(Sor.Naplo, tipus).arg(hivatkozas));
                Munka(tipus, hivatkozas, nullptr);
                ++kesz;
                continue;
            } catch (const std::exception& e) {
                hiba = QString::fromUtf8(e.what());
            }
        }
        // The item's transaction is rolled back (or it was done before it
        // ran); its message is kept beside it.
        TervixNaplo::NaplozHiba(
            QStringLiteral("%1 hiba (%2 / %3): %4").arg(Sor.Naplo, tipus).arg(hivatkozas).arg(hiba));
        if (Hibak)
            *Hibak << tipus + QStringLiteral(": ") + hiba;
        try {
            // Runs after the block above has ended the item's transaction, so the message is not
            // rolled back with it. An ordinary row is written only while still pending, since its
            // lock is gone and another run may have finished it; an Egyszer row already has kesz
            // set, and that condition would match nothing.
            c->ExecSQL(QStringLiteral("update %1 set hiba = $1 where kod = $2%3")
                           .arg(Sor.Tabla, Egyszer.contains(tipus) ? QString() : QStringLiteral(" and kesz is null")),  // sql-from-code: caller's constant
                       {hiba, kod});
        } catch (const std::exception& e) {
            TervixNaplo::NaplozHiba(QString::fromUtf8(e.what()));
        }
    }
    return kesz;
}

}  // namespace UtomunkaSor
