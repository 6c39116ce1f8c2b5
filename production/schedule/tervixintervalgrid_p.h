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

inline TDateTime SqlIdoOlvas(const QString& s)
{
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
