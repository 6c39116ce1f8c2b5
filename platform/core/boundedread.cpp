#include "platform/core/boundedread.h"

#include <QDir>
#include <QFile>
#include <QLocale>

namespace {

QString Megabytes(qint64 bytes)
{
    const double mb = double(bytes) / (1024.0 * 1024.0);
    return QLocale(QLocale::Hungarian).toString(mb, 'f', mb < 10 ? 1 : 0);
}

}  // namespace

QString FileTooLargeText(const QString& fileName, qint64 size, qint64 limit)
{
    return QStringLiteral("A(z) %1 fájl mérete (%2 MB) nagyobb a megengedett %3 MB-nál.")
        .arg(QDir::toNativeSeparators(fileName), Megabytes(size), Megabytes(limit));
}

QByteArray ReadAllWithin(QFile& file, qint64 limit)
{
    const qint64 size = file.size();
    if (size > limit)
        throw EInOutError(FileTooLargeText(file.fileName(), size, limit));
    // Room for the size read, and one byte more to see a file that grew.
    QByteArray data = file.read(qMax<qint64>(size, 0) + 1);
    if (data.size() > limit)   // grew while read
        throw EInOutError(FileTooLargeText(file.fileName(), data.size(), limit));
    return data;
}
