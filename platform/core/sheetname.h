#pragma once
// The name of the one sheet of an exported spreadsheet: the name it is
// exported after, made a valid sheet name (at most 31 characters, none of
// []:*?/\, no apostrophe at either end); "Munka1" when none is left.

#include <QString>

inline QString SpreadsheetSheetName(const QString& name)
{
    QString s;
    for (const QChar c : name)
        s += QStringLiteral("[]:*?/\\").contains(c) || c.unicode() < 0x20 ? QChar(u' ') : c;
    s = s.simplified();
    while (s.startsWith(QLatin1Char('\'')) || s.endsWith(QLatin1Char('\'')))
        s = (s.startsWith(QLatin1Char('\'')) ? s.mid(1) : s.chopped(1)).trimmed();
    if (s.size() > 31) {
        s.truncate(s.at(30).isHighSurrogate() ? 30 : 31);
        s = s.trimmed();
        while (s.endsWith(QLatin1Char('\'')))
            s = s.chopped(1).trimmed();
    }
    return s.isEmpty() ? QStringLiteral("Munka1") : s;
}
