/*
 * Encrypts and decrypts stored passwords with AES-256-GCM, using a key read from a file on each
 * call. ProtectSecret packs nonce, cipher text and tag into one base64 text behind a prefix;
 * UnprotectSecret recognises the prefix, cuts the same three parts out again and lets GCM verify
 * them. Both get the key through ReadKey, but only protecting may create the file. Every failure
 * is raised as an exception, so a caller never receives a half-processed value.
 */
#include "mailsecret.h"

#include "framework/tervixnaplo.h"
#include "platform/core/exceptions.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace MailSecret {

namespace {

// UnprotectSecret tells stored forms apart by this prefix alone; if it changed, values already
// stored would be handed back as if they were plaintext.
const QLatin1String CPrefix("ENC1:");
constexpr int CKeyLen = 32;
// The nonce and tag lengths also fix where UnprotectSecret cuts the stored bytes, so values
// already written depend on them.
constexpr int CNonceLen = 12;
constexpr int CTagLen = 16;

QString KeyError(const QString& text)
{
    // The two-argument arg fills both places in one pass, so a "%2" occurring in the path itself
    // is not replaced.
    return QStringLiteral("A levélküldési jelszavak kulcsfájlja nem használható (%1): %2").arg(KeyFilePath(), text);
}

// The key of the installation; made when Create and the file is missing.
QByteArray ReadKey(bool Create)
{
    // Returns exactly CKeyLen bytes or raises. An existing file is accepted only if it is a
    // regular file, closed to group and others, and of the right length.
    const QString path = KeyFilePath();
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    if (::stat(native.constData(), &st) != 0) {
        // Decrypting stops here: a newly made key could not open values that were protected with
        // the lost one.
        if (!Create)
            throw Exception(KeyError(QStringLiteral("a fájl nem létezik")));
        // The result is not checked here because a missing folder makes the open below fail, which
        // is then reported.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QByteArray key(CKeyLen, '\0');
        if (RAND_bytes(reinterpret_cast<unsigned char*>(key.data()), CKeyLen) != 1)
            throw Exception(KeyError(QStringLiteral("nincs véletlenszám")));
        // Created for the owner alone; O_EXCL: a file that appeared meanwhile is not overwritten.
        const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            const bool ok = ::write(fd, key.constData(), CKeyLen) == CKeyLen;
            ::close(fd);
            // A file cut short would fail the length check on every later call, so it is removed
            // before raising.
            if (!ok) {
                ::unlink(native.constData());
                throw Exception(KeyError(QStringLiteral("nem írható")));
            }
            TervixNaplo::Naploz(QStringLiteral("Levélküldési kulcsfájl létrehozva: ") + path);
            return key;
        }
        // The open also fails when another process has just created the file. If it exists now, st
        // is fresh and the code goes on to check and read that key.
        if (::stat(native.constData(), &st) != 0)
            throw Exception(KeyError(QStringLiteral("nem hozható létre")));
    }
    if (!S_ISREG(st.st_mode))
        throw Exception(KeyError(QStringLiteral("nem közönséges fájl")));
    // Any permission bit for group or others is refused: 0640 leaves 040 under this mask and
    // raises, 0600 leaves 0.
    if ((st.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        throw Exception(KeyError(QStringLiteral("mások is olvashatják, a jogosultsága legyen 0600")));
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(KeyError(f.errorString()));
    // Asking for one byte more than the key shows a file that is too long: it yields 33 bytes
    // instead of 32 and is refused.
    const QByteArray key = f.read(CKeyLen + 1);
    if (key.size() != CKeyLen)
        throw Exception(KeyError(QStringLiteral("hibás hossz")));
    return key;
}

// Frees the cipher context on every way out, including the exceptions thrown in the middle of a
// cipher sequence.
struct TCtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using TCtx = std::unique_ptr<EVP_CIPHER_CTX, TCtxFree>;

}  // namespace

QString KeyFilePath()
{
    // A blank setting counts as none, so the default path applies.
    const QString configured = TervixNaplo::ProgramIniErtek(QStringLiteral("MailKeyFile"), QString()).trimmed();
    if (!configured.isEmpty())
        return configured;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/tervix/mail.key");
}

bool IsProtected(const QString& Stored)
{
    return Stored.startsWith(CPrefix);
}

QString ProtectSecret(const QString& Plain)
{
    // Returns before ReadKey, so saving an empty password does not create a key file.
    if (Plain.isEmpty())
        return QString();
    const QByteArray key = ReadKey(true);
    const QByteArray plain = Plain.toUtf8();
    // GCM must not use a nonce twice with the same key, so each call draws a new one. The same
    // password therefore gives a different stored text each time, and stored texts cannot be
    // compared to see whether passwords match.
    QByteArray nonce(CNonceLen, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(nonce.data()), CNonceLen) != 1)
        throw Exception(KeyError(QStringLiteral("nincs véletlenszám")));
    TCtx ctx(EVP_CIPHER_CTX_new());
    QByteArray out(plain.size() + 16, '\0');
    int len = 0, fin = 0;
    QByteArray tag(CTagLen, '\0');
    // The order matters: the nonce length must be set before key and nonce are given, and the tag
    // can be fetched only after the final step.
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, CNonceLen, nullptr) != 1
        || EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, reinterpret_cast<const unsigned char*>(key.constData()),
                              reinterpret_cast<const unsigned char*>(nonce.constData())) != 1
        || EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &len,
                             reinterpret_cast<const unsigned char*>(plain.constData()), int(plain.size())) != 1
        || EVP_EncryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + len, &fin) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, CTagLen, tag.data()) != 1)
        throw Exception(QStringLiteral("A jelszó védelme nem sikerült."));
    out.truncate(len + fin);
    // An 8-byte password gives 12 + 8 + 16 = 36 bytes, which is 48 base64 characters and 53 with
    // the prefix.
    return CPrefix + QString::fromLatin1((nonce + out + tag).toBase64());
}

QString UnprotectSecret(const QString& Stored)
{
    if (!IsProtected(Stored))
        return Stored;
    const QByteArray raw = QByteArray::fromBase64(Stored.mid(CPrefix.size()).toLatin1());
    const QString bad = QStringLiteral("A tárolt jelszó nem olvasható vissza (más telepítés kulcsa vagy sérült érték).");
    // Anything shorter than 28 bytes cannot hold both nonce and tag, and the cuts below would
    // overlap.
    if (raw.size() < CNonceLen + CTagLen)
        throw Exception(bad);
    const QByteArray key = ReadKey(false);
    const QByteArray nonce = raw.left(CNonceLen);
    const QByteArray tag = raw.right(CTagLen);
    const QByteArray ct = raw.mid(CNonceLen, raw.size() - CNonceLen - CTagLen);
    TCtx ctx(EVP_CIPHER_CTX_new());
    QByteArray out(ct.size() + 16, '\0');
    int len = 0, fin = 0;
    // The tag has to be set before the final step, which is where GCM compares it. Until that
    // succeeds, the bytes in out are unverified, so a wrong key or a changed value raises and
    // nothing is returned.
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, CNonceLen, nullptr) != 1
        || EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, reinterpret_cast<const unsigned char*>(key.constData()),
                              reinterpret_cast<const unsigned char*>(nonce.constData())) != 1
        || EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &len,
                             reinterpret_cast<const unsigned char*>(ct.constData()), int(ct.size())) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, CTagLen, const_cast<char*>(tag.constData())) != 1
        || EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + len, &fin) != 1)
        throw Exception(bad);
    out.truncate(len + fin);
    return QString::fromUtf8(out);
}

}  // namespace MailSecret
