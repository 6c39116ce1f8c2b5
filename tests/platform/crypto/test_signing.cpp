#include "platform/crypto/signing.h"

#include "platform/core/exceptions.h"
#include "platform/crypto/digests.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace test_signing {

namespace {

class SigningTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FKey = Path(QStringLiteral("keys/private.pem"));
        FPub = Path(QStringLiteral("keys/public.pem"));
        ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("keys"))));
        signing::GenerateKeyPair(FKey, FPub);
        FFile = Path(QStringLiteral("TervixVendor 4.0.1234.zip"));
        Write(FFile, QByteArray(5 * 1024 * 1024 + 3, 'b') + "end");
    }

    QString Path(const QString& relative) const { return FDir.filePath(relative); }

    static void Write(const QString& path, const QByteArray& data)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }

    static QByteArray Read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static int Openssl(const QStringList& args)
    {
        QProcess p;
        p.start(QStringLiteral("openssl"), args);
        p.waitForFinished(60000);
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

    QTemporaryDir FDir;
    QString FKey, FPub, FFile;
    // Module, version text, customer code.
    const QStringList FFields{QStringLiteral("suVendor"), QStringLiteral("4.0.1234 (béta)"), QStringLiteral("0")};
};

TEST_F(SigningTest, SignedFileVerifiesAndKeysAreStoredSafely)
{
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(FKey).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_TRUE(Read(FKey).startsWith("-----BEGIN PRIVATE KEY-----"));
    EXPECT_TRUE(Read(FPub).startsWith("-----BEGIN PUBLIC KEY-----"));

    const QString signature = signing::SignFile(FFile, FFields, Read(FKey));
    EXPECT_EQ(QByteArray::fromBase64(signature.toLatin1()).size(), 64);
    QString error = QStringLiteral("left over");
    EXPECT_TRUE(signing::VerifyFileSignature(FFile, FFields, signature, Read(FPub), &error));
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();

    // An existing key pair is never overwritten.
    const QByteArray key = Read(FKey);
    EXPECT_THROW(signing::GenerateKeyPair(FKey, Path(QStringLiteral("keys/other.pem"))), Exception);
    EXPECT_THROW(signing::GenerateKeyPair(Path(QStringLiteral("keys/other.pem")), FPub), Exception);
    EXPECT_EQ(Read(FKey), key);
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("keys/other.pem"))));
}

