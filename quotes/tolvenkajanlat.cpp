/*
 * Builds the text of a quote version from its bemunka rows, read in one pass in the order of their
 * ids. The row's text is taken in the wanted language, its value and unit are added, and the rows
 * are joined into one string.
 */
#include "quotes/tolvenkajanlat.h"

#include "framework/tervixquery.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"

#include <QStringList>

#include <memory>

namespace TolvenkAjanlat {

bool VerzioLeirasNyelven(int Munkakod, const QString& Nyelv, QString& Szoveg)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select szoveg, szovegen, szovegde, ertek, ft from bemunka where munka=:munka order by id")));
    q->ParamByName(QStringLiteral("munka"))->SetAsInteger(Munkakod);
    q->Open();
    const QString nyelv = Nyelv.toUpper();
    // A language other than EN or DE leaves the field name empty, and the loop then reads the
    // Hungarian text.
    const QString mezo = nyelv == QStringLiteral("EN")   ? QStringLiteral("szovegen")
                         : nyelv == QStringLiteral("DE") ? QStringLiteral("szovegde")
                                                         : QString();
    QStringList sorok;
    for (; !q->Eof(); q->Next()) {
        QString s = mezo.isEmpty() ? QString() : q->FieldByName(mezo)->AsString();
        if (s.isEmpty())
            s = q->FieldByName(QStringLiteral("szoveg"))->AsString();
        const double ertek = q->FieldByName(QStringLiteral("ertek"))->AsFloat();
        // A value of 3 with the unit "mm" makes "Text" into "Text: 3 mm."; a zero value adds
        // nothing.
        if (ertek != 0)
            s += QStringLiteral(": ") + FloatToStr(ertek) + QLatin1Char(' ') + q->FieldByName(QStringLiteral("ft"))->AsString()
                 + QLatin1Char('.');
        sorok << s;
    }
    Szoveg = sorok.join(QStringLiteral("\r\n")).trimmed();
    // Rows count here, not text: a version whose rows are all blank gives true with an empty
    // string.
    return !sorok.isEmpty();
}

}  // namespace TolvenkAjanlat
