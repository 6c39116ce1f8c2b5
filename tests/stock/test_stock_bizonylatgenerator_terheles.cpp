// Issuing charged material on the test server: the charge package marked
// fulfilled, the issued quantity of the charge, a reel's leftover put back
// on the charge, and the cutting sheet the issue is recorded on.

#include "stock/engine/tervixbizonylatgenerator.h"
#include "stock/engine/tervixterhelesek.h"

#include "framework/tervixcommontools.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "framework/tervixquery.h"
#include "platform/db/pgaftercommit.h"
#include "tests/support/businesssuite.h"
#include "tests/support/childtest.h"
#include "tests/support/raised.h"

#include <QElapsedTimer>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <thread>

namespace test_stock_bizonylatgenerator_terheles {

namespace {

using tvxtest::RaisedMessage;

// Runs charge issues against a PostgreSQL database and then reads the tables back to see what was
// booked. SetUp leaves one movement and one article, Terheles adds a package, a charge and the
// charge package that joins them, and Kiadas takes the issue from a new voucher to the after-save
// work, returning the error text or nothing. The table-driven cases call SetUp again for each row,
// so no row sees the stock of the one before. The last case starts a second process in the middle
// of an issue to act as the other workstation.
constexpr int MozgasKiadas = 912;
constexpr int Cikk = 9201;

class TerhelesKiadasTest : public tvxtest::BusinessSuite {
protected:
    // As a member it is constructed before SetUp runs and lives until the fixture is destroyed, so
    // the issue runs inside this user scope in all tests of the class.
    tvxtest::TUserScope FUser{950, QStringLiteral("Teszt Elek")};

    // Called by the test framework and again by hand at the top of table rows, so it must work on
    // tables that already hold the rows of an earlier issue.
    void SetUp() override
    {
        TPgConnection* c = Conn();
        // Rows that refer to others are deleted first: sub-items before their sheets, charge
        // packages before charges and packages, voucher lines before voucher heads. A new table
        // has to be placed before the ones it points to.
        for (const char* t : {"vagolap_altetel", "terhel_naplo", "terhel_csomag", "terhel", "bizal_csomag", "bizal",
                              "bizfo", "cikk_csomag_naplo", "cikk_csomag", "keszlet_utomunka", "mrcikk"})
            c->ExecSQL(QStringLiteral("delete from ") + QString::fromLatin1(t));
        // Here and for the movement only the row with the fixture's own key is removed, which lets
        // the inserts below reuse the same fixed keys on a repeated call.
        c->ExecSQL(QStringLiteral("delete from cikk where kod = $1"), {Cikk});
        c->ExecSQL(QStringLiteral("delete from mozgas where kod = $1"), {MozgasKiadas});
        c->ExecSQL(QStringLiteral("insert into mozgas (kod, nev, keszletmod, beszerzes, jel, sorszam)"
                                  " values ($1, 'Kiadás', -1, false, 'K', 1)"),
                   {MozgasKiadas});
        c->ExecSQL(QStringLiteral("insert into cikk (kod, cikkszam, nev, raktar, cikk_csomag_tipus)"
                                  " values ($1, 'T-1', 'Tekercs', 0, 100)"),
                   {Cikk});
        // One unit is 1 mm thick: 0.1 cm.
        c->ExecSQL(QStringLiteral("insert into mrcikk (cikktipus, cikk, cikkmagassag) values (1, $1, 1)"), {Cikk});
    }

