/*
 * Creates Ed25519 key pairs, signs messages or files, and verifies the signatures. A file is never
 * signed directly: its SHA-512 digest is joined with text fields into one message by
 * SignatureMessage, and signing and verifying must build that message from the same fields in the
 * same order. Keys travel as PEM text and signatures as Base64. Signing reports failure by
 * exception, whereas verifying returns false with an optional text.
 */
#include "platform/crypto/signing.h"

#include "platform/core/exceptions.h"
#include "platform/crypto/digests.h"

#include <QFile>
#include <QScopeGuard>

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace signing {

namespace {

// An Ed25519 signature is always 64 bytes; this sizes the signing buffer and is the only length
// verification accepts.
constexpr size_t kSignatureSize = 64;
// Part of every message SignatureMessage builds, so changing it makes existing file signatures
// fail to verify.
const QByteArray kPrefix = QByteArrayLiteral("TVXSIG2\n");
// Length of a raw SHA-512 digest; its hexadecimal form has 128 characters and is refused.
constexpr qsizetype kDigestSize = 64;

struct TPkeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct TBioFree {
    void operator()(BIO* b) const { BIO_free(b); }
};
struct TMdCtxFree {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
using TPkey = std::unique_ptr<EVP_PKEY, TPkeyFree>;
using TBio = std::unique_ptr<BIO, TBioFree>;
using TMdCtx = std::unique_ptr<EVP_MD_CTX, TMdCtxFree>;

// Takes the oldest queued error and drops the rest, so that a later failure does not report a
// leftover entry.
QString OpenSslError()
{
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0)
        return QStringLiteral("ismeretlen hiba");
    char text[256] = {};
    ERR_error_string_n(code, text, sizeof text);
    return QString::fromLatin1(text);
}

// Gives null for unreadable PEM and also for a valid key of another type, such as RSA, so callers
// need only one test. Error entries may stay queued, and the callers clear them.
TPkey ReadKey(const QByteArray& pem, bool privateKey)
{
    TBio bio(BIO_new_mem_buf(pem.constData(), int(pem.size())));
    if (!bio)
        return nullptr;
    TPkey key(privateKey ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr)
                         : PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
    if (key && !EVP_PKEY_is_a(key.get(), "ED25519"))
        key.reset();
    return key;
}

QByteArray PemText(EVP_PKEY* key, bool privateKey)
{
    TBio bio(BIO_new(BIO_s_mem()));
    const int ok = privateKey ? PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr)
                              : PEM_write_bio_PUBKEY(bio.get(), key);
    if (!bio || ok != 1)
        throw Exception(QStringLiteral("A kulcs nem írható: %1").arg(OpenSslError()));
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    // The bytes belong to the BIO, so they are copied before it is freed on return.
    return QByteArray(data, qsizetype(size));
}

// Writes a new file with the given mode; an existing one is never replaced.
void WriteNewFile(const QString& fileName, const QByteArray& data, mode_t mode)
{
    const QByteArray path = QFile::encodeName(fileName);
    // O_EXCL makes the check for an existing file and its creation one step, so a file that
    // appears after an earlier existence test is still not overwritten.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0)
        throw Exception(QStringLiteral("A kulcsfájl nem hozható létre: %1 (%2)")
                            .arg(fileName, QString::fromLocal8Bit(std::strerror(errno))));
    // The mode passed to open is reduced by the process umask; fchmod sets exactly the requested
    // one before any data is written.
    bool ok = ::fchmod(fd, mode) == 0;
    // write may take only part of the data, so the loop continues from done. An interrupted call
    // is repeated, and any other result that is not positive ends the loop as a failure.
    for (qsizetype done = 0; ok && done < data.size();) {
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        done += n > 0 ? n : 0;
    }
    // Saved now because close and unlink can overwrite errno before the message is built.
    const int error = errno;
    // close stands first in the condition so that the descriptor is released even when writing
    // failed.
    ok = ::close(fd) == 0 && ok;
    // A partly written key is removed; left behind, it would also make the next attempt fail on
    // O_EXCL.
    if (!ok) {
        ::unlink(path.constData());
        throw Exception(QStringLiteral("A kulcsfájl nem írható: %1 (%2)")
                            .arg(fileName, QString::fromLocal8Bit(std::strerror(error))));
    }
}

}  // namespace

