#pragma once
// Message digests of data and of files; files are read piece by piece.

#include <QByteArray>
#include <QString>

namespace digests {

enum class TDigest { Md5, Sha256, Sha512 };

// Raw digest bytes.
QByteArray DataDigest(TDigest Kind, const QByteArray& Data);
// Raises EInOutError when the file cannot be read.
QByteArray FileDigest(TDigest Kind, const QString& FileName);

QByteArray Sha256(const QByteArray& Data);
QByteArray Sha512(const QByteArray& Data);
QByteArray FileSha256(const QString& FileName);
QByteArray FileSha512(const QString& FileName);

// MD5 of the file's content as upper-case hexadecimal text.
QString FileMD5Hex(const QString& FileName);

}  // namespace digests
