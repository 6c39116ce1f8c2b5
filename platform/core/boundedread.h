#pragma once
// Reading a whole file that came from outside: its size is checked against
// the reader's limit before a byte is read.

#include "platform/core/exceptions.h"

#include <QByteArray>
#include <QString>

class QFile;

// "A(z) %1 fájl mérete (%2 MB) nagyobb a megengedett %3 MB-nál."
QString FileTooLargeText(const QString& fileName, qint64 size, qint64 limit);

// The whole of an open file; one larger than limit raises EInOutError with
// FileTooLargeText, unread.
QByteArray ReadAllWithin(QFile& file, qint64 limit);