// The layout is the prefix, each field as UTF-8 with a newline, then the 64 raw digest bytes.
// Fields "a" and "b" give the prefix, "a\nb\n" and the digest.
QByteArray SignatureMessage(const QStringList& Fields, const QByteArray& Sha512)
{
    if (Sha512.size() != kDigestSize)
        throw Exception(QStringLiteral("Hibás SHA-512 kivonat (%1 bájt)").arg(Sha512.size()));
    QByteArray message = kPrefix;
    for (const QString& field : Fields) {
        // A line break inside a field would blur the borders: the single field "a\nb" would give
        // the same bytes as the two fields "a" and "b".
        if (field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r')))
            throw Exception(QStringLiteral("Az aláírt adat nem tartalmazhat sortörést: %1").arg(field));
        message += field.toUtf8() + '\n';
    }
    return message + Sha512;
}

QByteArray FileSignatureMessage(const QString& FileName, const QStringList& Fields)
{
    return SignatureMessage(Fields, digests::FileSha512(FileName));
}

void GenerateKeyPair(const QString& PrivateKeyFile, const QString& PublicKeyFile)
{
    if (QFile::exists(PrivateKeyFile) || QFile::exists(PublicKeyFile))
        throw Exception(QStringLiteral("A kulcsfájl már létezik: %1")
                            .arg(QFile::exists(PrivateKeyFile) ? PrivateKeyFile : PublicKeyFile));
    TPkey key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"));
    if (!key)
        throw Exception(QStringLiteral("A kulcspár nem hozható létre: %1").arg(OpenSslError()));
    // Both texts are made before any file is written, so a failure here leaves nothing on disk.
    const QByteArray privatePem = PemText(key.get(), true);
    const QByteArray publicPem = PemText(key.get(), false);
    WriteNewFile(PrivateKeyFile, privatePem, 0600);
    // Set up only after the private key file was created by this call, so a file that was there
    // before is never deleted. If writing the public key fails, for instance because both names
    // are the same, the private key file is removed again.
    auto removeOnError = qScopeGuard([&] { QFile::remove(PrivateKeyFile); });
    WriteNewFile(PublicKeyFile, publicPem, 0644);
    removeOnError.dismiss();
}

QString SignMessage(const QByteArray& Message, const QByteArray& PrivateKeyPem)
{
    TPkey key = ReadKey(PrivateKeyPem, true);
    if (!key) {
        ERR_clear_error();
        throw Exception(QStringLiteral("Érvénytelen Ed25519 titkos kulcs"));
    }
    TMdCtx ctx(EVP_MD_CTX_new());
    unsigned char signature[kSignatureSize];
    // Holds the buffer's capacity going in and the signature's length coming out.
    size_t size = sizeof signature;
    // The digest argument is null because Ed25519 hashes internally, and OpenSSL signs with it
    // only in one call over the whole message. The 64 bytes become 88 Base64 characters.
    if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1
        || EVP_DigestSign(ctx.get(), signature, &size, reinterpret_cast<const unsigned char*>(Message.constData()),
                          size_t(Message.size())) != 1)
        throw Exception(QStringLiteral("Az aláírás nem készült el: %1").arg(OpenSslError()));
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(signature), qsizetype(size)).toBase64());
}

QString SignFile(const QString& FileName, const QStringList& Fields, const QByteArray& PrivateKeyPem)
{
    // The key is tried before the file is hashed, so a bad key is reported without reading a
    // possibly large file.
    if (!ReadKey(PrivateKeyPem, true)) {
        ERR_clear_error();
        throw Exception(QStringLiteral("Érvénytelen Ed25519 titkos kulcs"));
    }
    return SignMessage(FileSignatureMessage(FileName, Fields), PrivateKeyPem);
}

bool VerifyMessage(const QByteArray& Message, const QString& SignatureBase64, const QByteArray& PublicKeyPem,
                   QString* ErrorText)
{
    // Clears OpenSSL's error queue on every failure. A text built with OpenSslError is complete by
    // then, since arguments are evaluated before the call.
    auto fail = [ErrorText](const QString& text) {
        ERR_clear_error();
        if (ErrorText)
            *ErrorText = text;
        return false;
    };
    if (ErrorText)
        ErrorText->clear();

    const QString text = SignatureBase64.trimmed();
    if (text.isEmpty())
        return fail(QStringLiteral("Hiányzó aláírás"));
    // Decoding stops at any character outside Base64 instead of skipping it. Characters outside
    // Latin-1 become question marks in the conversion, so they are refused as well.
    const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != qsizetype(kSignatureSize))
        return fail(QStringLiteral("Hibás formátumú aláírás"));
    TPkey key = ReadKey(PublicKeyPem, false);
    if (!key)
        return fail(QStringLiteral("Érvénytelen Ed25519 nyilvános kulcs"));
    TMdCtx ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return fail(QStringLiteral("Az aláírás nem ellenőrizhető: %1").arg(OpenSslError()));
    const int verdict = EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(decoded.decoded.constData()),
                                         size_t(decoded.decoded.size()),
                                         reinterpret_cast<const unsigned char*>(Message.constData()),
                                         size_t(Message.size()));
    // Only 1 means a match; 0 and negative results both count as failure, so the value must not be
    // tested as a plain truth value.
    if (verdict != 1)
        return fail(QStringLiteral("Az aláírás nem egyezik a fájllal és az adataival"));
    return true;
}

bool VerifyFileSignature(const QString& FileName, const QStringList& Fields, const QString& SignatureBase64,
                         const QByteArray& PublicKeyPem, QString* ErrorText)
{
    QByteArray message;
    // The file is hashed again here, and a std::exception raised on the way becomes a false result
    // with its text, so callers handle one kind of failure.
    try {
        message = FileSignatureMessage(FileName, Fields);
    } catch (const std::exception& e) {
        if (ErrorText)
            *ErrorText = ExceptionMessage(e);
        return false;
    }
    return VerifyMessage(message, SignatureBase64, PublicKeyPem, ErrorText);
}

}  // namespace signing
