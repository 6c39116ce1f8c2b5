/*
 * Converts between TDateTime and the server's timestamp text, and hands out the shared database
 * connection. Reading tries a fixed-position digit parser first and turns to Qt's parser only when
 * that one rejects the text. The connection accessor throws when there is no connection, so its
 * callers need no null test of their own.
 */
#pragma once
// Helpers the schedule grid's sources share.

#include "framework/tervixquery.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"

#include <QDateTime>
#include <QString>

namespace TervixIntervalGridBelso {

// The timestamp text the server reads, to the millisecond.
inline QString SqlIdo(TDateTime t)
{
    return DateTimeToQDateTime(t).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

// "yyyy-MM-dd HH:mm:ss" with ".zzz" or without, read digit by digit: the
// server's wall-clock time as it stands, without a local-time conversion.
inline bool SqlIdoSzamjegyekbol(const QString& s, TDateTime& Ido)
{
    // Only the digits 0 to 9 pass, so a sign or a space fails. It indexes s without a bounds
    // check, which is why each size test stands before the calls that depend on it.
    const auto szam = [&](qsizetype Tol, qsizetype Hossz, int& Ertek) {
        Ertek = 0;
        for (qsizetype i = Tol; i < Tol + Hossz; ++i) {
            const char16_t c = s.at(i).unicode();
            if (c < u'0' || c > u'9')
                return false;
            Ertek = Ertek * 10 + int(c - u'0');
        }
        return true;
    };
    if (s.size() < 19 || s.at(4) != u'-' || s.at(7) != u'-' || s.at(10) != u' ' || s.at(13) != u':' ||
        s.at(16) != u':')
        return false;
    int ev = 0, ho = 0, nap = 0, ora = 0, perc = 0, mp = 0, ms = 0;
    if (!szam(0, 4, ev) || !szam(5, 2, ho) || !szam(8, 2, nap) || !szam(11, 2, ora) || !szam(14, 2, perc) ||
        !szam(17, 2, mp))
        return false;
    // Text beyond the third decimal is ignored: ".123456" reads as 123 ms.
    if (s.size() > 19 && (s.size() < 23 || s.at(19) != u'.' || !szam(20, 3, ms)))
        return false;
    // d and t are discarded; the calls only reject parts out of range, such as month 13, before
    // Ido is written.
    TDateTime d = 0, t = 0;
    if (!TryEncodeDate(ev, ho, nap, d) || !TryEncodeTime(ora, perc, mp, ms, t))
        return false;
    Ido = EncodeDateTime(ev, ho, nap, ora, perc, mp, ms);
    return true;
}

inline TDateTime SqlIdoOlvas(const QString& s)
{
    TDateTime ido = 0;
    if (SqlIdoSzamjegyekbol(s, ido))
        return ido;
    QDateTime d = QDateTime::fromString(s.left(23), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    if (!d.isValid())
        d = QDateTime::fromString(s.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return QDateTimeToDateTime(d);
}

inline TPgConnection* Kapcsolat()
{
    if (!GlobalPgConnection)
        throw Exception(QString::fromUtf8("Nincs adatbázis-kapcsolat."));
    return GlobalPgConnection.data();
}

}  // namespace TervixIntervalGridBelso
