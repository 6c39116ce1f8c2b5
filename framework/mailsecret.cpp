/*
 * Turns passwords into storable text and back with AES-256-GCM, using a key read from a file.
 * Protecting takes the provisioned system key when there is one and otherwise the user's own key,
 * which is created on first need. Reading back tries the system key first, then the user key, and
 * lets unprefixed values through as plain text. Key files are checked for type and permissions
 * before their bytes are used, and a failure is thrown as an Exception.
 */
#include "framework/mailsecret.h"

#include "framework/tervixnaplo.h"
#include "platform/core/exceptions.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QStandardPaths>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <optional>

namespace MailSecret {

namespace {

// Marks an encrypted value; the rest is Base64 of nonce, ciphertext and tag, in that order.
const QLatin1String CPrefix("ENC1:");
// The three lengths fix the stored layout: Decrypt cuts the value up by them, so changing one
// makes saved passwords unreadable.
constexpr int CKeyLen = 32;
constexpr int CNonceLen = 12;
constexpr int CTagLen = 16;

// The message carries the path and the cause, never key bytes.
QString KeyError(const QString& path, const QString& text)
{
    return QStringLiteral("A levélküldési jelszavak kulcsfájlja nem használható (%1): %2").arg(path, text);
}

QByteArray ReadKeyBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(KeyError(path, f.errorString()));
    // Asks for one byte more than a key so that a longer file is noticed: a 32-byte key with a
    // trailing newline reads as 33 and is refused.
    const QByteArray key = f.read(CKeyLen + 1);
    if (key.size() != CKeyLen)
        throw Exception(KeyError(path, QStringLiteral("hibás hossz")));
    return key;
}

// The per-user key; made when Create and the file is missing.
QByteArray ReadUserKey(bool Create)
{
    const QString path = KeyFilePath();
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    if (::stat(native.constData(), &st) != 0) {
        if (!Create)
            throw Exception(KeyError(path, QStringLiteral("a fájl nem létezik")));
        // The result is not tested here; if the directory cannot be made, the open below fails and
        // is reported.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QByteArray key(CKeyLen, '\0');
        if (RAND_bytes(reinterpret_cast<unsigned char*>(key.data()), CKeyLen) != 1)
            throw Exception(KeyError(path, QStringLiteral("nincs véletlenszám")));
        // Created for the owner alone; O_EXCL: a file that appeared meanwhile is not overwritten.
        const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            // A short write counts as failure. The file is then removed, or the next call would
            // find a truncated key.
            const bool ok = ::write(fd, key.constData(), CKeyLen) == CKeyLen;
            ::close(fd);
            if (!ok) {
                ::unlink(native.constData());
                throw Exception(KeyError(path, QStringLiteral("nem írható")));
            }
            TervixNaplo::Naploz(QStringLiteral("Levélküldési kulcsfájl létrehozva: ") + path);
            return key;
        }
        // The open failed. If the file exists now, another process made it first, and its key is
        // checked and read below so both use the same one; otherwise it could not be created.
        if (::stat(native.constData(), &st) != 0)
            throw Exception(KeyError(path, QStringLiteral("nem hozható létre")));
    }
    if (!S_ISREG(st.st_mode))
        throw Exception(KeyError(path, QStringLiteral("nem közönséges fájl")));
    // Any right for group or others is refused: 0600 and 0400 pass, 0640 does not.
    if ((st.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        throw Exception(KeyError(path, QStringLiteral("mások is olvashatják, a jogosultsága legyen 0600")));
    return ReadKeyBytes(path);
}

// The provisioned key, or empty when its file is missing.
QByteArray ReadSystemKey()
{
    const QString path = SystemKeyFilePath();
    struct stat st {};
    // Only a file that cannot be found gives the empty result. One that exists but fails a check
    // throws, so a bad system key never leads silently to the user key.
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return QByteArray();
    if (!S_ISREG(st.st_mode))
        throw Exception(KeyError(path, QStringLiteral("nem közönséges fájl")));
    if (st.st_uid != 0 && st.st_uid != ::geteuid())
        throw Exception(KeyError(path, QStringLiteral("nem a rendszergazda vagy a futtató felhasználó tulajdona")));
    // Group read is allowed here, unlike for the user key: 0640 passes, 0660 fails on group write
    // and 0644 on read by others.
    if ((st.st_mode & (S_IWGRP | S_IWOTH | S_IRWXO)) != 0)
        throw Exception(KeyError(path, QStringLiteral("a csoport vagy mások is írhatják, illetve bárki olvashatja; "
                                                      "a jogosultsága legyen 0640 vagy 0600")));
    return ReadKeyBytes(path);
}

// Frees the cipher context on every way out, including the throws.
struct TCtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using TCtx = std::unique_ptr<EVP_CIPHER_CTX, TCtxFree>;

}  // namespace

QString SystemKeyFilePath()
{
    return TervixNaplo::ProgramIniErtek(QStringLiteral("MailSystemKeyFile"), QStringLiteral("/etc/tervix/mail.key"))
        .trimmed();
}

QString KeyFilePath()
{
    // A configured path wins; the default lies in the user's own configuration directory.
    const QString configured = TervixNaplo::ProgramIniErtek(QStringLiteral("MailKeyFile"), QString()).trimmed();
    if (!configured.isEmpty())
        return configured;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/tervix/mail.key");
}

bool IsProtected(const QString& Stored)
{
    return Stored.startsWith(CPrefix);
}

QString ProtectSecret(const QString& Plain, TScope Scope)
{
    // An empty password stays empty and needs no key, so no key file is created for it.
    if (Plain.isEmpty())
        return QString();
    QByteArray key = ReadSystemKey();
    // Tested before the user key is touched, so a refused company-wide save does not create one.
    if (key.isEmpty() && Scope == TScope::Company)
        throw Exception(QStringLiteral("A cégszintű levélküldési jelszó nem menthető: hiányzik a rendszergazda által "
                                       "telepített kulcsfájl (%1), a saját kulcs más munkaállomáson nem olvasható.")
                            .arg(SystemKeyFilePath()));
    if (key.isEmpty())
        key = ReadUserKey(true);
    const QByteArray plain = Plain.toUtf8();
    // A fresh nonce for each call: GCM must never repeat one under the same key. The same password
    // therefore gives a different stored value each time.
    QByteArray nonce(CNonceLen, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(nonce.data()), CNonceLen) != 1)
        throw Exception(QStringLiteral("A jelszó védelme nem sikerült: nincs véletlenszám."));
    TCtx ctx(EVP_CIPHER_CTX_new());
    QByteArray out(plain.size() + 16, '\0');
    int len = 0, fin = 0;
    QByteArray tag(CTagLen, '\0');
    // The order matters: cipher, then nonce length, then key and nonce. The tag can be fetched
    // only after the final step.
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
    // An 8-letter ASCII password gives 12 + 8 + 16 = 36 bytes, 48 Base64 characters and 53 with
    // the prefix.
    return CPrefix + QString::fromLatin1((nonce + out + tag).toBase64());
}

