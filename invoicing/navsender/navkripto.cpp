/*
 * Turns raw bytes, passwords and tokens into the text forms the invoice interface expects. Both
 * digests go through DigestHex, and both token directions through AesEcb, so errors in either
 * surface as an Exception and not as an empty result. Nothing is kept between calls.
 */
#include "invoicing/navsender/navkripto.h"

#include "platform/core/exceptions.h"

#include <openssl/evp.h>

#include <memory>

namespace navkripto {

namespace {

QString DigestHex(const EVP_MD* Md, const QByteArray& Data)
{
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (EVP_Digest(Data.constData(), size_t(Data.size()), out, &len, Md, nullptr) != 1)
        throw Exception(QStringLiteral("A kivonat nem számítható."));
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(out), int(len)).toHex().toUpper());
}

using TCipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Runs both directions; the key is measured in UTF-8 bytes, so 16 characters with one accented
// letter make 17 bytes and are refused. OpenSSL's default padding stays on, so decrypting with a
// wrong key usually fails in the final step.
QByteArray AesEcb(const QByteArray& Input, const QString& Key, bool Encrypt)
{
    const QByteArray key = Key.toUtf8();
    if (key.size() != 16)
        throw Exception(QStringLiteral("A cserekulcs nem 16 bájtos."));
    TCipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr,
                                  reinterpret_cast<const unsigned char*>(key.constData()), nullptr,
                                  Encrypt ? 1 : 0) != 1)
        throw Exception(QStringLiteral("Az AES titkosító nem indítható."));
    // Padding can add up to one 16-byte block, so 32 spare bytes are enough: a 16-byte token
    // encrypts to 32 bytes in a 48-byte buffer, then resize cuts the rest.
    QByteArray out(Input.size() + 32, Qt::Uninitialized);
    int len = 0, last = 0;
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(ctx.get(), o, &len, reinterpret_cast<const unsigned char*>(Input.constData()),
                         int(Input.size())) != 1
        || EVP_CipherFinal_ex(ctx.get(), o + len, &last) != 1)
        throw Exception(QStringLiteral("A cseretoken nem fejthető vissza."));
    out.resize(len + last);
    return out;
}

}  // namespace

QString Sha512Hex(const QByteArray& Data) { return DigestHex(EVP_sha512(), Data); }
QString Sha3_512Hex(const QByteArray& Data) { return DigestHex(EVP_sha3_512(), Data); }

QString PasswordHash(const QString& Password) { return Sha512Hex(Password.toUtf8()); }

QString RequestTimestamp(const QDateTime& Time)
{
    return Time.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"));
}

QString RequestSignature(const QString& RequestId, const QDateTime& Time, const QString& SignKey,
                         const QList<QPair<QString, QByteArray>>& Indexes)
{
    // For id "R1" at 2024-01-02 03:04:05 UTC the base starts "R120240102030405", then comes the
    // key. Index hashes are appended as upper-case hex text, so their order and case change the
    // result.
    QByteArray base = RequestId.toUtf8() + Time.toUTC().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1()
                      + SignKey.toUtf8();
    for (const auto& index : Indexes)
        base += Sha3_512Hex(index.first.toUtf8() + index.second).toLatin1();
    return Sha3_512Hex(base);
}

QString DecodeExchangeToken(const QByteArray& EncodedBase64, const QString& ExchangeKey)
{
    // The strict option makes a stray character an error; by default Qt would skip it and decode
    // something else.
    const auto decoded = QByteArray::fromBase64Encoding(EncodedBase64.trimmed(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        throw Exception(QStringLiteral("A cseretoken nem Base64 szöveg."));
    return QString::fromUtf8(AesEcb(decoded.decoded, ExchangeKey, false));
}

QByteArray EncodeExchangeToken(const QString& Token, const QString& ExchangeKey)
{
    return AesEcb(Token.toUtf8(), ExchangeKey, true).toBase64();
}

}  // namespace navkripto
