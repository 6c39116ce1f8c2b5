/*
 * Computes message digests with OpenSSL's EVP interface, for bytes in memory or for a file read in
 * pieces. Both DataDigest and FileDigest drive one THasher: construct it, call Add for the data in
 * order, then call Result once. The named helpers only choose the algorithm, and failures are
 * raised as exceptions.
 */
#include "platform/crypto/digests.h"

#include "platform/core/exceptions.h"

#include <QFile>

#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>

namespace digests {

namespace {

// Memory use stays at one buffer of this size however large the file is.
constexpr qint64 kChunk = 1024 * 1024;

const char* AlgorithmName(TDigest kind)
{
    switch (kind) {
    case TDigest::Md5: return "MD5";
    case TDigest::Sha256: return "SHA256";
    case TDigest::Sha512: return "SHA512";
    }
    return "SHA512";
}

// ERR_get_error removes the oldest entry from the thread's error queue, so a second call would
// give a different text.
QString OpenSslError()
{
    char text[256] = {};
    ERR_error_string_n(ERR_get_error(), text, sizeof text);
    return QString::fromLatin1(text);
}

struct TMdCtxFree {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
struct TMdFree {
    void operator()(EVP_MD* m) const { EVP_MD_free(m); }
};

// One running digest.
class THasher {
public:
    // The members are built in declaration order and tested together, so a failed fetch or
    // allocation raises the same error as a failed init. Whatever was obtained is freed by the
    // smart pointers.
    explicit THasher(TDigest kind)
        : FMd(EVP_MD_fetch(nullptr, AlgorithmName(kind), nullptr)), FCtx(EVP_MD_CTX_new())
    {
        if (!FMd || !FCtx || EVP_DigestInit_ex(FCtx.get(), FMd.get(), nullptr) != 1)
            throw Exception(QStringLiteral("Kivonatolási hiba (%1): %2")
                                .arg(QLatin1String(AlgorithmName(kind)), OpenSslError()));
    }
    void Add(const char* data, size_t size)
    {
        if (EVP_DigestUpdate(FCtx.get(), data, size) != 1)
            throw Exception(QStringLiteral("Kivonatolási hiba: %1").arg(OpenSslError()));
    }
    // Ends the digest: the context takes no more data afterwards without a new init, so call this
    // once. The size comes from OpenSSL, 16 bytes for MD5 and 64 for SHA-512.
    QByteArray Result()
    {
        unsigned char out[EVP_MAX_MD_SIZE];
        unsigned int size = 0;
        if (EVP_DigestFinal_ex(FCtx.get(), out, &size) != 1)
            throw Exception(QStringLiteral("Kivonatolási hiba: %1").arg(OpenSslError()));
        return QByteArray(reinterpret_cast<const char*>(out), qsizetype(size));
    }

private:
    std::unique_ptr<EVP_MD, TMdFree> FMd;
    std::unique_ptr<EVP_MD_CTX, TMdCtxFree> FCtx;
};

}  // namespace

QByteArray DataDigest(TDigest Kind, const QByteArray& Data)
{
    THasher hasher(Kind);
    hasher.Add(Data.constData(), size_t(Data.size()));
    return hasher.Result();
}

QByteArray FileDigest(TDigest Kind, const QString& FileName)
{
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("A fájl nem olvasható: %1 (%2)").arg(FileName, file.errorString()));
    THasher hasher(Kind);
    QByteArray buffer(kChunk, Qt::Uninitialized);
    for (;;) {
        // A read may return less than asked, so only n bytes are hashed; the rest of the buffer is
        // uninitialized or left from the previous piece. A 2.5 MiB file can come as 1, 1 and 0.5
        // MiB, then 0 for the end. An empty file gives the digest of no data.
        const qint64 n = file.read(buffer.data(), kChunk);
        if (n < 0)
            throw EInOutError(QStringLiteral("A fájl nem olvasható: %1 (%2)").arg(FileName, file.errorString()));
        if (n == 0)
            break;
        hasher.Add(buffer.constData(), size_t(n));
    }
    return hasher.Result();
}

QByteArray Sha256(const QByteArray& Data) { return DataDigest(TDigest::Sha256, Data); }
QByteArray Sha512(const QByteArray& Data) { return DataDigest(TDigest::Sha512, Data); }
QByteArray FileSha256(const QString& FileName) { return FileDigest(TDigest::Sha256, FileName); }
QByteArray FileSha512(const QString& FileName) { return FileDigest(TDigest::Sha512, FileName); }

QString FileMD5Hex(const QString& FileName)
{
    return QString::fromLatin1(FileDigest(TDigest::Md5, FileName).toHex().toUpper());
}

}  // namespace digests