namespace {

// The plain text under one key, or nothing when the key does not fit.
std::optional<QString> Decrypt(const QByteArray& key, const QByteArray& raw)
{
    // The caller guarantees at least 28 bytes, so the middle part cannot have a negative length;
    // at exactly 28 it is empty.
    const QByteArray nonce = raw.left(CNonceLen);
    const QByteArray tag = raw.right(CTagLen);
    const QByteArray ct = raw.mid(CNonceLen, raw.size() - CNonceLen - CTagLen);
    TCtx ctx(EVP_CIPHER_CTX_new());
    QByteArray out(ct.size() + 16, '\0');
    int len = 0, fin = 0;
    // The final step compares the tag, so a wrong key and a damaged value both end as nullopt. No
    // text is returned before that check has passed.
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, CNonceLen, nullptr) != 1
        || EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, reinterpret_cast<const unsigned char*>(key.constData()),
                              reinterpret_cast<const unsigned char*>(nonce.constData())) != 1
        || EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &len,
                             reinterpret_cast<const unsigned char*>(ct.constData()), int(ct.size())) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, CTagLen, const_cast<char*>(tag.constData())) != 1
        || EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + len, &fin) != 1)
        return std::nullopt;
    out.truncate(len + fin);
    return QString::fromUtf8(out);
}

}  // namespace

QString UnprotectSecret(const QString& Stored, const QString& Setting)
{
    // Only adds a log warning for a plain-text value; the result is the same as from the overload
    // below.
    if (!IsProtected(Stored) && !Stored.trimmed().isEmpty()) {
        static QMutex lock;
        static QSet<QString> warned;
        bool first = false;
        {
            // The lock covers just the set of names, so each setting is reported once per run and
            // the logging happens outside it.
            const QMutexLocker l(&lock);
            first = !warned.contains(Setting);
            warned.insert(Setting);
        }
        if (first)
            TervixNaplo::Naploz(QStringLiteral("Figyelmeztetés: a(z) %1 beállítás értéke nyílt szövegként van tárolva; "
                                               "védett (ENC1:) formában tárolandó (scripts/tvx-protect-secret).")
                                    .arg(Setting));
    }
    return UnprotectSecret(Stored);
}

QString UnprotectSecret(const QString& Stored)
{
    if (!IsProtected(Stored))
        return Stored;
    // The decoder skips characters that are not Base64, so damage shows up in the length test or
    // in the tag check.
    const QByteArray raw = QByteArray::fromBase64(Stored.mid(CPrefix.size()).toLatin1());
    const QString bad = QStringLiteral("A tárolt jelszó nem olvasható vissza (más telepítés kulcsa vagy sérült érték).");
    if (raw.size() < CNonceLen + CTagLen)
        throw Exception(bad);
    // The provisioned key first; a value saved earlier under the user's own key still reads.
    const QByteArray system = ReadSystemKey();
    if (!system.isEmpty()) {
        if (const auto plain = Decrypt(system, raw))
            return *plain;
        // Without a user key file there is nothing left to try; this reports an unreadable
        // password instead of a missing key file.
        if (!QFile::exists(KeyFilePath()))
            throw Exception(bad);
    }
    // False, because a newly made key could not open an existing value.
    if (const auto plain = Decrypt(ReadUserKey(false), raw))
        return *plain;
    throw Exception(bad);
}

}  // namespace MailSecret
