/*
 * Overloads that GoogleTest picks up for QString and QStringList, so failed comparisons show
 * quoted text, and lists as quoted items in braces.
 */
#pragma once
// Readable Qt values in GoogleTest's failure messages.

#include <QString>
#include <QStringList>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << '{';
    for (qsizetype i = 0; i < l.size(); ++i) {
        if (i)
            *os << ", ";
        PrintTo(l.at(i), os);
    }
    *os << '}';
}
