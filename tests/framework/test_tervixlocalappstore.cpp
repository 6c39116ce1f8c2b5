// locals.ini in temporary XDG folders: created on first use, values round-trip
// through the real file, the all-users place is a file of its own.

#include "framework/tervixlocalappstore.h"

#include "platform/core/exceptions.h"
#include "platform/core/inifile.h"
#include "tests/support/raised.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace test_tervixlocalappstore {

using tvxtest::RaisedMessage;

using namespace TervixLocalAppStore;

namespace {

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray FileBytes(const QString& name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Points the two XDG variables into a temporary folder of the test's own. This has to happen
// before a store is made, as the store works out its paths from them.
class LocalAppStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        Save("XDG_CONFIG_HOME", FDir.path() + QStringLiteral("/user"));
        // A list of folders separated by colons. The all-users file is expected under the first of
        // them.
        Save("XDG_CONFIG_DIRS", FDir.path() + QStringLiteral("/all:/etc/xdg"));
    }
    void TearDown() override
    {
        for (const auto& [name, old] : FSaved) {
            if (old.isNull())
                qunsetenv(name);
            else
                qputenv(name, old);
        }
    }
    void Save(const char* name, const QString& value)
    {
        // A null array records that the variable was not set, which is different from one set to
        // an empty text.
        FSaved.push_back({name, qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray()});
        qputenv(name, value.toLocal8Bit());
    }
    QString Path(const QString& p) const { return FDir.path() + u'/' + p; }

    QTemporaryDir FDir;
    std::vector<std::pair<const char*, QByteArray>> FSaved;
};

}  // namespace

TEST_F(LocalAppStoreTest, FirstUseCreatesTheFolderAndAnEmptySettingsFile)
{
    // Just the outer folder is made here; Tervix4 and locals.ini below it have to come from the
    // store.
    ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("user"))));
    TTervixLocalAppStore store;
    EXPECT_EQ(store.IniFilePlace(), tsifp_LocalApplication);
    EXPECT_EQ(store.LocalAppPath(), Path(QStringLiteral("user")));
    EXPECT_EQ(store.Tervix4Path(), Path(QStringLiteral("user/Tervix4")));
    EXPECT_EQ(store.IniFileName(), Path(QStringLiteral("user/Tervix4/locals.ini")));
    // The file is on the disk as soon as the store exists, without a call of UpdateFile.
    EXPECT_EQ(FileBytes(store.IniFileName()), QByteArray("[tervix]\r\n"));
    EXPECT_TRUE(store.LocalIni()->SectionExists(QStringLiteral("tervix")));
}

TEST_F(LocalAppStoreTest, ValuesRoundTripThroughTheFile)
{
    {
        TTervixLocalAppStore store;
        // The user folder was not made beforehand in this test, so the store has to create the
        // whole path.
        store.LocalIni()->WriteInteger(QStringLiteral("TfrmPartner_kovacs"), QStringLiteral("Left"), 120);
        store.LocalIni()->WriteString(QStringLiteral("tervix"), QStringLiteral("Utolsó felhasználó"),
                                      QStringLiteral("Kovács Ádám"));
        store.LocalIni()->UpdateFile();
        // The raw bytes are read, not a TIniFile, so the check covers the format of the file:
        // UTF-8 text and CR LF line ends.
        const QString text = QString::fromUtf8(FileBytes(store.IniFileName()));
        EXPECT_TRUE(text.contains(QStringLiteral("[TfrmPartner_kovacs]\r\nLeft=120\r\n"))) << text.toStdString();
        // Written after UpdateFile, so this value depends on the store saving when it is freed.
        store.LocalIni()->WriteBool(QStringLiteral("Skin"), QStringLiteral("Enabled"), true);
    }   // freeing the store writes the rest
    // A second store has nothing but the file to read from.
    TTervixLocalAppStore again;
    EXPECT_EQ(again.LocalIni()->ReadInteger(QStringLiteral("TfrmPartner_kovacs"), QStringLiteral("Left"), 0), 120);
    EXPECT_EQ(again.LocalIni()->ReadString(QStringLiteral("tervix"), QStringLiteral("Utolsó felhasználó"), QString()),
              QStringLiteral("Kovács Ádám"));
    EXPECT_TRUE(again.LocalIni()->ReadBool(QStringLiteral("Skin"), QStringLiteral("Enabled"), false));
}

