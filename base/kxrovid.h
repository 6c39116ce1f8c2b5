#pragma once

// Short helpers that several of these sources used to declare for
// themselves. Shared, those sources can compile in one unity batch. Functions
// are called qualified (`KxRovid::SplitLines`), so argument-dependent lookup
// never meets them beside a source's own helper of the same name.

#include <QString>
#include <QStringList>

#include <ctime>

namespace KxRovid {

inline const QString CRLF = QStringLiteral("\r\n");
inline const QString CR = QStringLiteral("\r");

// The lines of a text split at CR LF, CR or LF; a final line break adds no
// empty line.
inline QStringList SplitLines(const QString& text)
{
    QStringList lines;
    const qsizetype n = text.size();
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            lines.append(text.mid(start, i - start));
            if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
                ++i;
            start = ++i;
        } else {
            ++i;
        }
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

inline QString WithTrailingDelimiter(const QString& dir)
{
    return dir.endsWith(u'/') ? dir : dir + u'/';
}

// Milliseconds of the monotonic clock, wrapping like the system's tick count.
inline quint32 TickCount()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return quint32(quint64(ts.tv_sec) * 1000u + quint64(ts.tv_nsec) / 1000000u);
}

} // namespace KxRovid