TEST_F(SigningTest, AnythingButTheRightSignatureOfTheRightFileFails)
{
    const QString signature = signing::SignFile(FFile, FFields, Read(FKey));
    const QString tampered = Path(QStringLiteral("tampered.zip"));
    QByteArray data = Read(FFile);
    data[1000] = 'c';
    Write(tampered, data);
    const QString longer = Path(QStringLiteral("longer.zip"));
    Write(longer, Read(FFile) + "x");
    signing::GenerateKeyPair(Path(QStringLiteral("keys/other.pem")), Path(QStringLiteral("keys/other.pub")));
    const QString otherSignature = signing::SignFile(FFile, FFields, Read(Path(QStringLiteral("keys/other.pem"))));
    QByteArray flipped = QByteArray::fromBase64(signature.toLatin1());
    flipped[10] = char(flipped[10] ^ 1);
    QProcess::execute(QStringLiteral("openssl"), {QStringLiteral("genpkey"), QStringLiteral("-algorithm"),
                                                  QStringLiteral("RSA"), QStringLiteral("-out"),
                                                  Path(QStringLiteral("keys/rsa.pem")), QStringLiteral("-quiet")});
    QProcess::execute(QStringLiteral("openssl"), {QStringLiteral("pkey"), QStringLiteral("-in"),
                                                  Path(QStringLiteral("keys/rsa.pem")), QStringLiteral("-pubout"),
                                                  QStringLiteral("-out"), Path(QStringLiteral("keys/rsa.pub"))});
    ASSERT_TRUE(Read(Path(QStringLiteral("keys/rsa.pub"))).startsWith("-----BEGIN PUBLIC KEY-----"));

    struct TCase {
        const char* what;
        QString file;
        QStringList fields;
        QString signature;
        QByteArray publicKey;
    };
    const auto with = [this](int i, const QString& value) {
        QStringList f = FFields;
        f[i] = value;
        return f;
    };
    const TCase cases[] = {
        {"changed byte", tampered, FFields, signature, Read(FPub)},
        {"appended byte", longer, FFields, signature, Read(FPub)},
        {"other key's signature", FFile, FFields, otherSignature, Read(FPub)},
        {"other public key", FFile, FFields, signature, Read(Path(QStringLiteral("keys/other.pub")))},
        {"flipped bit", FFile, FFields, QString::fromLatin1(flipped.toBase64()), Read(FPub)},
        {"missing signature", FFile, FFields, QString(), Read(FPub)},
        {"blank signature", FFile, FFields, QStringLiteral("  \n"), Read(FPub)},
        {"not Base64", FFile, FFields, QStringLiteral("@@@not base64@@@"), Read(FPub)},
        {"short signature", FFile, FFields, QString::fromLatin1(QByteArray(32, 's').toBase64()), Read(FPub)},
        {"missing file", Path(QStringLiteral("missing.zip")), FFields, signature, Read(FPub)},
        {"garbage key", FFile, FFields, signature, QByteArray("-----BEGIN PUBLIC KEY-----\nxx\n")},
        {"RSA key", FFile, FFields, signature, Read(Path(QStringLiteral("keys/rsa.pub")))},
        {"no key", FFile, FFields, signature, QByteArray()},
        {"other module", FFile, with(0, QStringLiteral("suTervixPRO")), signature, Read(FPub)},
        {"other version", FFile, with(1, QStringLiteral("4.0.9999 (béta)")), signature, Read(FPub)},
        {"other customer", FFile, with(2, QStringLiteral("7")), signature, Read(FPub)},
        {"a field with a line break", FFile, with(1, QStringLiteral("4.0.1234\n(béta)")), signature, Read(FPub)},
        {"fields run together", FFile, {QStringLiteral("suVendor\n4.0.1234 (béta)"), QStringLiteral("0")}, signature,
         Read(FPub)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        QString error;
        bool verified = true;
        EXPECT_NO_THROW(verified = signing::VerifyFileSignature(c.file, c.fields, c.signature, c.publicKey, &error));
        EXPECT_FALSE(verified);
        EXPECT_FALSE(error.isEmpty());
        EXPECT_NO_THROW(verified = signing::VerifyFileSignature(c.file, c.fields, c.signature, c.publicKey));
        EXPECT_FALSE(verified);
    }
    EXPECT_THROW(signing::SignFile(FFile, FFields, Read(FPub)), Exception);
    EXPECT_THROW(signing::SignFile(FFile, FFields, Read(Path(QStringLiteral("keys/rsa.pem")))), Exception);
    EXPECT_THROW(signing::SignFile(Path(QStringLiteral("missing.zip")), FFields, Read(FKey)), Exception);
    EXPECT_THROW(signing::SignFile(FFile, {QStringLiteral("a\rb")}, Read(FKey)), Exception);
}

TEST_F(SigningTest, SignaturesAgreeWithTheOpensslTool)
{
    // The signed message: the prefix, each field and a line break, the
    // SHA-512 digest of the file.
    const QByteArray message = signing::FileSignatureMessage(FFile, FFields);
    EXPECT_EQ(message, QByteArray("TVXSIG2\nsuVendor\n4.0.1234 (b\xC3\xA9ta)\n0\n") + digests::FileSha512(FFile));
    const QString messageFile = Path(QStringLiteral("message.bin"));
    Write(messageFile, message);

    // Signed by the tool, checked here.
    const QString toolSignature = Path(QStringLiteral("tool.sig"));
    ASSERT_EQ(Openssl({QStringLiteral("pkeyutl"), QStringLiteral("-sign"), QStringLiteral("-rawin"),
                       QStringLiteral("-inkey"), FKey, QStringLiteral("-in"), messageFile, QStringLiteral("-out"),
                       toolSignature}),
              0);
    EXPECT_TRUE(signing::VerifyFileSignature(FFile, FFields, QString::fromLatin1(Read(toolSignature).toBase64()), Read(FPub)));

    // Signed here, checked by the tool.
    const QString ownSignature = Path(QStringLiteral("own.sig"));
    const QByteArray own = QByteArray::fromBase64(signing::SignFile(FFile, FFields, Read(FKey)).toLatin1());
    Write(ownSignature, own);
    EXPECT_EQ(own, Read(toolSignature)) << "Ed25519 signatures are deterministic";
    EXPECT_EQ(Openssl({QStringLiteral("pkeyutl"), QStringLiteral("-verify"), QStringLiteral("-rawin"),
                       QStringLiteral("-pubin"), QStringLiteral("-inkey"), FPub, QStringLiteral("-in"), messageFile,
                       QStringLiteral("-sigfile"), ownSignature}),
              0);
}

}  // namespace

}  // namespace test_signing