    // A package of the article with its whole quantity reserved by a charge
    // of db (dbok issued so far); the charge package reserves foglalas.
    struct TTerheles {
        // Keys returned by the inserts. 0 stands for none, which is how the refusal cases pass a
        // missing charge or charge package.
        int Csomag = 0, Terhel = 0, TerhelCsomag = 0;
    };
    // All four arguments are doubles, so swapped values still compile. Terheles(150, 200, 150,
    // 120) is a reel of 150, a charge for 200 with 150 already issued, and 120 reserved for the
    // coming issue.
    TTerheles Terheles(double csomag, double db, double dbok, double foglalas)
    {
        TPgConnection* c = Conn();
        TTerheles t;
        // foglalas is written twice, here as the package's computed reservation and below as the
        // quantity of the charge package; the two have to agree for the start state to be
        // consistent.
        t.Csomag = c->QueryValue(QStringLiteral("insert into cikk_csomag (cikk_kod, allapot, mennyiseg, eredeti_mennyiseg,"
                                                " egysegar, szamitott_foglalas, csomag_azonosito)"
                                                " values ($1, 60, $2, $2, 10, $3, 'T0001') returning kod"),
                                 {Cikk, csomag, foglalas})
                       .toInt();
        // The article was inserted with a stock of 0; its stock is raised to the package's
        // quantity so that both levels tell the same before the issue.
        c->ExecSQL(QStringLiteral("update cikk set raktar = $2 where kod = $1"), {Cikk, csomag});
        t.Terhel = c->QueryValue(QStringLiteral("insert into terhel (taska, cikk, db, dbok, allapot)"
                                                " values (null, $1, $2, $3, 1) returning kod"),
                                 {Cikk, db, dbok})
                       .toInt();
        // State 1 is a charge package still open; the tests expect 2 once it has been issued.
        t.TerhelCsomag = c->QueryValue(QStringLiteral("insert into terhel_csomag (terhel_kod, csomag_kod, allapot, mennyiseg)"
                                                      " values ($1, $2, 1, $3) returning kod"),
                                       {t.Terhel, t.Csomag, foglalas})
                             .toInt();
        return t;
    }

