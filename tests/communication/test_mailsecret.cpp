// The protection of stored mail passwords: the key file of the
// installation, round trips, older plaintext values, and the refusals.

#include "framework/mailsecret.h"
#include "framework/tervixnaplo.h"

#include "tests/communication/mailservers.h"

#include "tests/support/envscope.h"
#include "tests/support/raised.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace test_mailsecret {

namespace {

// Runs the password protection against key files in a temporary directory, so the real keys of the
// machine are not used. There are two places for a key: a private one under the user's
// configuration directory, reached through the environment variable, and a provisioned one whose
// path comes from the program's ini. Both are missing when a test begins; the private one appears
// through ProtectSecret(), the other through Provision().
class MailSecretTest : public ::testing::Test {
protected:
    // Must stay the first member: the initialisers of FXdg and FIni use its path, and members are
    // built in the order of declaration. Destruction runs the other way round, so the directory
    // goes last.
    QTemporaryDir FDir;
    tvxtest::TEnvScope FXdg{"XDG_CONFIG_HOME", FDir.path()};
    QString KeyFile() const { return FDir.path() + QStringLiteral("/tervix/mail.key"); }
    QString SystemKeyFile() const { return FDir.path() + QStringLiteral("/etc/mail.key"); }
    mailtest::TProgramIni FIni{SystemKeyFile()};
    // A provisioned key of the given mode (and owner, when set).
    void Provision(mode_t mode, const QByteArray& key = QByteArray(32, 'k')) const
    {
        QDir().mkpath(QFileInfo(SystemKeyFile()).absolutePath());
        QFile f(SystemKeyFile());
        // Truncating lets one test provision several times. A fatal assertion returns from the
        // function it stands in, which is why this helper returns void.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(key);
        f.close();
        // Set by chmod() after writing, because the mode given at creation would be cut down by
        // the umask of the process.
        ASSERT_EQ(::chmod(QFile::encodeName(SystemKeyFile()).constData(), mode), 0);
    }
};

TEST_F(MailSecretTest, RoundTripWithAKeyFileOnlyItsOwnerCanRead)
{
    EXPECT_EQ(MailSecret::KeyFilePath(), KeyFile());
    // Nothing has been protected yet; the first ProtectSecret() below creates the file that is
    // examined further down.
    ASSERT_FALSE(QFile::exists(KeyFile()));
    // Accented letters, a separator, both kinds of quote and a percent sign have to survive the
    // round trip.
    const QString plain = QStringLiteral("Jelszó;ő,ű\"'%");
    const QString a = MailSecret::ProtectSecret(plain);
    const QString b = MailSecret::ProtectSecret(plain);
    EXPECT_TRUE(MailSecret::IsProtected(a));
    EXPECT_FALSE(a.contains(QStringLiteral("Jelsz")));
    EXPECT_NE(a, b) << "the same password must not give the same stored text";
    // Both texts open with the same key although they differ, so whatever makes them differ
    // travels inside the stored text.
    EXPECT_EQ(MailSecret::UnprotectSecret(a), plain);
    EXPECT_EQ(MailSecret::UnprotectSecret(b), plain);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(KeyFile()).constData(), &st), 0);
    // The mask drops the file type bits and leaves the permissions; 0600 is read and write for the
    // owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(QFileInfo(KeyFile()).size(), 32);
    // Older rows in plain text are read as they are; empty stays empty.
    EXPECT_EQ(MailSecret::UnprotectSecret(QStringLiteral("regi-jelszo")), QStringLiteral("regi-jelszo"));
    // An empty password is not turned into a protected text, so an unset one can still be
    // recognised as unset.
    EXPECT_EQ(MailSecret::ProtectSecret(QString()), QString());
}

