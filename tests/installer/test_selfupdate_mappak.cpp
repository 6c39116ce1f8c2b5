// The engine's folders and the local-update decision, seen from programs of
// the names and command lines they are meant for.
#include "installertest.h"

#include "installer/tervixfrissitesbeallitasok.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace test_selfupdate_mappak {

using installertest::RunHelperAs;
using installertest::THelperRun;

TEST(SelfUpdateMappak, FoldersOfTheProgramTheReplacedProgramAndTheStandaloneUpdater)
{
    QTemporaryDir dir;
    const QString d = dir.path() + QLatin1Char('/');
    QDir().mkpath(d + QStringLiteral("cel"));

    struct Case {
        const char* name;
        QString program;
        QStringList args;
        QString upd, bak, ver;
    };
    const QString hiba = QStringLiteral("hiba:Hibás alkalmazás paraméter!");
    const Case cases[] = {
        {"plain program", d + "prog/TervixProba.exe", {},
         d + "prog/upd/", d + "prog/bak/", d + "prog/tervix4.ver"},
        {"replace step", d + "uj/TervixProba.exe",
         {"/updatetervix", "13", "9999", d + "cel/TervixVendor.exe"},
         d + "uj/upd/", d + "cel/bak/", d + "cel/tervix4.ver"},
        {"stand-alone updater", d + "frissito/TervixSelfUpdater.exe", {"/dest=" + d + "cel/TervixVendor.exe"},
         d + "cel/upd/", d + "cel/bak/", d + "cel/tervix4.ver"},
        {"stand-alone updater without /dest", d + "frissito2/tervixselfupdater.exe", {}, hiba, hiba, hiba},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const THelperRun r = RunHelperAs(c.program, QStringLiteral("mappak"), c.args);
        ASSERT_TRUE(r.Finished);
        EXPECT_EQ(r.Value(QStringLiteral("upd")), c.upd);
        EXPECT_EQ(r.Value(QStringLiteral("bak")), c.bak);
        EXPECT_EQ(r.Value(QStringLiteral("ver")), c.ver);
        if (!c.upd.startsWith(QLatin1String("hiba"))) {
            EXPECT_TRUE(QDir(c.upd).exists());
            EXPECT_TRUE(QDir(c.bak).exists());
        }
    }
}

TEST(SelfUpdateMappak, LocalUpdateDecision)
{
    QTemporaryDir dir;
    struct Case {
        const char* name;
        int nyomdakod;
        QStringList args;
        const char* lokalis;
    };
    const Case cases[] = {
        {"nothing", 0, {}, "0"},
        {"switch", 0, {"/LOKALIS_FRISSITES"}, "1"},
        {"251 family", 10252, {}, "1"},
        {"238 family", 240, {}, "1"},
        {"238 itself", 238, {}, "1"},
        {"other customer", 252, {}, "0"},
        {"by code, but told not to", 10238, {"/nincs_lokalis_frissites"}, "0"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString ini = dir.filePath(QStringLiteral("beallitas%1.ini").arg(n++));
        TFrissitesBeallitasok b;
        b.Nyomdakod = c.nyomdakod;
        TervixFrissitesBeallitasok::BeallitasokMentese(b, ini);
        const THelperRun r = RunHelperAs(dir.filePath(QStringLiteral("p/TervixProba.exe")), QStringLiteral("lokalis"),
                                         QStringList{QStringLiteral("/beallitasok=") + ini} + c.args);
        EXPECT_EQ(r.Value(QStringLiteral("lokalis")), QLatin1String(c.lokalis));
        EXPECT_EQ(r.Value(QStringLiteral("ujra")), QLatin1String(c.lokalis));
    }
}

TEST(FrissitesBeallitasok, ReadFromTheFileWithPathsBesideIt)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("tervixtelepito.ini"));
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[frissites]\r\nSzerver1=db1.example.hu:6432\r\nSzerver2=db2.example.hu\r\nPort=15432\r\n"
            "Tanusitvany=certs/client.crt\r\nKulcs=/abs/client.key\r\nCA=ca.crt\r\nAlairoKulcs=../pub.pem\r\n"
            "Nyomdakod=431\r\n");
    f.close();
    const TFrissitesBeallitasok b = TervixFrissitesBeallitasok::BeallitasokBetoltese(ini);
    EXPECT_EQ(b.Szerver1, QStringLiteral("db1.example.hu:6432"));
    EXPECT_EQ(b.Szerver2, QStringLiteral("db2.example.hu"));
    EXPECT_EQ(b.Port, 15432);
    EXPECT_EQ(b.Adatbazis, QStringLiteral("tervixpro"));
    EXPECT_EQ(b.Felhasznalo, QStringLiteral("su_tervixpro_updater"));
    EXPECT_EQ(b.Tanusitvany, dir.filePath(QStringLiteral("certs/client.crt")));
    EXPECT_EQ(b.Kulcs, QStringLiteral("/abs/client.key"));
    EXPECT_EQ(b.CA, dir.filePath(QStringLiteral("ca.crt")));
    EXPECT_EQ(b.AlairoKulcs, QDir::cleanPath(dir.path() + QStringLiteral("/../pub.pem")));
    EXPECT_EQ(b.Nyomdakod, 431);

    const TFrissitesBeallitasok none = TervixFrissitesBeallitasok::BeallitasokBetoltese(dir.filePath("nincs.ini"));
    EXPECT_TRUE(none.Szerver1.isEmpty());
    EXPECT_EQ(none.Port, 5432);
}

}  // namespace test_selfupdate_mappak