    // The charge issue in the callers' order; the message of a failure.
    std::optional<QString> Kiadas(const TTerheles& t, double menny,
                                  std::unique_ptr<TTervixBizonylatGenerator>* vGen = nullptr)
    {
        auto g = std::make_unique<TTervixBizonylatGenerator>();
        g->Uj_Bizonylat_Keszitese(MozgasKiadas);
        g->Datum_Mezo()->SetAsDateTime(46000);
        QString k = QString::number(t.Csomag);
        g->Csomag_Hozzaadasa(Cikk, menny, 10, false, QString(), QString(), QString(), QString(), k);
        // Errors are turned into a message from here on only. A failure while the head or the line
        // is put together above does not come back as the returned text.
        const auto uz = RaisedMessage([&] {
            // The pre-check runs before the transaction is opened and gets the charge package, not
            // the charge.
            g->Eloellenorzes_Mentesre(t.TerhelCsomag);
            {
                // The inner block ends the transaction before the after-save work. If saving
                // throws, tr is destroyed without Commit, and the rejected row of the first test
                // relies on this to find no voucher.
                TPgTransaction tr(Conn());
                // The charge handling is passed in as a callback, so it runs inside the save and
                // in its transaction: the voucher and the changes to the charge are committed
                // together or not at all.
                g->Bizonylat_Mentese(tr, [&] { g->Terheles_Es_Vagolap_Kezeles(t.Terhel, t.TerhelCsomag); });
                tr.Commit();
            }
            // Reached only after a successful commit, since an exception above leaves the lambda.
            g->Bizonylat_Elkeszulte_Utani_Muveletek(true);
        });
        // The generator is handed over after a failed issue too; without vGen it is destroyed on
        // return.
        if (vGen)
            *vGen = std::move(g);
        return uz;
    }
    double Ertek(const QString& sql, const QVariantList& p = {}) { return Conn()->QueryValue(sql, p).toDouble(); }
};

// At four decimals 99.99995 becomes 100.0000 and equals the charge package, while 99.9 stays
// 99.9000 and is refused.
TEST_F(TerhelesKiadasTest, OutsideRollInstallationsTheLineMustMatchTheChargePackageToFourDecimals)
{
    tvxtest::TInstallationScope nyomda{375};
    // Uzenet is the full text expected from a refused issue; nullptr means the issue has to
    // succeed.
    struct TEset {
        const char* Nev;
        double Menny;
        const char* Uzenet;
    };
    // The message shows two decimals although the comparison uses four. Its first figure is the
    // voucher line's quantity, the second the charge package's.
    const TEset esetek[] = {
        {"99.99995 rounds to 100", 99.99995, nullptr},
        {"99.9 differs", 99.9,
         "A bizonylat mentése nem sikerült!\rA hibaüzenet:\r"
         "A terhelés tétel és bizonylat tétel mennyisége eltér (99,90 <> 100,00)!"},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        SetUp();
        const TTerheles t = Terheles(200, 100, 0, 100);
        std::unique_ptr<TTervixBizonylatGenerator> g;
        const auto uz = Kiadas(t, e.Menny, &g);
        if (e.Uzenet) {
            EXPECT_EQ(uz, QString::fromUtf8(e.Uzenet));
            // A refusal must leave no trace: no voucher head, the charge package still open and
            // the package at its starting 200.
            EXPECT_EQ(Ertek(QStringLiteral("select count(*) from bizfo")), 0);
            EXPECT_EQ(Ertek(QStringLiteral("select allapot from terhel_csomag where kod = $1"), {t.TerhelCsomag}), 1);
            EXPECT_EQ(Ertek(QStringLiteral("select mennyiseg from cikk_csomag where kod = $1"), {t.Csomag}), 200);
            continue;
        }
        ASSERT_EQ(uz, std::nullopt);
        EXPECT_EQ(Ertek(QStringLiteral("select allapot from terhel_csomag where kod = $1"), {t.TerhelCsomag}), 2);
        // The fulfilled quantity is compared exactly, so 99.99995 on the line has to end up as 100
        // here and in dbok below.
        EXPECT_EQ(Ertek(QStringLiteral("select megvalosult_mennyiseg from terhel_csomag where kod = $1"), {t.TerhelCsomag}),
                  100);
        EXPECT_EQ(Ertek(QStringLiteral("select dbok from terhel where kod = $1"), {t.Terhel}), 100);
        EXPECT_EQ(Ertek(QStringLiteral("select count(*) from bizal where terhel_kod = $1"), {t.Terhel}), 1);
        // 200 in the package less the 100 issued.
        EXPECT_EQ(Ertek(QStringLiteral("select mennyiseg from cikk_csomag where kod = $1"), {t.Csomag}), 100);
    }
}

// The charge's remainder is Db - Dbok, 200 - 150 = 50 in all rows. What goes back is the part of
// it not covered by the issue, limited by what is left on the reel: 50 - 30 = 20 with 120 on the
// reel, but 10 when a reel of 40 keeps only 10. Issuing 120 exceeds the remainder, so nothing goes
// back.
TEST_F(TerhelesKiadasTest, OnRollInstallationsTheLeftoverGoesBackOnTheCharge)
{
    tvxtest::TInstallationScope nyomda{431};
    // VartDbok is Dbok + Kiad. It may pass Db: 150 + 120 = 270 on a charge for 200.
    struct TEset {
        const char* Nev;
        double Tekercs, Db, Dbok, Kiad;
        double VartDbok;
        int UjTerhelCsomag;   // quantity of the new open charge package, -1: none
    };
    const TEset esetek[] = {
        {"120 against a remainder of 50: no leftover", 150, 200, 150, 120, 270, -1},
        {"30 against 50, the reel keeps 120: 20 back", 150, 200, 150, 30, 180, 20},
        {"30 against 50, the reel keeps 10: 10 back", 40, 200, 150, 30, 180, 10},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        SetUp();
        // Kiad is also the reserved quantity, so the voucher line and the charge package match and
        // only the leftover varies.
        const TTerheles t = Terheles(e.Tekercs, e.Db, e.Dbok, e.Kiad);
        ASSERT_EQ(Kiadas(t, e.Kiad), std::nullopt);
        EXPECT_EQ(Ertek(QStringLiteral("select dbok from terhel where kod = $1"), {t.Terhel}), e.VartDbok);
        // The issued charge package is no longer in state 1 and drops out of the sum. With no open
        // row the sum is null and becomes -1, which keeps "none" apart from a quantity of 0.
        const double uj = Conn()->QueryValue(QStringLiteral("select coalesce(sum(mennyiseg), -1) from terhel_csomag"
                                                            " where terhel_kod = $1 and allapot = 1"),
                                             {t.Terhel})
                              .toDouble();
        EXPECT_EQ(uj, e.UjTerhelCsomag);
    }
}

// At 0.1 cm a unit the 4000 on the open sheet are 400 cm. Another 1000 make exactly 500 cm, which
// still fits and closes the sheet; 1001 would make 500.1 cm, so the open sheet stays as it was and
// the issue gets a sheet of its own.
TEST_F(TerhelesKiadasTest, TheCuttingSheetClosesExactlyAtItsLimit)
{
    tvxtest::TInstallationScope nyomda{375};
    struct TEset {
        const char* Nev;
        double Kiad;
        bool NyitottLezarva;     // the charge's open sheet closed by the issue
        double NyitottMenny;     // its quantity afterwards
        int UjLapok;             // sheets created by the issue
    };
    const TEset esetek[] = {
        {"1000 units reach 500 cm with the 4000 on the sheet", 1000, true, 5000, 0},
        {"1001 units go on a new closed sheet", 1001, false, 4000, 1},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        SetUp();
        const TTerheles t = Terheles(2000, 2000, 0, e.Kiad);
        // The open sheet has to exist before the issue and is tied to the charge by terhel_kod.
        // Its key is kept to tell it from sheets the issue creates.
        const int lap = Conn()->QueryValue(QStringLiteral("insert into terhel_naplo (terhel_kod, aktiv, mennyiseg, cikk)"
                                                          " values ($1, true, 4000, $2) returning kod"),
                                           {t.Terhel, Cikk})
                            .toInt();
        // One sub-item for the whole 4000 keeps the sheet's quantity equal to the sum of its
        // items.
        Conn()->ExecSQL(QStringLiteral("insert into vagolap_altetel (terhel_naplo_kod, mennyiseg, ertek)"
                                       " values ($1, 4000, 10)"),
                        {lap});
        std::unique_ptr<TTervixBizonylatGenerator> g;
        ASSERT_EQ(Kiadas(t, e.Kiad, &g), std::nullopt);
        EXPECT_EQ(Conn()->QueryValue(QStringLiteral("select not aktiv from terhel_naplo where kod = $1"), {lap}).toBool(),
                  e.NyitottLezarva);
        EXPECT_EQ(Ertek(QStringLiteral("select mennyiseg from terhel_naplo where kod = $1"), {lap}), e.NyitottMenny);
        EXPECT_EQ(Ertek(QStringLiteral("select count(*) from terhel_naplo where kod <> $1"), {lap}), e.UjLapok);
        if (e.UjLapok == 1) {
            EXPECT_EQ(Ertek(QStringLiteral("select count(*) from terhel_naplo where kod <> $1 and not aktiv"
                                           " and mennyiseg = $2"), {lap, e.Kiad}),
                      1);
            // The generator also lists the sheet it completed, which is why this test takes it
            // back from Kiadas.
            EXPECT_EQ(g->Elkeszult_VagoLap_Naplo_Kodok().size(), 1);
        }
        // Two in both rows: the prepared sub-item and one for the issue, whichever sheet it went
        // to.
        EXPECT_EQ(Ertek(QStringLiteral("select count(*) from vagolap_altetel")), 2);
    }
}

TEST_F(TerhelesKiadasTest, TheChargeIssueRefusesWhatDoesNotFit)
{
    tvxtest::TInstallationScope nyomda{375};
    const TTerheles t = Terheles(200, 100, 0, 100);
    auto g = std::make_unique<TTervixBizonylatGenerator>();
    g->Uj_Bizonylat_Keszitese(MozgasKiadas);
    g->Datum_Mezo()->SetAsDateTime(46000);
    QString k = QString::number(t.Csomag);
    g->Csomag_Hozzaadasa(Cikk, 100, 10, false, QString(), QString(), QString(), QString(), k);
    // Held by pointer so that the transaction can be ended before the last check. The voucher is
    // saved without a callback, and the charge handling is then called directly while the
    // transaction is still open.
    auto tr = std::make_unique<TPgTransaction>(Conn());
    g->Bizonylat_Mentese(*tr);
    struct TEset {
        const char* Nev;
        int Terhel, TerhelCsomag;
        const char* Uzenet;
    };
    // Both rows run in the same transaction. A refusal that came from a failed statement would
    // make PostgreSQL reject what the next row sends, so the checks have to raise without breaking
    // it.
    const TEset esetek[] = {
        {"no charge", 0, t.TerhelCsomag, "A terhelés kódjának megadása kötelező!"},
        {"batch article without a charge package", t.Terhel, 0, "Sarzs módban kötelező megadni a terhelt csomagot!"},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        EXPECT_EQ(RaisedMessage([&] { g->Terheles_Es_Vagolap_Kezeles(e.Terhel, e.TerhelCsomag); }),
                  QString::fromUtf8(e.Uzenet));
    }
    // Dropped without Commit, so the voucher saved above is rolled back and the count is 0.
    tr.reset();
    EXPECT_EQ(Ertek(QStringLiteral("select count(*) from bizfo")), 0);
}

// The other workstation: its own connection, the release of the charge or
// the detach of its package; prints what it ended with.
TEST(TerhelesUtkozesGyerek, DISABLED_Muvelet)
{
    // The DISABLED_ prefix keeps an ordinary run from executing this; the clash test below starts
    // it by name in a process of its own. The processes share no memory, so the database, the
    // operation and the keys come in through the environment.
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    TPgConnection conn;
    conn.SetDatabase(env.value(QStringLiteral("TVX_UTK_DB")));
    // The clash test looks for exactly this name in pg_stat_activity. If the two differ, it never
    // sees the wait and polls until its time limit.
    conn.SetApplicationName(QStringLiteral("tervix utkozes"));
    conn.Connect();
    // The two generator calls below take no connection as an argument; this scope supplies the one
    // opened here.
    tvxtest::TGlobalConnectionScope scope(&conn);
    tvxtest::TInstallationScope ny{375};
    tvxtest::TUserScope user{951};
    const int terhel = env.value(QStringLiteral("TVX_UTK_TERHEL")).toInt();
    const auto uz = RaisedMessage([&] {
        // Any value other than "torles" detaches the package.
        if (env.value(QStringLiteral("TVX_UTK_MUVELET")) == QLatin1String("torles"))
            TervixBizonylatGenerator::Terheles_Csomagok_Torlese(terhel, false);
        else
            TervixBizonylatGenerator::Csomag_Levalasztasa_Terhelesrol(env.value(QStringLiteral("TVX_UTK_CSOMAG")).toInt(),
                                                                      env.value(QStringLiteral("TVX_UTK_TCS")).toInt());
    });
    // The marker lets the parent find the result among the test framework's own output. The parent
    // reads up to the next line feed, so the result has to stay on one line.
    std::printf("EREDMENY:%s\n", uz ? uz->toUtf8().constData() : "OK");
}

// Workstation A issues a charged package; right after A has locked the
// package, workstation B releases the same charge (or detaches the package
// from it). Both keep one lock order, so B waits for A and finds the charge
// package issued; a clash that still happens is told in Hungarian. After
// either row no reservation is above its package's quantity.
TEST_F(TerhelesKiadasTest, AChargeIssueAndAReleaseOfTheSameChargeQueueInsteadOfDeadlocking)
{
    tvxtest::TInstallationScope nyomda{375};
    for (const char* muvelet : {"torles", "levalasztas"}) {
        SCOPED_TRACE(muvelet);
        SetUp();
        const TTerheles t = Terheles(200, 100, 0, 100);
        // A separate connection for watching B, because Conn() is in the middle of A's transaction
        // and its statements go through the hook set below.
        std::unique_ptr<TPgConnection> figyelo = Db().Connect();
        std::unique_ptr<tvxtest::TChildTest> gyerek;
        bool csomagZarolva = false;
        // The hook only notes the locking statement when it sees it and starts B at the statement
        // after it, when the lock is already held. It matches the SQL text literally: if the
        // generator's wording changes, B is never started and ASSERT_TRUE(gyerek) fails.
        SetStatementHook(Conn(), [&](const QString& sql) {
            if (gyerek || !csomagZarolva) {
                csomagZarolva = csomagZarolva || sql.contains(QLatin1String("from cikk_csomag where kod = $1 for update"));
                return;
            }
            gyerek = std::make_unique<tvxtest::TChildTest>(QStringLiteral("TerhelesUtkozesGyerek.DISABLED_Muvelet"));
            gyerek->Env(QStringLiteral("TVX_UTK_DB"), Db().Name())
                .Env(QStringLiteral("TVX_UTK_MUVELET"), QString::fromLatin1(muvelet))
                .Env(QStringLiteral("TVX_UTK_TERHEL"), QString::number(t.Terhel))
                .Env(QStringLiteral("TVX_UTK_CSOMAG"), QString::number(t.Csomag))
                .Env(QStringLiteral("TVX_UTK_TCS"), QString::number(t.TerhelCsomag));
            gyerek->Start();
            // B has started and waits for a lock A holds.
            QElapsedTimer ido;
            ido.start();
            // Polls every 20 ms for at most 20 s. A stands still in the hook meanwhile, so B
            // reaches its lock wait before A goes on to commit.
            while (ido.elapsed() < 20000
                   && figyelo->QueryValue(QStringLiteral("select count(*) from pg_stat_activity where application_name ="
                                                         " 'tervix utkozes' and wait_event_type = 'Lock'"))
                              .toInt()
                          == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        });
        const auto uzA = Kiadas(t, 100);
        // The hook captures locals of this loop by reference, so it is removed before they go out
        // of scope, and before the checks below send statements.
        SetStatementHook(Conn(), {});
        ASSERT_TRUE(gyerek);
        // Waiting is possible only now that A's transaction has ended; inside the hook B would
        // still be blocked by A's lock.
        const tvxtest::TChildResult r = gyerek->Wait();
        ASSERT_TRUE(r.Ok()) << r.Output.toStdString() << r.Errors.toStdString();
        // Takes what follows the marker, then cuts it at the first line feed.
        const QString uzB = QString::fromUtf8(r.Output).section(QStringLiteral("EREDMENY:"), 1).section(u'\n', 0, 0);
        const QString utkozes = QString::fromUtf8("A művelet egy másik munkaállomás műveletével ütközött, kérjük, ismételje meg.");
        // Only the end is compared, because a failed save puts its own lines before the cause, as
        // in the first test.
        EXPECT_TRUE(!uzA || uzA->endsWith(utkozes)) << uzA->toStdString();
        EXPECT_TRUE(uzB == QLatin1String("OK") || uzB.endsWith(utkozes)) << uzB.toStdString();
        EXPECT_FALSE(uzB.contains(QLatin1String("deadlock")));
        // If A lost the clash, its issue was rolled back and there is no fixed outcome for the
        // charge package, so these checks apply only to a successful A.
        if (!uzA) {
            // A went first: its charge package is issued, not released.
            EXPECT_EQ(Ertek(QStringLiteral("select allapot from terhel_csomag where kod = $1"), {t.TerhelCsomag}), 2);
            EXPECT_EQ(Ertek(QStringLiteral("select mennyiseg from cikk_csomag where kod = $1"), {t.Csomag}), 100);
        }
        // Holds whoever went first; a package without a reservation counts as 0.
        EXPECT_EQ(Ertek(QStringLiteral("select count(*) from cikk_csomag where coalesce(szamitott_foglalas, 0) > mennyiseg")), 0);
    }
}

}  // namespace

}  // namespace test_stock_bizonylatgenerator_terheles
