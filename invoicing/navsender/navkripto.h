#pragma once
// The digests and the token decoding of the tax authority's interface: the
// password hash (SHA-512), the request signature (SHA3-512 over the partial
// authentication and, for data submissions, the index hashes) and the
// exchange token, AES-128-ECB with the technical user's exchange key. All
// digests are upper-case hexadecimal.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>

namespace navkripto {

QString Sha512Hex(const QByteArray& Data);
QString Sha3_512Hex(const QByteArray& Data);

// The passwordHash of the technical user's password.
QString PasswordHash(const QString& Password);

// The timestamp as the request carries it: UTC, milliseconds, "Z".
QString RequestTimestamp(const QDateTime& Time);

// requestSignature: requestId + the UTC time as yyyyMMddhhmmss + the
// signing key, followed by the SHA3-512 of operation + Base64 of each index
// in order (none outside manageInvoice and manageAnnulment).
QString RequestSignature(const QString& RequestId, const QDateTime& Time, const QString& SignKey,
                         const QList<QPair<QString, QByteArray>>& Indexes = {});

// The exchange token from encodedExchangeToken (Base64). Raises when the
// key is not 16 bytes or the text does not decode.
QString DecodeExchangeToken(const QByteArray& EncodedBase64, const QString& ExchangeKey);
// The inverse, for the loopback service of the tests.
QByteArray EncodeExchangeToken(const QString& Token, const QString& ExchangeKey);

}  // namespace navkripto