// A setting kept in the clear still works and is named once in the log,
// never with its value; a protected one and an empty one log nothing.
TEST_F(MailSecretTest, AValueInTheClearIsAcceptedAndItsSettingNamedOnce)
{
    // Log lines go to memory from here on, where the test can read them back; the mode is switched
    // off again below.
    TervixNaplo::NaploPufferbeIs(true, true);
    EXPECT_EQ(MailSecret::UnprotectSecret(QStringLiteral("NyiltJelszo"), QStringLiteral("EDI.Editel.pass")),
              QStringLiteral("NyiltJelszo"));
    // The same setting a second time: the value is returned as before, but the count of 1 below
    // allows no second line.
    EXPECT_EQ(MailSecret::UnprotectSecret(QStringLiteral("NyiltJelszo"), QStringLiteral("EDI.Editel.pass")),
              QStringLiteral("NyiltJelszo"));
    // A different setting gets its own line, so the log remembers names and not merely that it has
    // warned once.
    EXPECT_EQ(MailSecret::UnprotectSecret(QStringLiteral("Masik"), QStringLiteral("JGNAV_USERPASS")), QStringLiteral("Masik"));
    const QString vedett = MailSecret::ProtectSecret(QStringLiteral("Vedett"));
    EXPECT_EQ(MailSecret::UnprotectSecret(vedett, QStringLiteral("ifs/http_jelszo")), QStringLiteral("Vedett"));
    EXPECT_EQ(MailSecret::UnprotectSecret(QString(), QStringLiteral("Novitax.WebTax.Authorization")), QString());
    // Taken before the buffering is turned off in the next line.
    const QString naplo = TervixNaplo::NaploMemoriaLista().join(u'\n');
    TervixNaplo::NaploPufferbeIs(false, true);
    EXPECT_EQ(naplo.count(QStringLiteral("EDI.Editel.pass beállítás értéke nyílt szövegként")), 1);
    EXPECT_EQ(naplo.count(QStringLiteral("JGNAV_USERPASS beállítás értéke nyílt szövegként")), 1);
    EXPECT_FALSE(naplo.contains(QStringLiteral("ifs/http_jelszo")));
    EXPECT_FALSE(naplo.contains(QStringLiteral("Novitax")));
    EXPECT_FALSE(naplo.contains(QStringLiteral("NyiltJelszo")));
    EXPECT_FALSE(naplo.contains(QStringLiteral("Masik")));
}

TEST_F(MailSecretTest, ProtectedFormFitsThePasswordColumns)
{
    // The stored form is longer than the password: 116 plain letters have to fit into 200
    // characters, and an everyday password into 100. A change of the format that adds length shows
    // up here.
    EXPECT_LE(MailSecret::ProtectSecret(QString(116, u'x')).size(), 200);
    EXPECT_LE(MailSecret::ProtectSecret(QStringLiteral("átlagos jelszó 20")).size(), 100);
}

TEST_F(MailSecretTest, UnreadableValuesRaiseWithoutTheirContent)
{
    // Protected first, with the key file in good order. The cases then spoil one thing each and
    // run in sequence: the file whose permissions the second case loosens is deleted by the third,
    // and the key the third creates is deleted by the fourth.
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
             // Protecting any value while the file is missing creates a new key. File and
             // permissions are then in order, and the key itself is the sole difference.
             MailSecret::ProtectSecret(QStringLiteral("uj kulcs"));
         },
         stored},
        {"no key file", [this] { QFile::remove(KeyFile()); }, stored},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Prepare();
        const auto message = tvxtest::RaisedMessage([&] { MailSecret::UnprotectSecret(c.Value); });
        // Checked with ASSERT because the lines below dereference the optional.
        ASSERT_TRUE(message.has_value());
        EXPECT_FALSE(message->contains(QStringLiteral("TitkosErtek")));
        // The stored text must stay out of the message too, not just the password.
        EXPECT_FALSE(message->contains(stored));
    }
}

