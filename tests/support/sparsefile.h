#pragma once
// A file as large as a size check sees it, written as its first bytes and a
// hole: the tests of the readers' size limits make gigabytes in no time and
// no disk.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace tvxtest {

// The file at path: head, then zeros up to size bytes. False when it could
// not be made.
inline bool WriteSparseFile(const QString& path, const QByteArray& head, qint64 size)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(head) == head.size() && f.resize(size);
}

}  // namespace tvxtest
