/*
 * Builds the code with two queries: the first packs the job bag's id, its partner's country type
 * and its category's article number into one text, the second weighs own work against
 * subcontracting.
 */
#include "invoicing/accounting/taskajogcim.h"

#include "platform/db/pgconnection.h"

#include <QVariantList>

namespace TaskaJogcim {

QString TaskaJogcimKod(const QString& Taskaszam)
{
    TPgConnection* c = DefaultPgConnection();
    // The aggregate yields a row even with no match, so an unknown job bag arrives as an empty
    // text. A missing partner counts as country type 0, domestic.
    const QString sor = c->QueryValue(QStringLiteral("select coalesce(max(t.szam || '|' || coalesce(p.orszagtipus, 0) || '|' ||"
                                                     " coalesce(k.cikkszam, '')), '') from taska t left join partner p on"
                                                     " p.code = t.partner left join taskateg k on k.kod = t.kateg"
                                                     " where t.taskaszam = $1"),
                                      {Taskaszam})
                            .toString();
    if (sor.isEmpty())
        return QString();
    const QString cikkszam = sor.section(QLatin1Char('|'), 2);
    if (cikkszam.size() <= 4)
        return QString();
    const bool sajat = c->QueryValue(QStringLiteral("select coalesce(bool_or(elokeszit + koteszet + nyomas >= alvall), false)"
                                                    " from munka where taska = $1"),
                                     {sor.section(QLatin1Char('|'), 0, 0).toInt()})
                           .toBool();
    // For example "12|0|AB345X" with own work prevailing gives "9", "1", "345" and "1", so
    // "913451".
    return QStringLiteral("9") + (sor.section(QLatin1Char('|'), 1, 1) == QLatin1String("0") ? QStringLiteral("1") : QStringLiteral("3"))
           + cikkszam.mid(2, 3) + (sajat ? QStringLiteral("1") : QStringLiteral("2"));
}

}  // namespace TaskaJogcim