TEST_F(MailSecretTest, ProvisionedKeyServesEveryWorkstationAndTheCompanyOptions)
{
    EXPECT_EQ(MailSecret::SystemKeyFilePath(), SystemKeyFile());
    // Without it a company-wide password is refused; a user's own one takes the private key.
    const auto refused = tvxtest::RaisedMessage(
        [] { MailSecret::ProtectSecret(QStringLiteral("ceg"), MailSecret::TScope::Company); });
    ASSERT_TRUE(refused.has_value());
    // The refusal names the expected path, so the reader knows which file has to be provided.
    EXPECT_TRUE(refused->contains(SystemKeyFile())) << refused->toStdString();
    // Made while the private key is the only one; it is read again after the provisioned key has
    // arrived.
    const QString own = MailSecret::ProtectSecret(QStringLiteral("sajat"));
    ASSERT_TRUE(QFile::exists(KeyFile()));

    Provision(0640);
    const QString company = MailSecret::ProtectSecret(QStringLiteral("céges jelszó"), MailSecret::TScope::Company);
    EXPECT_EQ(MailSecret::UnprotectSecret(company), QStringLiteral("céges jelszó"));
    EXPECT_EQ(MailSecret::UnprotectSecret(own), QStringLiteral("sajat")) << "a value of the private key still reads";
    // Another workstation: no private key of its own, the same provisioned file.
    QFile::remove(KeyFile());
    EXPECT_EQ(MailSecret::UnprotectSecret(company), QStringLiteral("céges jelszó"));
    // Reading with the provisioned key must not create a private one on the way.
    EXPECT_FALSE(QFile::exists(KeyFile()));
    const QString user = MailSecret::ProtectSecret(QStringLiteral("felhasznalo"));
    EXPECT_FALSE(QFile::exists(KeyFile())) << "the provisioned key serves the users' rows too";
    EXPECT_EQ(MailSecret::UnprotectSecret(user), QStringLiteral("felhasznalo"));
}

TEST_F(MailSecretTest, ProvisionedKeyPermissionsAreChecked)
{
    // In these cases a mode is refused when it lets the group write (0020) or others read (0004)
    // or write (0002). So 0640 passes, while 0660 and 0644 do not.
    struct TCase {
        const char* Name;
        mode_t Mode;
        bool Usable;
    } cases[] = {
        {"owner only", 0600, true},          {"group may read", 0640, true},
        {"owner read only", 0440, true},     {"group may write", 0660, false},
        {"world-readable", 0644, false},     {"others may write", 0602, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Provision(c.Mode);
        const auto message = tvxtest::RaisedMessage(
            [] { MailSecret::ProtectSecret(QStringLiteral("x"), MailSecret::TScope::Company); });
        EXPECT_EQ(!message.has_value(), c.Usable) << message.value_or(QString()).toStdString();
        if (message) {
            EXPECT_TRUE(message->contains(SystemKeyFile()));
        }
    }
    // One byte short of the 32 a key has, with a mode that is accepted above, so the length alone
    // causes the refusal. The default scope is refused as well: a bad provisioned key does not
    // lead back to the private one.
    Provision(0640, QByteArray(31, 'k'));
    EXPECT_TRUE(tvxtest::RaisedMessage([] { MailSecret::ProtectSecret(QStringLiteral("x")); }).has_value());
    // Owned by someone else (neither root nor the running user).
    Provision(0640);
    // Giving a file to another user needs root, so the ownership check runs only then.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(QFile::encodeName(SystemKeyFile()).constData(), 4321, 4321), 0);
        const auto message = tvxtest::RaisedMessage([] { MailSecret::ProtectSecret(QStringLiteral("x")); });
        ASSERT_TRUE(message.has_value());
        // The word for the owner must appear, which shows that the refusal comes from the
        // ownership and not from the mode or the length.
        EXPECT_TRUE(message->contains(QStringLiteral("tulajdona"))) << message->toStdString();
    }
}

}  // namespace

}  // namespace test_mailsecret
