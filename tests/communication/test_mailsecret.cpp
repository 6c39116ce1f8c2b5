// The protection of stored mail passwords: the key file of the
// installation, round trips, older plaintext values, and the refusals.

#include "communication/mail/mailsecret.h"

#include "tests/support/envscope.h"
#include "tests/support/raised.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

class MailSecretTest : public ::testing::Test {
protected:
    QTemporaryDir FDir;
    tvxtest::TEnvScope FXdg{"XDG_CONFIG_HOME", FDir.path()};
    QString KeyFile() const { return FDir.path() + QStringLiteral("/tervix/mail.key"); }
};

TEST_F(MailSecretTest, RoundTripWithAKeyFileOnlyItsOwnerCanRead)
{
    EXPECT_EQ(MailSecret::KeyFilePath(), KeyFile());
    ASSERT_FALSE(QFile::exists(KeyFile()));
    const QString plain = QStringLiteral("Jelszó;ő,ű\"'%");
    const QString a = MailSecret::ProtectSecret(plain);
    const QString b = MailSecret::ProtectSecret(plain);
    EXPECT_TRUE(MailSecret::IsProtected(a));
    EXPECT_FALSE(a.contains(QStringLiteral("Jelsz")));
    EXPECT_NE(a, b) << "the same password must not give the same stored text";
    EXPECT_EQ(MailSecret::UnprotectSecret(a), plain);
    EXPECT_EQ(MailSecret::UnprotectSecret(b), plain);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(KeyFile()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(QFileInfo(KeyFile()).size(), 32);
    // Older rows in plain text are read as they are; empty stays empty.
    EXPECT_EQ(MailSecret::UnprotectSecret(QStringLiteral("regi-jelszo")), QStringLiteral("regi-jelszo"));
    EXPECT_EQ(MailSecret::ProtectSecret(QString()), QString());
}

TEST_F(MailSecretTest, ProtectedFormFitsThePasswordColumns)
{
    EXPECT_LE(MailSecret::ProtectSecret(QString(116, u'x')).size(), 200);
    EXPECT_LE(MailSecret::ProtectSecret(QStringLiteral("átlagos jelszó 20")).size(), 100);
}

TEST_F(MailSecretTest, UnreadableValuesRaiseWithoutTheirContent)
{
    const QString stored = MailSecret::ProtectSecret(QStringLiteral("TitkosErtek"));
    struct TCase {
        const char* Name;
        std::function<void()> Prepare;
        QString Value;
    } cases[] = {
        {"damaged text", [] {}, QString(stored).replace(10, 4, QStringLiteral("AAAA"))},
        {"key file readable by others", [this] { QFile(KeyFile()).setPermissions(QFile::ReadOwner | QFile::ReadOther); },
         stored},
        {"another installation's key", [this] {
             QFile::remove(KeyFile());
             MailSecret::ProtectSecret(QStringLiteral("uj kulcs"));
         },
         stored},
        {"no key file", [this] { QFile::remove(KeyFile()); }, stored},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Prepare();
        const auto message = tvxtest::RaisedMessage([&] { MailSecret::UnprotectSecret(c.Value); });
        ASSERT_TRUE(message.has_value());
        EXPECT_FALSE(message->contains(QStringLiteral("TitkosErtek")));
        EXPECT_FALSE(message->contains(stored));
    }
}

}  // namespace