TEST_F(LocalAppStoreTest, AllUsersPlaceIsASeparateFile)
{
    ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("all"))));
    TTervixLocalAppStore store;
    store.LocalIni()->WriteString(QStringLiteral("tervix"), QStringLiteral("Sajat"), QStringLiteral("1"));
    // The place decides which file LocalIni works on, so the tests ask for LocalIni again after
    // the switch.
    store.SetIniFilePlace(tsifp_AllUsersApplication);
    EXPECT_EQ(store.IniFileName(), Path(QStringLiteral("all/Tervix4/locals.ini")));
    // The default comes back, as the value written a moment ago belongs to the user's file.
    EXPECT_EQ(store.LocalIni()->ReadString(QStringLiteral("tervix"), QStringLiteral("Sajat"), QStringLiteral("-")),
              QStringLiteral("-"));
    store.LocalIni()->WriteString(QStringLiteral("tervix"), QStringLiteral("Kozos"), QStringLiteral("2"));
    store.SetIniFilePlace(tsifp_LocalApplication);

    EXPECT_EQ(store.IniFileName(), Path(QStringLiteral("user/Tervix4/locals.ini")));
    EXPECT_EQ(store.LocalIni()->ReadString(QStringLiteral("tervix"), QStringLiteral("Sajat"), QString()),
              QStringLiteral("1"));
    EXPECT_EQ(store.LocalIni()->ReadString(QStringLiteral("tervix"), QStringLiteral("Kozos"), QStringLiteral("-")),
              QStringLiteral("-"));
    // UpdateFile was not called and the store still lives, yet both values are in their files: a
    // change of place does not lose what was written before it.
    EXPECT_TRUE(FileBytes(Path(QStringLiteral("all/Tervix4/locals.ini"))).contains("Kozos=2\r\n"));
    EXPECT_TRUE(FileBytes(Path(QStringLiteral("user/Tervix4/locals.ini"))).contains("Sajat=1\r\n"));
}

TEST_F(LocalAppStoreTest, UnusableFolderRaisesInPathsButNotInTheStore)
{
    // An ordinary file where a folder is needed makes the creation of anything below it fail.
    QFile blocker(Path(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Save("XDG_CONFIG_DIRS", Path(QStringLiteral("blocker")));

    QString special, app;
    const auto message = RaisedMessage([&] { GetLocalAppPaths(tsifp_AllUsersApplication, special, app); });
    ASSERT_TRUE(message) << "no exception";
    EXPECT_TRUE(message->startsWith(QStringLiteral("Hibakód: "))) << message->toStdString();
    // The base folder is filled in although the call raised.
    EXPECT_EQ(special, Path(QStringLiteral("blocker")));

    // The failure of one place does not affect the other.
    GetLocalAppPaths(tsifp_LocalApplication, special, app);
    EXPECT_EQ(special, Path(QStringLiteral("user")));
    EXPECT_EQ(app, Path(QStringLiteral("user/Tervix4")));

    TTervixLocalAppStore store;
    // The store takes the same failure without raising. Its settings object can still be asked,
    // and it answers with the default, "alap".
    EXPECT_NO_THROW(store.SetIniFilePlace(tsifp_AllUsersApplication));
    EXPECT_EQ(store.LocalIni()->ReadString(QStringLiteral("tervix"), QStringLiteral("X"), QStringLiteral("alap")),
              QStringLiteral("alap"));
    EXPECT_NO_THROW(store.SetIniFilePlace(tsifp_LocalApplication));
}

TEST_F(LocalAppStoreTest, GlobalStoreIsCreatedOnce)
{
    TTervixLocalAppStore* store = GlobalLocalAppStore();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(GlobalLocalAppStore(), store);
    // The path is taken from the store and not from Path(), since the global store may have been
    // made earlier in the run for other folders.
    EXPECT_TRUE(QFile::exists(store->IniFileName()));
}

}  // namespace test_tervixlocalappstore
