#pragma once
// The benchmark programs' reading of /proc/self/status.

#include <QByteArray>
#include <QFile>

// A kB value of /proc/self/status ("VmRSS:", "VmHWM:"), -1 when unknown.
inline qint64 StatusKb(const char* key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').first().toLongLong();
    return -1;
}
