// Finished-goods bookings as routines over values on the test server: bad
// inputs refused before anything is written, the routines inside a
// caller's transaction, two clients booking the same goods at once (the
// other client a child process, this one paused by the statement hook at
// the named point, both orders of each pair), a deadlock told in the
// program's words, and the re-receipt of a partly delivered package.

#include "dispatch/cikkkiutalasform.h"
#include "dispatch/csomagbontasform.h"
#include "dispatch/karubizonylat_listaform.h"
#include "dispatch/notes/karuszallitolevel_listaform.h"
#include "dispatch/pallets/palettakeszites.h"
#include "finishedgoods/karucsomag_listaform.h"
#include "finishedgoods/keszarudatamodule.h"

#include "tests/stock/keszletinvariansok.h"

#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/pgaftercommit.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/gui/dialogs.h"
#include "stock/engine/tervixcsomagoperator.h"
#include "tests/support/businesssuite.h"
#include "tests/support/childtest.h"
#include "tests/support/globalscopes.h"
#include "tests/support/raised.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <random>
#include <thread>
#include "platform/core/utf8.h"

namespace {

using namespace keszarudatamodule;
using tvxtest::RaisedMessage;

// Quantities are doubles, and a sum made by the server may differ in its last bits from the same
// sum made here, so both sides of a comparison go through this rounding to four decimals first.
double R4(double x) { return TervixCommonTools::Kerekit4Tizedes(x); }

// The child gives its connection this application name and InditEsVar looks for the same name in
// pg_stat_activity. If the two differed, a waiting child would not be noticed until the polling
// ran out.
const QString CMasikNeve = QStringLiteral("karu_masik");

// One booking by name, as either client makes it; "ok" or the message of
// its refusal.
QString Muvelet(const QString& aNev, int aA, int aB, double aQ)
{
    // The whole dispatch sits in one try block, so a refusal from any branch comes back as its
    // text. A TPgTransaction left by an exception has not been committed, and its writes are
    // undone as it goes out of scope.
    try {
        // The script has to exist before a branch opens a dialog. The merge branch below adds
        // expectations to it; in the other branches it stays empty.
        TDialogScript s;
        if (aNev == QLatin1String("beszallitas")) {
            TBeszallitas b;
            b.Cikk = 1;
            b.Raktar = 1;
            b.Rakhely = 11;
            b.Mennyiseg = aQ;
            // Here aA is a pallet key and aB is not used. For pallet 701 the callers pass 25 as
            // aQ, which is what its row gives: (2 * 10 + 0) * 1 + 5.
            b.Palettak = {aA};
            // Beszallitas books inside a transaction it is given, so the caller opens and commits
            // it. The commit is thus a statement of its own, at which Szunettel can hold this
            // client while all its locks are still taken.
            TPgTransaction tr(GlobalPgConnection.data());
            Beszallitas(tr, b);
            tr.Commit();
        } else if (aNev == QLatin1String("szallito")) {
            // This routine is handed no transaction, only the key of the order head in aA and an
            // empty second argument. It therefore cannot be grouped with other work here, unlike
            // the branches that open their own.
            KeszaruSzallitoKeszites(aA, {});
        } else if (aNev == QLatin1String("osszevonas")) {
            // The three expectations stand in the order a successful merge asks: the warning that
            // allocations end, the value form, then the closing message. A merge that does not go
            // through returns false, which becomes the outcome text on the next lines.
            s.Expect(L("kiutalások megszűnnek"), L("Igen"));
            s.ExpectForm(L("Tfrm_GetValue"), L("OK"));
            s.Expect(L("A csomagok összevonása sikeresen"), L("OK"));
            if (!karucsomag_listaform::Keszaru_Csomag_Osszevonas({aA, aB}))
                return QStringLiteral("elutasítva");
        } else if (aNev == QLatin1String("visszavonas")) {
            TPgTransaction tr(GlobalPgConnection.data());
            // In this branch aA is the key of an allocation log row, as Kiutal returns it, and not
            // a package or an order line.
            CikkKiutalasForm::Visszavonas(tr, aA);
            tr.Commit();
        } else if (aNev == QLatin1String("kiutalas")) {
            TPgTransaction tr(GlobalPgConnection.data());
            // The allocation takes the order line in aA and the package in aB, with aQ as the
            // quantity from that one package.
            CikkKiutalasForm::Kiutalas(tr, {aA, {{aB, aQ}}, false});
            tr.Commit();
        } else if (aNev == QLatin1String("bontas")) {
            // The quantity is read before the transaction begins, so no lock protects it yet. It
            // only serves to make the two pieces add up: a package of 10 split at 3 gives pieces
            // of 3 and 7.
            const double m =
                GlobalPgConnection->QueryValue(QStringLiteral("select mennyiseg from karucsomag where kod = $1"), {aA})
                    .toDouble();
            TPgTransaction tr(GlobalPgConnection.data());
            // Both pieces name store 0 and location 11, and the store is then taken from the
            // location. The remainder is rounded so that subtracting doubles leaves no tail beyond
            // the fourth decimal.
            Bontas(tr, {aA, {{QString(), aQ, 0, 11}, {QString(), R4(m - aQ), 0, 11}}, QString()});
            tr.Commit();
        } else if (aNev == QLatin1String("selejtezes")) {
            TPgTransaction tr(GlobalPgConnection.data());
            Selejtezes(tr, {{aA}, L("teszt"), aQ});
            tr.Commit();
        } else if (aNev == QLatin1String("visszavetelezes")) {
            // The key in aA is that of a delivery note head. The overload called here takes no
            // transaction, whereas another test calls one that does, in order to roll it back.
            KaruSzallitoLevel_ListaForm::Visszavetelezes(aA, L("vissza"), nullptr);
        } else {
            // A misspelt name gives a text that no test expects, so it shows up as a failed
            // comparison and cannot pass for a booking.
            return QStringLiteral("ismeretlen művelet");
        }
        return QStringLiteral("ok");
    } catch (const Exception& E) {
        return E.Message();
    }
}

// The other client: one booking of Muvelet, its outcome written to a file
// when it ends. Runs as a child of the tests below.
TEST(KaruMasikKliens, DISABLED_Muvelet)
{
    // The DISABLED_ prefix keeps this test out of an ordinary run, and TChildTest starts it by its
    // full name. The check also covers a run that includes disabled tests, where the KARU_
    // variables would not be set.
    if (!tvxtest::InChildTest())
        GTEST_SKIP();
    // The child shares no objects with its parent, only the database, so it opens its own
    // connection to the one named in KARU_DB. Its locks then belong to a separate server session
    // and can really conflict with the parent's.
    TPgConnection conn;
    conn.SetDatabase(qEnvironmentVariable("KARU_DB"));
    // Set before Connect, so that the session carries the name from its start and the parent
    // cannot miss an early wait.
    conn.SetApplicationName(CMasikNeve);
    conn.Connect();
    // The booking routines use GlobalPgConnection and not a connection passed in, so the global
    // has to point at this one while Muvelet runs.
    tvxtest::TGlobalConnectionScope kapcsolat(&conn);
    // The same installation number as in the fixture, so that both clients follow the same
    // installation-dependent branches. The user differs, 43 here and 42 there, as for two people
    // at work.
    tvxtest::TInstallationScope nyomda(100);
    tvxtest::TUserScope user(43, L("Kliens"));
    // A new process starts without the rights that SetUp grants in the parent, so the same right
    // is granted again here. Otherwise the two clients could get different answers for a reason
    // unrelated to locking.
    TervixJogok::FelhasznaloJogai() = {1825};
    // A dialog that does not fit the script is ignored here, because a booking that loses the race
    // may well ask or tell something other than a successful one. The parent judges the returned
    // text instead.
    TDialogScript::SetFailureHandler([](const QString&) {});
    // The operands arrive as text in the environment. The quantity was written with 17 significant
    // digits, enough for a double to come back unchanged, so 1.2012 is the same number in both
    // processes.
    const QString r = Muvelet(qEnvironmentVariable("KARU_MUVELET"), qEnvironmentVariableIntValue("KARU_A"),
                              qEnvironmentVariableIntValue("KARU_B"), qEnvironmentVariable("KARU_Q").toDouble());
    // The outcome goes to a temporary name first because the parent takes the mere existence of
    // the final file as the sign that the booking ended. Written in place, the file could be seen
    // while still empty.
    QFile f(qEnvironmentVariable("KARU_KIMENET") + QStringLiteral(".tmp"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(r.toUtf8());
    f.close();
    // QFile::rename does not replace an existing file, so the target must be new. The parent
    // ensures this with a numbered name for each TMasik.
    ASSERT_TRUE(QFile::rename(f.fileName(), qEnvironmentVariable("KARU_KIMENET")));
}

// Fixture for one test with its own starting data: SetUp refills the tables and TearDown gives
// back the process-wide state. It also holds the means for a second client, namely the observer
// connection, the folder for outcomes, TMasik and Szunettel.
class KaruKonyvelesek : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{100};
    tvxtest::TUserScope FUser{42, L("Teszt Elek")};
    // Copied when the fixture is constructed, which is before SetUp overwrites the global list, so
    // TearDown has the earlier rights to put back.
    QList<int> FJogok = TervixJogok::FelhasznaloJogai();
    // The observer must not be Conn(): that one is in the middle of a paused booking, and its
    // queries would go through the hook again. It would also keep seeing its first picture of
    // pg_stat_activity for as long as its transaction is open.
    std::unique_ptr<TPgConnection> FFigyelo;
    // Holds the outcome files of the child processes and is deleted together with the fixture, so
    // a file from an earlier test cannot be taken for a new outcome.
    QTemporaryDir FMappa;

    void SetUp() override
    {
        // Many expected values rest on these rows: locations 11 and 12 belong to store 1, 21 to
        // store 2, and 30 to no store. Pallet 701 works out to 25 units. No package exists yet, so
        // a test makes its own.
        Db().Exec(L("delete from karubiztet; delete from karubizfej; delete from karucsomag; delete from karucikkkeszlet;"
                    " delete from karukiutalasnaplo; delete from karurendeltet; delete from karurendelfej;"
                    " delete from karuszalltet; delete from karuszallfej; delete from karucikk; delete from karurakhely;"
                    " delete from karuraktar; delete from szallit; delete from palettak; delete from tervix_history;"
                    " delete from partner where code = 42; delete from tervixparams;"
                    "insert into karuraktar (kod, nev) values (1, 'Fő raktár'), (2, 'Külső raktár');"
                    "insert into karurakhely (kod, nev, raktar) values (11, 'A-01', 1), (12, 'A-02', 1),"
                    " (21, 'K-01', 2), (30, 'Árva', null);"
                    "insert into partner (code, company) values (42, 'Vevő Kft.');"
                    "insert into karucikk (kod, cikkszam, nev, listaar, listaardb, arfolyam) values"
                    " (1, 'K-100', 'Doboz', 100, 1, 1), (2, 'K-200', 'Címke', 10, 1, 1);"
                    "insert into palettak (kod, sor, alap, csomag, koteg, darab, statusz) values"
                    " (701, 2, 10, 0, 1, 5, 0)"));
        // The option table object is dropped after its rows were deleted, so no value held in
        // memory from an earlier test can outlive them. The two writes below then go to a new
        // object.
        FreeGlobalOpcioTabla();
        // Store 1 and location 11 are set as the default place, the same place the Csomag helper
        // uses. Several tests book an intake without naming a store or a location.
        GlobalOpcioTabla()->WriteInt(QStringLiteral("def_karu_raktar"), 1);
        GlobalOpcioTabla()->WriteInt(QStringLiteral("def_karu_rakhely"), 11);
        TervixJogok::FelhasznaloJogai() = {1825};
        FFigyelo = Db().Connect();
    }
    void TearDown() override
    {
        // The hooks capture locals of a test by reference. If a test ended early, a hook left in
        // place would reach into a dead stack frame at the next statement, so it goes before the
        // rest of the clean-up.
        SetStatementHook(Conn(), nullptr);
        TervixJogok::FelhasznaloJogai() = FJogok;
        // These process-wide objects are let go so that the next test builds its own, from its own
        // option rows and under its own installation number.
        FreeGlobalOpcioTabla();
        KeszaruData_Felszabaditas();
        TervixBizonylatGenerator::Kozos_Csomag_Operator_Felszabaditas();
    }

    static QVariant E(const QString& sql, const QVariantList& p = {}) { return Conn()->QueryValue(sql, p); }
    static int I(const QString& sql, const QVariantList& p = {}) { return E(sql, p).toInt(); }
    static double D(const QString& sql, const QVariantList& p = {}) { return E(sql, p).toDouble(); }

    // A package with its stock booked as a rebuild books it.
    static int Csomag(int cikk, double m, int raktar = 1, int rakhely = 11)
    {
        // The row goes straight into the table at a purchase price of 50, without a voucher.
        // Packages made this way have no lines in karubiztet, so a test comparing stock by place
        // with voucher lines has to make its package through an intake.
        const int k = I(L("insert into karucsomag (cikk, raktar, rakhely, mennyiseg, cikkbeszarnetto, arfolyam) values"
                          " ($1, $2, $3, $4, 50, 1) returning kod"),
                        {cikk, raktar, rakhely, m});
        // The rebuild takes the item's stock from its packages, so the new package counts in
        // karucikkkeszlet at once. Without it, Megsertesek would report a difference before
        // anything was booked.
        EXPECT_TRUE(KeszletUjraszamolasCikk(cikk));
        return k;
    }
    static int Rendeles()
    {
        // The head carries status 10, as do the lines that Sor adds. Partner 42 is the one
        // inserted by SetUp.
        return I(L("insert into karurendelfej (partner, cegkod, ceg, statusz) values (42, 1, 'Vevő Kft.', 10)"
                   " returning kod"));
    }
    static int Sor(int fej, int cikk, double m)
    {
        // Number and name are copied from the item row, so the line agrees with it. For an item
        // that does not exist the select yields no row, nothing is inserted and the returned key
        // is 0.
        return I(L("insert into karurendeltet (rendelfej, cikk, cikkszam, cikknev, mennyiseg, statusz) select $1, kod,"
                   " cikkszam, nev, $2, 10 from karucikk where kod = $3 returning kod"),
                 {fej, m, cikk});
    }
    // An allocation as the allocation books it; the log row's key.
    static int Kiutal(int sor, int csomag, double m)
    {
        // Goes through the program's own allocation routine, so the log row, the order line and
        // the item stock change together and the rules checked by Megsertesek still hold.
        CikkKiutalasForm::KiutalasKonyveles(sor, {{csomag, m}}, false);
        // One order line may be allocated from the same package more than once, as the deadlock
        // test does. The highest key is then the row just written.
        return I(L("select max(kod) from karukiutalasnaplo where rendeltet = $1 and csomag = $2"), {sor, csomag});
    }

    // The rules that every booking keeps, each broken one as a line.
    static QStringList Megsertesek()
    {
        // Collects every broken rule instead of stopping at the first, so that a failing test
        // shows the whole state. An empty list means that stock, packages, allocations and pallets
        // agree.
        QStringList r;
        // The fields are read by position: item, booked stock, booked allocation, sum of active
        // packages, sum of active allocations on the item's packages. The left join and the
        // coalesce make an item without a stock row count as 0, which is right as long as it has
        // no packages.
        for (auto q = keszletinvariansok::Lekerdezes(
                 L("select c.kod, coalesce(k.mennyiseg, 0), coalesce(k.kiutalt, 0),"
                   " coalesce((select sum(cs.mennyiseg) from karucsomag cs where cs.cikk = c.kod and cs.aktiv = 1), 0),"
                   " coalesce((select sum(n.mennyiseg) from karukiutalasnaplo n join karucsomag cs on cs.kod = n.csomag"
                   " where cs.cikk = c.kod and n.aktiv = 1), 0) from karucikk c left join karucikkkeszlet k on"
                   " k.cikk = c.kod"));
             !q->Eof(); q->Next()) {
            const int c = q->Fields()[0]->AsInteger();
            // With packages of 10 and 20 the stock must be 30. Both sides are rounded, since
            // adding many quarter or eighth quantities on the server and here need not give equal
            // doubles.
            if (R4(q->Fields()[1]->AsFloat()) != R4(q->Fields()[3]->AsFloat()))
                r << QStringLiteral("item %1: stock %2, active packages %3")
                         .arg(c)
                         .arg(q->Fields()[1]->AsFloat())
                         .arg(q->Fields()[3]->AsFloat());
            if (R4(q->Fields()[2]->AsFloat()) != R4(q->Fields()[4]->AsFloat()))
                r << QStringLiteral("item %1: allocated %2, active allocations %3")
                         .arg(c)
                         .arg(q->Fields()[2]->AsFloat())
                         .arg(q->Fields()[4]->AsFloat());
        }
        // A package that is closed, merged or split must not keep an allocation, because an order
        // line would then count on goods that can no longer be delivered from it.
        if (I(L("select count(*) from karukiutalasnaplo n join karucsomag cs on cs.kod = n.csomag where n.aktiv = 1"
                " and cs.aktiv <> 1")) > 0)
            r << QStringLiteral("an active allocation on an inactive package");
        // The comparison is strict, so a package of 40 with 40 allocated is in order and one with
        // 40.0001 allocated is not. Inactive packages are included here as well.
        if (I(L("select count(*) from karucsomag cs where tervix_r4(cs.mennyiseg) < (select tervix_r4(coalesce(sum("
                "n.mennyiseg), 0)) from karukiutalasnaplo n where n.csomag = cs.kod and n.aktiv = 1)")) > 0)
            r << QStringLiteral("a package allocated above its quantity");
        // Packages without a pallet are left out, since null would otherwise form one large group.
        // The rule covers closed packages too: a pallet is taken in once.
        if (I(L("select count(*) from (select paletta from karucsomag where paletta is not null group by paletta"
                " having count(*) > 1) p")) > 0)
            r << QStringLiteral("a pallet with two packages");
        return r;
    }
    void Ellenoriz(const char* lepes)
    {
        const QStringList m = Megsertesek();
        EXPECT_TRUE(m.isEmpty()) << "after " << lepes << ": " << m.join(QStringLiteral("; ")).toStdString();
    }

    // The other client, started at this client's pause.
    class TMasik {
    public:
        // Only prepares the child; InditEsVar starts it. A test can therefore create it before its
        // own booking and let Szunettel choose the moment. The meaning of the two keys depends on
        // the operation, as in Muvelet.
        TMasik(KaruKonyvelesek& aT, const QString& aNev, int aA, int aB = 0, double aQ = 0) : T(aT)
        {
            // The counter makes the file name differ for each client, so the existence test cannot
            // be answered by another client's outcome.
            FKimenet = aT.FMappa.filePath(QStringLiteral("masik_%1").arg(++Sorszam()));
            G = std::make_unique<tvxtest::TChildTest>(QStringLiteral("KaruMasikKliens.DISABLED_Muvelet"));
            // The database name must be passed on, as the tests run in a database of their own.
            // All variables have to be set before Start, because a process receives its
            // environment when it is created.
            G->Env(QStringLiteral("KARU_DB"), Db().Name())
                .Env(QStringLiteral("KARU_MUVELET"), aNev)
                .Env(QStringLiteral("KARU_A"), QString::number(aA))
                .Env(QStringLiteral("KARU_B"), QString::number(aB))
                .Env(QStringLiteral("KARU_Q"), QString::number(aQ, 'g', 17))
                .Env(QStringLiteral("KARU_KIMENET"), FKimenet);
        }
        // Starts it and returns once it has ended (false) or waits for a
        // lock (true); asked through the observer's connection.
        bool InditEsVar()
        {
            G->Start();
            // 1200 rounds with 25 ms of sleep give the child at least 30 seconds to start, connect
            // and reach either its end or a lock.
            for (int i = 0; i < 1200; ++i) {
                // Once the file is there the booking is over, so it met no lasting lock. This is
                // asked before the wait query, so a finished child is not searched for among the
                // sessions.
                if (QFile::exists(FKimenet))
                    return false;
                // A session blocked by another one's row lock shows the wait event type Lock. The
                // database filter keeps out a child of the same name that belongs to a test run in
                // another database.
                if (T.FFigyelo
                        ->QueryValue(QStringLiteral("select count(*) from pg_stat_activity where application_name = $1"
                                                    " and datname = current_database() and wait_event_type = 'Lock'"),
                                     {CMasikNeve})
                        .toInt() > 0)
                    return true;
                std::this_thread::sleep_for(std::chrono::milliseconds(25));
            }
            // Returning instead of throwing lets the paused booking go on and release its locks.
            // The failure is already recorded, so the test cannot pass.
            ADD_FAILURE() << "the other client neither ended nor waited";
            return false;
        }
        // Its outcome once it has ended.
        QString Eredmeny()
        {
            // To be called after this client's booking has returned. Before that the child may be
            // waiting for a lock held here, and the minute given to it would run out.
            const tvxtest::TChildResult r = G->Wait(60000);
            EXPECT_TRUE(r.Ok()) << r.Output.toStdString() << r.Errors.toStdString();
            QFile f(FKimenet);
            // A child that ended without writing its file gives a text that matches no expected
            // outcome.
            return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("nincs kimenet");
        }

    private:
        static int& Sorszam()
        {
            // The counter is shared by all tests of the process, not restarted for each client.
            static int n = 0;
            return n;
        }
        // The child refers to the fixture for its observer connection, so a TMasik has to stay a
        // local of a test and must not outlive it.
        KaruKonyvelesek& T;
        std::unique_ptr<tvxtest::TChildTest> G;
        QString FKimenet;
    };

    // This client's booking, paused before the first statement that holds
    // aMinta while the other client starts and runs until it ends or waits.
    // Returns this one's outcome; vVart tells whether the other waited.
    QString Szunettel(const QString& aMinta, TMasik& aMasik, const std::function<QString()>& aSajat, bool& vVart)
    {
        // Makes the pause happen once. Later statements with the same pattern pass straight
        // through, so the child is not started a second time.
        bool volt = false;
        vVart = false;
        SetStatementHook(Conn(), [&](const QString& Sql) {
            // The word commit is compared with the whole trimmed statement, because it can also
            // occur inside others, for instance in the on commit clause of a temporary table.
            // Other patterns only need to appear somewhere in the text.
            const bool illik = aMinta == QLatin1String("commit")
                                   ? Sql.trimmed().compare(aMinta, Qt::CaseInsensitive) == 0
                                   : Sql.contains(aMinta, Qt::CaseInsensitive);
            if (!volt && illik) {
                volt = true;
                // The hook runs on this client's own thread before the statement is sent, so its
                // transaction stays open with its locks until InditEsVar returns. That makes the
                // order of the two bookings certain instead of a matter of timing.
                vVart = aMasik.InditEsVar();
            }
        });
        const QString r = aSajat();
        // Taken off before returning, because the hook refers to the locals and parameters of this
        // call.
        SetStatementHook(Conn(), nullptr);
        // If the wording of a statement changes, the pattern matches nothing and the two bookings
        // never overlap. This check stops such a test from passing without having tested anything.
        EXPECT_TRUE(volt) << "no statement held " << aMinta.toStdString();
        return r;
    }
};

// --- Intake of pallets ------------------------------------------------------------------------

namespace {

// What an intake leaves: the packages (their number only where the pallet
// gives it), the voucher heads and lines by pallet, the item stock and the
// pallets' state.
QString BeszallitasAllapot(bool aSzamokkal)
{
    // The flag in $1 decides whether the package number itself or only its length is compared.
    // Drawn numbers differ between the two runs, whereas those taken from the pallet must match.
    // Package and line keys only set the order, since a rollback does not give sequence values
    // back.
    return GlobalPgConnection
        ->QueryValue(
            QStringLiteral(
                "select (select string_agg(concat_ws(' ', case when $1 then csomagszam else length(csomagszam)::text"
                " end, kulsomegrszam, cikk, raktar, rakhely, mennyiseg, cikkbeszarnetto, taskaszam, beszallito, paletta,"
                " sorszamelotag, sorszamtol, sorszamig, aktiv), ',' order by kod) from karucsomag) || ' | ' ||"
                " (select string_agg(concat_ws(' ', f.mozgastipus, f.taskaszam, f.szallito, f.megjegyzes, cs.paletta,"
                " t.cikk, t.rakhely, t.raktar, t.mennyiseg, t.listaardb, t.beszarhuf, t.listaarhuf), ',' order by t.kod)"
                " from karubiztet t join karubizfej f on f.kod = t.bizfejkod left join karucsomag cs on cs.kod ="
                " t.csomag) || ' | ' || (select string_agg(cikk || ':' || mennyiseg || '/' || kiutalt, ',' order by"
                " cikk) from karucikkkeszlet) || ' | ' || (select string_agg(kod || ':' || aktiv || '/' ||"
                " coalesce(statusz, 0), ',' order by kod) from palettak)"),
            {aSzamokkal})
        .toString();
}

// The intake of pallets as a statement per package, voucher line and pallet
// wrote it, run in a transaction that is rolled back.
QString BeszallitasPalettankent(const TBeszallitas& b)
{
    // Gives the expected state for the random test: it books one pallet at a time on the same
    // connection, reads the tables inside the transaction and then undoes it. The real intake
    // afterwards starts from the same rows.
    TPgConnection* c = GlobalPgConnection.data();
    TPgTransaction tr(c);
    const int fej = UjKeszaruBizonylatFej(MozgasBeszallitas, b.Taskaszam, b.Szallito, b.Megjegyzes, 0, QString());
    const bool csalad1 = TNyomdaProfil::Aktualis().Csalad1();
    // Each entry is a pallet key and its quantity, worked out as (sor * alap + csomag) * koteg +
    // darab; pallet 701 would read as 701 25. The order by key matters, since packages and lines
    // are later compared in the order in which they were made.
    const QStringList p = c->QueryValue(QStringLiteral("select string_agg(kod || ' ' || (coalesce((((sor * alap) + csomag)"
                                                       " * koteg), 0) + coalesce(darab, 0)), ',' order by kod) from"
                                                       " palettak where kod = any($1)"),
                                        {QStringLiteral("{%1}").arg(IntArrayVesszovel(b.Palettak))})
                              .toString()
                              .split(u',');
    for (const QString& s : p) {
        const int paletta = s.section(u' ', 0, 0).toInt();
        const double m = s.section(u' ', 1, 1).toDouble();
        // In family 1 the pallet's key remains the package number. Elsewhere the call below
        // replaces it with a drawn one, which is why the state string then shows only its length.
        QString szam = QString::number(paletta);
        if (!csalad1)
            TervixBizonylatGenerator::Egyedi_Azonosito_Kerese(3, szam);
        const int csomag =
            c->QueryValue(QStringLiteral("insert into karucsomag (csomagszam, kulsomegrszam, cikk, raktar, rakhely,"
                                         " mennyiseg, cikkbeszarnetto, taskaszam, beszallito, paletta) values ($1, $2,"
                                         " $3, $4, $5, $6, $7, $8, $9, $10) returning kod"),
                          {szam, b.KulsoMegrendelesszam, b.Cikk, b.Raktar, b.Rakhely, R4(m), b.Beszar, b.Taskaszam,
                           b.BeszallitoPartner > 0 ? QVariant(b.BeszallitoPartner) : QVariant(), paletta})
                .toInt();
        UjKeszaruBizonylatTetel(fej, b.Cikk, csomag, b.Rakhely, b.Raktar, m, 0, true, 1, 0, 0);
        // Closing the pallet belongs to family 1 alone. The last part of the state string holds
        // active flag and status, so an intake closing pallets under another installation would be
        // noticed.
        if (csalad1)
            c->ExecSQL(QStringLiteral("update palettak set aktiv=false, statusz=30 where kod=$1"), {paletta});
    }
    EXPECT_TRUE(KeszletUjraszamolas(tr, b.Cikk));
    // Must be read before the rollback, as nothing of this run is left in the tables afterwards.
    const QString r = BeszallitasAllapot(csalad1);
    tr.Rollback();
    return r;
}

}  // namespace

// Over random pallets (one to six, of bundles and loose units), with and
// without a supplier, with stock already there, in family 1 (packages
// numbered by their pallet, the pallets closed) and elsewhere (ids drawn),
// the intake leaves every table as the statement per pallet did.
TEST_F(KaruKonyvelesek, PalletIntakeEqualsTheStatementPerPalletOverRandomPallets)
{
    // The seed is fixed, so the generator gives the same numbers in each run and a failing round
    // can be repeated. The helper returns 0 to n - 1 and needs an n above 0.
    std::mt19937 g(119);
    const auto v = [&g](int n) { return int(g() % unsigned(n)); };
    for (int kor = 0; kor < 12; ++kor) {
        SCOPED_TRACE(kor);
        // Even rounds run as installation Nyomda1Kod, odd ones as 100. The same parity is passed
        // to BeszallitasAllapot at the end of the round, and the two have to stay together.
        tvxtest::TInstallationScope nyomda(kor % 2 == 0 ? TervixCommonTools::Nyomda1Kod() : 100);
        Db().Exec(L("delete from karubiztet; delete from karubizfej; delete from karucsomag; delete from karucikkkeszlet;"
                    " delete from palettak"));
        // About half the rounds start with a package already in stock. The added 0.5 keeps its
        // quantity above zero, so there is really something for the intake to add to.
        if (v(2) == 1)
            Csomag(1, v(40) + 0.5);
        TBeszallitas b;
        b.Cikk = 1;
        b.Raktar = 1;
        b.Rakhely = v(2) == 0 ? 11 : 12;
        b.Beszar = v(100) * 0.25;
        b.BeszallitoPartner = v(2) == 0 ? 0 : 42;
        b.KulsoMegrendelesszam = QStringLiteral("PO-%1").arg(kor);
        b.Taskaszam = QStringLiteral("2026/%1").arg(700 + kor);
        b.Szallito = QStringLiteral("SZ-%1").arg(kor);
        b.Megjegyzes = L("Beszállítás");
        for (int i = 0, n = 1 + v(6); i < n; ++i) {
            // The last digit of the key is i, so the pallets of a round have different keys, while
            // the random tens put them out of order. The intake must thus arrange its packages by
            // key to match the reference.
            const int kod = 900 + v(50) * 10 + i;
            if (b.Palettak.contains(kod))
                continue;
            // At least one bundle factor and one loose unit keep each pallet above zero. For
            // example 3, 4, 2, 2 and 7 give (3 * 4 + 2) * 2 + 7 = 35.
            Conn()->ExecSQL(L("insert into palettak (kod, sor, alap, csomag, koteg, darab, statusz) values ($1, $2, $3,"
                              " $4, $5, $6, 0)"),
                            {kod, v(4), v(5), v(3), 1 + v(3), 1 + v(30)});
            b.Palettak << kod;
            // The total of the booking is summed with the same formula as the pallets, so the
            // quantity given and the pallets listed agree.
            b.Mennyiseg += D(L("select (sor * alap + csomag) * koteg + darab from palettak where kod = $1"), {kod});
        }
        // The reference has to run first, because it rolls itself back while the intake below is
        // committed. In the other order its pallets would already have packages.
        const QString palettankent = BeszallitasPalettankent(b);
        TPgTransaction tr(GlobalPgConnection.data());
        Beszallitas(tr, b);
        tr.Commit();
        EXPECT_EQ(BeszallitasAllapot(kor % 2 == 0), palettankent);
    }
    Ellenoriz("random intakes of pallets");
}

// What a merge leaves: the packages (a key shown as its rank), the voucher
// lines, the allocations, the order lines and the item stock.
QString OsszevonasAllapot()
{
    // A new package gets another key in each run, but the same rank: keys 15, 16 and 17 in one run
    // and 15, 16 and 18 in the next both read 1, 2, 3. Allocations and order lines exist before
    // the merge, so their keys can be shown as they are.
    return GlobalPgConnection
        ->QueryValue(QStringLiteral(
            "with r as (select kod, dense_rank() over (order by kod) rk from karucsomag) select (select"
            " string_agg(concat_ws(' ', r.rk, cs.mennyiseg, cs.aktiv, cs.raktar, cs.rakhely, cs.taskaszam,"
            " cs.kulsomegrszam), ',' order by r.rk) from karucsomag cs join r on r.kod = cs.kod) || ' | ' || (select"
            " coalesce(string_agg(concat_ws(' ', r.rk, bt.mennyiseg, bt.rakhely, bt.raktar), ',' order by bt.kod), '')"
            " from karubiztet bt join r on r.kod = bt.csomag) || ' | ' || (select string_agg(n.kod || ':' || n.aktiv,"
            " ',' order by n.kod) from karukiutalasnaplo n) || ' | ' || (select string_agg(kod || ':' || kiutalt, ','"
            " order by kod) from karurendeltet) || ' | ' || (select string_agg(cikk || ':' || mennyiseg || '/' ||"
            " kiutalt, ',' order by cikk) from karucikkkeszlet)"))
        .toString();
}

// Over random packages with random allocations on random order lines (some
// lines on several packages), the merge ends the allocations and gives the
// lines back their quantities as the statement per allocation did.
TEST_F(KaruKonyvelesek, MergeEndsTheAllocationsAsTheStatementPerAllocationDid)
{
    std::mt19937 g(119);
    const auto v = [&g](int n) { return int(g() % unsigned(n)); };
    // One order serves all rounds. The clean-up in the loop removes its lines but not its head, so
    // new lines can be added to it each time.
    const int fej = Rendeles();
    for (int kor = 0; kor < 10; ++kor) {
        SCOPED_TRACE(kor);
        Db().Exec(L("delete from karubiztet; delete from karubizfej; delete from karukiutalasnaplo; delete from"
                    " karucsomag; delete from karucikkkeszlet; delete from karurendeltet"));
        std::vector<int> sorok;
        for (int i = 0; i < 3; ++i)
            sorok.push_back(Sor(fej, 1, 500));
        QVector<int> csomagok;
        for (int i = 0, n = 2 + v(3); i < n; ++i) {
            // A package holds at least 20, and its at most three allocations take up to 4.5 each,
            // 13.5 together. The preparation therefore never allocates more than there is.
            csomagok << Csomag(1, 20 + v(20) + 0.25 * v(4), 1, v(2) == 0 ? 11 : 12);
            for (int j = 0, k = v(4); j < k; ++j)
                Kiutal(sorok[size_t(v(3))], csomagok.back(), 1 + v(4) + 0.5 * v(2));
        }
        // The fields are the packages, the order number for the new package, and whether the job
        // bag number is carried over.
        const karucsomag_listaform::TOsszevonas mit{csomagok, QStringLiteral("PO-%1").arg(kor), v(2) == 0};
        QString allokacionkent;
        {
            TPgConnection* c = GlobalPgConnection.data();
            TPgTransaction tr(c);
            // Each entry holds the key of the allocation, the order line and the quantity. Without
            // allocations the string is empty, and SkipEmptyParts then gives an empty list instead
            // of one empty entry.
            const QStringList n = c->QueryValue(QStringLiteral("select string_agg(kod || ' ' || rendeltet || ' ' ||"
                                                               " mennyiseg, ',' order by kod) from karukiutalasnaplo"
                                                               " where aktiv = 1"))
                                      .toString()
                                      .split(u',', Qt::SkipEmptyParts);
            double osszes = 0;
            for (const QString& a : n) {
                const QStringList f = a.split(u' ');
                c->ExecSQL(QStringLiteral("update karukiutalasnaplo set aktiv=0 where kod=$1"), {f[0].toInt()});
                // The quantity goes back to the order line from which it came. A line with
                // allocations on several packages is reduced several times, which is the case
                // where a single joined update could easily count only one of them.
                c->ExecSQL(QStringLiteral("update karurendeltet set kiutalt = tervix_r4(kiutalt - $2) where kod=$1"),
                           {f[1].toInt(), f[2].toDouble()});
                osszes += f[2].toDouble();
            }
            // The item's allocated quantity falls by the whole sum in one step, while its stock
            // change is 0: ending an allocation moves no goods.
            if (!n.isEmpty())
                KeszaruCikkKeszletModositas(1, false, 0, -osszes);
            // By now no active allocation is left, so the merge has only the packages to deal
            // with. The state is then compared with a merge that had to end the allocations
            // itself.
            karucsomag_listaform::Osszevonas(tr, mit);
            allokacionkent = OsszevonasAllapot();
            // Brings the allocations back, so the second run finds them active again.
            tr.Rollback();
        }
        TPgTransaction tr(GlobalPgConnection.data());
        karucsomag_listaform::Osszevonas(tr, mit);
        tr.Commit();
        EXPECT_EQ(OsszevonasAllapot(), allokacionkent);
        Ellenoriz("a merge");
    }
}

// Over random merges (two to five packages at three places, quarter
// quantities, with and without the job bag, on installation 5012 and
// elsewhere), the lines by one statement and the packages closed by one
// update leave what the line and update per package left.
TEST_F(KaruKonyvelesek, MergeByOneStatementATableEqualsTheStatementsPerPackage)
{
    KeszaruData_Peldany();   // made where no automatic store is asked for
    std::mt19937 g(11927);
    const auto v = [&g](int n) { return int(g() % unsigned(n)); };
    const int helyek[][2] = {{1, 11}, {1, 12}, {2, 21}};
    for (int kor = 0; kor < 10; ++kor) {
        SCOPED_TRACE(kor);
        tvxtest::TInstallationScope nyomda(kor % 2 == 0 ? 5012 : 100);
        Db().Exec(L("delete from karubiztet; delete from karubizfej; delete from karukiutalasnaplo; delete from"
                    " karucsomag; delete from karucikkkeszlet; delete from karurendeltet; delete from karurendelfej"));
        // Another item's allocation, which the merge leaves alone.
        Kiutal(Sor(Rendeles(), 2, 5), Csomag(2, 10), 1);
        QVector<int> csomagok;
        for (int i = 0, n = 2 + v(4); i < n; ++i) {
            const auto& h = helyek[v(3)];
            // Stores and locations come in the pairs that SetUp created, as the quantity and the
            // voucher lines are kept by place. Quarter quantities are exact in binary and add up
            // without a rounding error.
            csomagok << Csomag(1, 1 + v(30) + 0.25 * v(4), h[0], h[1]);
            Conn()->ExecSQL(L("update karucsomag set taskaszam = $2, cikkbeszarnetto = $3 where kod = $1"),
                            {csomagok.back(), QStringLiteral("T-%1").arg(v(2)), 0.5 * v(100)});
        }
        const karucsomag_listaform::TOsszevonas mit{csomagok, QStringLiteral("PO-%1").arg(kor), v(2) == 0};
        QString csomagonkent;
        {
            // The line and the update per package, rolled back.
            TPgConnection* c = GlobalPgConnection.data();
            TPgTransaction tr(c);
            const int fej = UjKeszaruBizonylatFej(MozgasAtcsomagolas, QString(), QString(),
                                                  QStringLiteral("%1 csomag összevonása (x)").arg(csomagok.size()), 0,
                                                  QString());
            const QString lista = IntTomb(csomagok);
            const double osszes =
                c->QueryValue(L("select sum(mennyiseg) from karucsomag where kod = any($1::integer[])"), {lista})
                    .toDouble();
            // The fields are later picked by position, and concat_ws leaves out nulls, so none of
            // these columns may be null here. The package with the lowest key comes first and
            // serves as the model for the new one.
            const QStringList cs =
                c->QueryValue(L("select string_agg(concat_ws(' ', kod, rakhely, raktar, mennyiseg, cikkbeszarnetto), ','"
                                " order by kod) from karucsomag where kod = any($1::integer[])"),
                              {lista})
                    .toString()
                    .split(u',');
            const QStringList elso = cs.first().split(u' ');
            // The new package copies place, price and pallet from the first one, takes the summed
            // quantity and gets no number of its own. The job bag number is copied when asked for
            // and otherwise stays null.
            const int uj = c->QueryValue(L("insert into karucsomag (cikk, raktar, rakhely, cikkbeszarnetto,"
                                           " cikkbeszdeviza, arfolyam, paletta, mennyiseg, taskaszam, kulsomegrszam,"
                                           " csomagszam) select cikk, raktar, rakhely, cikkbeszarnetto, cikkbeszdeviza,"
                                           " arfolyam, paletta, $1, case when $2 then taskaszam end, $3, null from"
                                           " karucsomag where kod = $4 returning kod"),
                                         {R4(osszes), mit.Taskaszam, mit.Po, elso[0].toInt()})
                               .toInt();
            // The new package enters with the full quantity at the place of the first one.
            // Together with the negative lines below the voucher adds up to zero: +30 for the new
            // package against -10 and -20 for the old ones.
            UjKeszaruBizonylatTetel(fej, 1, uj, elso[1].toInt(), elso[2].toInt(), osszes, 0, true, 1,
                                    elso[4].toDouble(), 0);
            for (const QString& s : cs) {
                const QStringList f = s.split(u' ');
                // Each old package leaves from its own place and at its own price, not at those of
                // the first, so the lines stay right for every location.
                UjKeszaruBizonylatTetel(fej, 1, f[0].toInt(), f[1].toInt(), f[2].toInt(), -f[3].toDouble(), 0, true, 1,
                                        f[4].toDouble(), 0);
                // On installation 5012 a closed package is also emptied, elsewhere it keeps its
                // last quantity. Only active packages count in the stock, so both give the same
                // total.
                c->ExecSQL(kor % 2 == 0 ? L("update karucsomag set aktiv=0, mennyiseg=0 where kod=$1")
                                        : L("update karucsomag set aktiv=0 where kod=$1"),
                           {f[0].toInt()});
            }
            // Recalculated after the packages were changed, since the sum is taken over those
            // still active. Done earlier it would count both the old packages and the new one.
            EXPECT_TRUE(KeszletUjraszamolas(tr, 1));
            csomagonkent = OsszevonasAllapot();
            tr.Rollback();
        }
        TPgTransaction tr(GlobalPgConnection.data());
        karucsomag_listaform::Osszevonas(tr, mit);
        // In SQL a null part makes the whole concatenation null, which arrives here as an empty
        // string. Two empty strings would be equal without anything having been compared; the
        // other item's allocation keeps that part from being null.
        EXPECT_FALSE(csomagonkent.isEmpty());
        EXPECT_EQ(OsszevonasAllapot(), csomagonkent);
        tr.Rollback();
    }
}

// Every column of the packages, the voucher lines (a package and a voucher
// head shown as their ranks), the allocations and the item stock.
QString SelejtezesAllapot()
{
    // Rows are compared as JSON with only the keys that differ between runs removed, so a column
    // added later is covered without a change here. Lines and allocations may be missing
    // altogether, and coalesce keeps that from turning the whole string into null.
    return GlobalPgConnection
        ->QueryValue(QStringLiteral(
            "with r as (select kod, dense_rank() over (order by kod) rk from karucsomag), f as (select kod,"
            " dense_rank() over (order by kod) rk from karubizfej) select (select string_agg(r.rk || ' ' ||"
            " (to_jsonb(cs) - 'kod')::text, ',' order by r.rk) from karucsomag cs join r on r.kod = cs.kod) || ' | '"
            " || (select coalesce(string_agg(r.rk || ' ' || f.rk || ' ' || (to_jsonb(bt) - 'kod' - 'csomag' -"
            " 'bizfejkod')::text, ',' order by bt.kod), '') from karubiztet bt join r on r.kod = bt.csomag join f on"
            " f.kod = bt.bizfejkod) || ' | ' || (select coalesce(string_agg((to_jsonb(n) - 'kod')::text, ',' order"
            " by n.kod), '') from karukiutalasnaplo n) || ' | ' || (select string_agg((to_jsonb(k) - 'kod')::text,"
            " ',' order by cikk) from karucikkkeszlet k)"))
        .toString();
}

// Over random scrappings (one package in part or several whole, of two
// items, with allocations, with the stock row short of the packages, with
// and without negative stock allowed), the lines, the stock and the
// packages by one statement each leave what the statements per package
// left, and a refusal is the same first refusal.
TEST_F(KaruKonyvelesek, ScrappingByOneStatementATableEqualsTheStatementsPerPackage)
{
    std::mt19937 g(11931);
    const auto v = [&g](int n) { return int(g() % unsigned(n)); };
    const int helyek[][2] = {{1, 11}, {1, 12}, {2, 21}};
    int sikeres = 0, hibas = 0;
    for (int kor = 0; kor < 24; ++kor) {
        SCOPED_TRACE(kor);
        Db().Exec(L("delete from karubiztet; delete from karubizfej; delete from karukiutalasnaplo; delete from"
                    " karucsomag; delete from karucikkkeszlet; delete from karurendeltet; delete from karurendelfej"));
        // The local flag and the option must agree, since the reference below follows the flag and
        // the routine is set through the option.
        const bool negativ = kor % 3 == 0;
        GlobalOpcioTabla()->WriteInt(QStringLiteral("KeszaruNegativKeszlet"), negativ ? 1 : 0);
        QVector<int> csomagok, cikkek;
        for (int i = 0, n = 1 + v(5); i < n; ++i) {
            const auto& h = helyek[v(3)];
            cikkek << 1 + v(2);
            csomagok << Csomag(cikkek.back(), 1 + v(30) + 0.25 * v(4), h[0], h[1]);
        }
        // Half a unit is allocated from one random package. Scrapping that package whole, or
        // leaving less than 0.5 of it, then has to be refused unless negative stock is allowed.
        if (kor % 4 == 1) {
            const int i = v(int(csomagok.size()));
            Kiutal(Sor(Rendeles(), cikkek[i], 50), csomagok[i], 0.5);
        }
        // Puts the stock row 20 below the sum of the packages. A scrapping that the packages
        // themselves allow can then fail at the stock, which reaches the last refusal of the
        // routine.
        if (kor % 5 == 4)
            Db().Exec(L("update karucikkkeszlet set mennyiseg = mennyiseg - 20"));
        // The packages are handed over in random order while the reference goes through them by
        // key. Which package is refused first must therefore not depend on the order of the
        // selection.
        std::shuffle(csomagok.begin(), csomagok.end(), g);
        // Sometimes one package stays out of the selection, so it can be seen that a package not
        // chosen is left alone.
        if (csomagok.size() > 2 && v(2) == 0)
            csomagok.removeLast();
        // A quantity is given only for a single package, from 0.25 to 35, which can exceed the 1
        // to 30.75 it holds. Several packages are scrapped whole, which is asked for with 0.
        const double m = csomagok.size() == 1 ? 0.25 * (1 + v(140)) : 0;
        const TSelejtezes mit{csomagok, QStringLiteral("ok %1").arg(kor), m};
        // Runs one way of scrapping in a transaction that is always undone, and returns either the
        // state or the refusal behind a prefix. Both ways thus start from the same tables, and a
        // refusal is compared as strictly as a booking.
        const auto allapot = [&](const std::function<void(TPgTransaction&)>& aMuvelet) {
            TPgTransaction tr(GlobalPgConnection.data());
            QString r;
            try {
                aMuvelet(tr);
                r = SelejtezesAllapot();
            } catch (const Exception& E) {
                r = L("refused: ") + E.Message();
            }
            tr.Rollback();
            return r;
        };
        const QString csomagonkent = allapot([&](TPgTransaction&) {
            // The line, the package's two updates and the stock per package.
            TPgConnection* c = GlobalPgConnection.data();
            const QStringList cs =
                c->QueryValue(L("select string_agg(concat_ws(' ', cs.kod, cs.cikk, cs.raktar, cs.rakhely, cs.mennyiseg,"
                                " coalesce((select sum(n.mennyiseg) from karukiutalasnaplo n where n.csomag = cs.kod"
                                " and n.aktiv = 1), 0)), ',' order by cs.kod) from karucsomag cs where cs.kod ="
                                " any($1::integer[])"),
                              {IntTomb(csomagok)})
                    .toString()
                    .split(u',');
            const int fej = UjKeszaruBizonylatFej(MozgasSelejtezes, QString(), QString(), mit.Ok, 0, QString());
            for (const QString& sor : cs) {
                const QStringList f = sor.split(u' ');
                const int csomag = f[0].toInt(), cikk = f[1].toInt(), raktar = f[2].toInt(), rakhely = f[3].toInt();
                const double van = f[4].toDouble(), kiutalt = f[5].toDouble();
                // One package is scrapped by the given quantity, several by all they hold.
                const double selejt = R4(csomagok.size() == 1 ? m : van);
                // Scrapping more than there is stays forbidden even where negative stock is
                // allowed. It is tested before the allocation rule, and that order decides which
                // message a request breaking both rules gets.
                if (selejt > R4(van))
                    throw Exception(L("A selejtezendő mennyiség nem lehet nagyobb a csomag mennyiségénél!"));
                // With 10 in the package, 0.5 allocated and 9.75 scrapped, 0.25 would remain and
                // the scrapping is refused. With 9.5 exactly the allocated 0.5 remains, which is
                // allowed.
                if (!negativ && R4(van - selejt) < R4(kiutalt))
                    throw Exception(L("A selejtezés nem viheti a csomag mennyiségét a kiutalt mennyiség alá!"));
                c->ExecSQL(L("insert into karubiztet (bizfejkod,cikk,csomag,rakhely,raktar,mennyiseg)"
                             " values($1,$2,$3,$4,$5,$6)"),
                           {fej, cikk, csomag, rakhely, raktar, -selejt});
                c->ExecSQL(L("update karucsomag set mennyiseg = tervix_r4(mennyiseg + ($1)) where kod=$2"),
                           {-selejt, csomag});
                // A package is closed only when nothing is left in it, and only where negative
                // stock is not allowed. The update tests the quantity in the table, so it has to
                // follow the reduction.
                if (!negativ)
                    c->ExecSQL(L("update karucsomag set aktiv=0 where (kod=$1)and(mennyiseg=0)"), {csomag});
                // The second argument turns the stock check on when negative stock is not allowed.
                // Here the short stock row of some rounds leads to a refusal, even though the
                // package itself had enough.
                if (!KeszaruCikkKeszletModositas(cikk, !negativ, -selejt, 0))
                    throw Exception(L("A készlet frissítés nem sikerült!"));
            }
        });
        const QString egyben = allapot([&](TPgTransaction& tr) { Selejtezes(tr, mit); });
        EXPECT_FALSE(csomagonkent.isEmpty());
        EXPECT_EQ(egyben, csomagonkent);
        (csomagonkent.startsWith(L("refused: ")) ? hibas : sikeres)++;
    }
    // Both the booked and the refused paths were compared.
    EXPECT_GE(sikeres, 6);
    // Without these two counts a change to the random input could leave only bookings or only
    // refusals, and the comparison would quietly lose half its meaning.
    EXPECT_GE(hibas, 3);
}

// --- Bad inputs -------------------------------------------------------------------------------

// Each bad input of a booking is refused with its Hungarian message before
// anything is written: no voucher head, every table as it was.
TEST_F(KaruKonyvelesek, BadInputsAreRefusedBeforeAnythingIsWritten)
{
    const int p = Csomag(1, 10);
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    // Builds an intake that differs from a good one in the value under test. The inner function
    // captures by copy, because it is called long after the arguments of the outer one are gone.
    const auto be = [](double m, int raktar, int rakhely, double ar = 50) {
        return [=](TPgTransaction& tr) {
            TBeszallitas b;
            b.Cikk = 1;
            b.Raktar = raktar;
            b.Rakhely = rakhely;
            b.Mennyiseg = m;
            b.Beszar = ar;
            Beszallitas(tr, b);
        };
    };
    const QString mennyiseg = L("Érvénytelen mennyiség! A mennyiség 0-nál nagyobb, legfeljebb 100 000 000 000 lehet.");
    const QString ar = L("Érvénytelen beszerzési ár! Az ár 0 és 100 000 000 000 közötti szám lehet.");
    const QString nincs = L("A kijelölt csomagok nem találhatóak!");
    struct TEset {
        const char* Nev;
        std::function<void(TPgTransaction&)> Muvelet;
        QString Uzenet;
    } esetek[] = {
        {"intake of NaN", be(nan, 1, 11), mennyiseg},
        {"intake of infinity", be(inf, 1, 11), mennyiseg},
        {"intake of minus infinity", be(-inf, 1, 11), mennyiseg},
        {"intake of 1e300", be(1e300, 1, 11), mennyiseg},
        {"intake above the bound", be(MaxMennyiseg + 1, 1, 11), mennyiseg},
        {"intake of 0", be(0, 1, 11), L("A beszállítandó mennyiség nem lehet 0 vagy negatív érték!")},
        {"intake at a NaN price", be(5, 1, 11, nan), ar},
        {"intake at a negative price", be(5, 1, 11, -10), ar},
        {"intake into store 77 / location 777", be(5, 77, 777), L("Ismeretlen rakhely: 777")},
        {"intake into a location of another store", be(5, 2, 11), L("A(z) 11 rakhely nem a(z) 2 raktárhoz tartozik!")},
        {"intake into a location without a store", be(5, 1, 30), L("Ismeretlen rakhely: 30")},
        {"intake of an unknown item",
         [](TPgTransaction& tr) {
             // No store or location is named, so the unknown item is the error this case is about.
             TBeszallitas b;
             b.Cikk = 99;
             b.Mennyiseg = 5;
             Beszallitas(tr, b);
         },
         L("Ismeretlen Cikk!")},
        {"intake of an unknown pallet",
         [](TPgTransaction& tr) {
             // SetUp creates only pallet 701, so 799 has no row. The quantity is a valid one and
             // cannot be the reason for the refusal.
             TBeszallitas b;
             b.Cikk = 1;
             b.Mennyiseg = 25;
             b.Palettak = {799};
             Beszallitas(tr, b);
         },
         L("Ismeretlen paletta: 799")},
        {"repricing of an unknown package", [](TPgTransaction& tr) { Atarazas(tr, {{999999}, L("m"), 60}); }, nincs},
        {"repricing of a known and an unknown package",
         [p](TPgTransaction& tr) { Atarazas(tr, {{p, 999999}, L("m"), 60}); }, nincs},
        {"repricing to -10", [p](TPgTransaction& tr) { Atarazas(tr, {{p}, L("m"), -10}); }, ar},
        {"repricing to NaN", [p, nan](TPgTransaction& tr) { Atarazas(tr, {{p}, L("m"), nan}); }, ar},
        {"move of an unknown package", [](TPgTransaction& tr) { Athelyezes(tr, {{999999}, 21}); }, nincs},
        {"move to an unknown location", [p](TPgTransaction& tr) { Athelyezes(tr, {{p}, 777}); }, L("Ismeretlen raktár!")},
        {"scrapping of NaN", [p, nan](TPgTransaction& tr) { Selejtezes(tr, {{p}, L("ok"), nan}); }, mennyiseg},
        {"scrapping of an unknown and a known package",
         [p](TPgTransaction& tr) { Selejtezes(tr, {{p, 999999}, L("ok"), 0}); }, nincs},
        {"split into 0/0",
         [p](TPgTransaction& tr) { Bontas(tr, {p, {{QString(), 4, 0, 0}, {QString(), 6, 0, 0}}, QString()}); },
         L("Ismeretlen rakhely: 0")},
        {"split into 77/999",
         [p](TPgTransaction& tr) { Bontas(tr, {p, {{QString(), 4, 77, 999}, {QString(), 6, 1, 11}}, QString()}); },
         L("Ismeretlen rakhely: 999")},
        {"split into store 2 at a location of store 1",
         [p](TPgTransaction& tr) { Bontas(tr, {p, {{QString(), 4, 2, 11}, {QString(), 6, 1, 11}}, QString()}); },
         L("A(z) 11 rakhely nem a(z) 2 raktárhoz tartozik!")},
        {"split into a NaN piece",
         [p, nan](TPgTransaction& tr) { Bontas(tr, {p, {{QString(), nan, 1, 11}, {QString(), 10, 1, 11}}, QString()}); },
         mennyiseg},
        {"split of an unknown package",
         [](TPgTransaction& tr) { Bontas(tr, {999999, {{QString(), 1, 1, 11}}, QString()}); }, nincs},
        {"allocation of NaN",
         [p, nan](TPgTransaction& tr) { CikkKiutalasForm::Kiutalas(tr, {Sor(Rendeles(), 1, 5), {{p, nan}}, false}); },
         L("A kiutalás oszlopban nem adott meg kiutalási értéket!")},
        {"receipt correction to NaN",
         [nan](TPgTransaction& tr) {
             // The correction needs a real receipt line, so the case first books a good intake of
             // 5 and looks up its line. Both belong to the transaction of the loop below and
             // disappear with it.
             TBeszallitas b;
             b.Cikk = 2;
             b.Mennyiseg = 5;
             const int cs = Beszallitas(tr, b);
             KaruBizonylat_ListaForm::BevetJavitas(I(L("select kod from karubiztet where csomag = $1"), {cs}), nan,
                                                   L("x"));
         },
         L("Az új mennyiség 0 és a csomag mennyisége között lehet!")},
        {"allocation to an unknown order line",
         [p](TPgTransaction& tr) { CikkKiutalasForm::Kiutalas(tr, {999999, {{p, 1}}, false}); },
         L("A rendelési tétel nem található!")},
    };
    // Taken once, before the first case. As each case has to leave the tables unchanged, the same
    // fingerprint serves for all of them, and a case that left something behind would show at
    // once.
    const auto elotte = keszletinvariansok::Ujjlenyomat(true);
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Nev);
        {
            // The inner block ends the transaction without a commit before the tables are
            // compared. Some cases write rows of preparation, such as an order or an intake, and
            // these have to be gone by then.
            TPgTransaction tr(Conn());
            const auto hiba = RaisedMessage([&] { e.Muvelet(tr); });
            EXPECT_EQ(hiba, e.Uzenet);
        }
        EXPECT_EQ(keszletinvariansok::Eltero(elotte, keszletinvariansok::Ujjlenyomat(true)), QStringList());
        EXPECT_EQ(I(L("select count(*) from karubizfej")), 0);
    }
    // The bound itself is booked exactly, and a split piece's store comes
    // from its location.
    TPgTransaction tr(Conn());
    // The bound belongs to the allowed range: exactly MaxMennyiseg is booked, while one more was
    // refused above. A double holds both numbers exactly, so the difference of 1 is not lost.
    TBeszallitas b;
    b.Cikk = 2;
    b.Rakhely = 21;
    b.Raktar = 2;
    b.Mennyiseg = MaxMennyiseg;
    const int k = Beszallitas(tr, b);
    EXPECT_EQ(D(L("select mennyiseg from karucsomag where kod = $1"), {k}), MaxMennyiseg);
    // The first piece names location 21 with store 0 and must end up in store 2; the second names
    // both. The returned key is that of the second piece, as the next check shows with 1/12.
    const int uj = Bontas(tr, {p, {{QString(), 4, 0, 21}, {QString(), 6, 1, 12}}, QString()});
    EXPECT_EQ(E(L("select raktar || '/' || rakhely from karucsomag where kod = $1"), {uj}).toString(), L("1/12"));
    // The pieces point back to the split package through szulocsomag. Their order by key follows
    // the order in which they were asked for.
    EXPECT_EQ(E(L("select string_agg(raktar || '/' || rakhely, ',' order by kod) from karucsomag where szulocsomag = $1"),
                {p})
                  .toString(),
              L("2/21,1/12"));
    tr.Commit();
    Ellenoriz("the bound and the split");
}

// A pallet count below 1 makes no pallet.
TEST_F(KaruKonyvelesek, PalletsOfACountBelowOneAreRefused)
{
    for (int db : {-10, 0}) {
        SCOPED_TRACE(db);
        Palettakeszites::TLetrehozas l;
        l.Diszpo = 1;
        // A good count stands before the bad one, so a routine that checked each count only as it
        // came to it would already have made a pallet for the 10.
        l.Darabok = {10, db};
        EXPECT_EQ(RaisedMessage([&] { Palettakeszites::Letrehozas(l); }), L("Érvénytelen mennyiség!"));
        // The one pallet left is 701 from SetUp.
        EXPECT_EQ(I(L("select count(*) from palettak")), 1);
    }
}

// A head the server refuses reaches the caller in the routine's words; the
// server's text is in the log.
TEST_F(KaruKonyvelesek, AFailedVoucherHeadRaisesItsOwnMessage)
{
    // The log is also kept in memory from here on, so that the text can be looked up below without
    // reading a log file.
    TervixNaplo::NaploPufferbeIs(true, true);
    // Throwing from the hook stands in for the server's refusal: the insert is never sent, yet the
    // routine sees the same exception type and the same SQLSTATE, 23502, as for a real null in a
    // required column.
    SetStatementHook(Conn(), [](const QString& sql) {
        if (sql.contains(QLatin1String("insert into karubizfej")))
            throw EPgError(QStringLiteral("null value in column \"mozgastipus\" violates not-null constraint"),
                           QStringLiteral("23502"), sql, true);
    });
    TPgTransaction tr(Conn());
    TBeszallitas b;
    b.Cikk = 1;
    b.Mennyiseg = 5;
    EXPECT_EQ(RaisedMessage([&] { Beszallitas(tr, b); }), L("A bizonylatfej létrehozása nem sikerült!"));
    // Taken off before the checks, so later statements on this connection run normally again.
    SetStatementHook(Conn(), nullptr);
    TervixNaplo::NaploPufferbeIs(false, false);
    // The clerk's message does not name the cause, so the log is the only place where it can still
    // be found.
    EXPECT_TRUE(TervixNaplo::NaploMemoriaLista().join(QLatin1Char('\n')).contains(L("violates not-null constraint")));
}

// The intake's own refusal reaches a caller that books it inside its
// transaction, and the caller's rollback takes every package back.
TEST_F(KaruKonyvelesek, TheIntakesMessageReachesTheCallersTransaction)
{
    const auto elotte = keszletinvariansok::Ujjlenyomat(true);
    {
        TPgTransaction tr(Conn());
        TBeszallitas b;
        b.Cikk = 1;
        b.Mennyiseg = 25;
        b.Palettak = {701};
        // The first intake succeeds but is not committed. The second, on the same connection,
        // already sees its package, so the refusal works inside one transaction as well as between
        // two.
        EXPECT_GT(Beszallitas(tr, b), 0);
        EXPECT_EQ(RaisedMessage([&] { Beszallitas(tr, b); }), L("Az alábbi palettákból már készült készáru csomag:\r701"));
    }
    // The block ended without a commit, so the good first intake is gone too, not only the refused
    // one.
    EXPECT_EQ(keszletinvariansok::Eltero(elotte, keszletinvariansok::Ujjlenyomat(true)), QStringList());
    // The name the other code calls logs the refusal and returns 0.
    EXPECT_GT(KeszaruBeszallitas(1, 1, 11, 25, 50, {701}, 0, {}, {}, {}, {}, {}, {}, 0, 0), 0);
    // The call above this one was kept, so here the pallet already has its package. The return
    // value 0 stands for the refusal, as no exception leaves this function and a caller has to
    // test the key.
    EXPECT_EQ(KeszaruBeszallitas(1, 1, 11, 25, 50, {701}, 0, {}, {}, {}, {}, {}, {}, 0, 0), 0);
    Ellenoriz("two intakes of one pallet");
}

// The merge as a routine without its questions: inside the caller's
// transaction it books the new package and ends the allocations; the
// caller's rollback takes all of it back; packages of two items are refused.
TEST_F(KaruKonyvelesek, TheMergeBooksInsideTheCallersTransaction)
{
    const int a = Csomag(1, 10), b = Csomag(1, 20), c = Csomag(2, 5);
    // Package b gets an allocation, so the merge has one to end. Package c belongs to item 2 and
    // is there for the refusal.
    Kiutal(Sor(Rendeles(), 1, 5), b, 5);
    const auto elotte = keszletinvariansok::Ujjlenyomat(true);
    {
        TPgTransaction tr(Conn());
        const karucsomag_listaform::TOsszevont r = karucsomag_listaform::Osszevonas(tr, {{a, b}, L("PO-7"), true});
        // The 30 is the sum of 10 and 20, and the new package is active and carries the order
        // number given in the call.
        EXPECT_EQ(E(L("select mennyiseg || '|' || aktiv || '|' || kulsomegrszam from karucsomag where kod = $1"),
                    {r.Csomag})
                      .toString(),
                  L("30|1|PO-7"));
        EXPECT_EQ(r.Kodok, QStringLiteral("%1, %2").arg(a).arg(b));
        EXPECT_EQ(I(L("select count(*) from karukiutalasnaplo where aktiv = 1")), 0);
        // The rules are checked before the transaction ends, so they hold for what the merge
        // itself wrote and not only for what is left after the rollback.
        Ellenoriz("the merge");
        // The new package is used in the next merge within the same transaction, which shows that
        // it can be found there like any other.
        EXPECT_EQ(RaisedMessage([&] { karucsomag_listaform::Osszevonas(tr, {{r.Csomag, c}, QString(), true}); }),
                  L("Csak azonos cikkhez tartozó csomagok vonhatóak össze!"));
    }
    EXPECT_EQ(keszletinvariansok::Eltero(elotte, keszletinvariansok::Ujjlenyomat(true)), QStringList());
}

// --- Two clients at once --------------------------------------------------------------------

// Two intakes of one pallet: the second waits for the first's pallet lock
// and then finds its package.
TEST_F(KaruKonyvelesek, TwoClientsTakingOnePalletInMakeOnePackage)
{
    TMasik b(*this, QStringLiteral("beszallitas"), 701, 0, 25);
    bool vart = false;
    // At its commit the first client has already written the package but not yet made it visible
    // to others. The second client can then learn of it only by waiting, so without the pallet
    // lock it would make a second package.
    const QString a = Szunettel(QStringLiteral("commit"), b, [] { return Muvelet(QStringLiteral("beszallitas"), 701, 0, 25); },
                                vart);
    EXPECT_EQ(a, L("ok"));
    // The outcome texts alone would also fit two bookings that ran one after the other. The wait
    // shows that they really overlapped.
    EXPECT_TRUE(vart);
    EXPECT_EQ(b.Eredmeny(), L("Az alábbi palettákból már készült készáru csomag:\r701"));
    EXPECT_EQ(I(L("select count(*) from karucsomag where paletta = 701")), 1);
    Ellenoriz("two intakes of one pallet");
}

// A note of an order and a merge or revocation of its allocated package, in
// both orders: the note delivers only what is still allocated when it
// books, and the other booking is refused in Hungarian or waits its turn.
TEST_F(KaruKonyvelesek, ANoteAndAMergeOrRevocationOfItsPackage)
{
    struct TEset {
        const char* Nev;
        bool JegyzetSzunetel;   // the note is paused after reading the allocations; else the other before its commit
        const char* Masik;
        QString JegyzetVart, MasikVart;
        double Keszlet;        // the item's stock afterwards
    } esetek[] = {
        {"note paused, merge", true, "osszevonas", L("ok"), L("elutasítva"), 10},
        {"merge paused, note", false, "osszevonas", L("Nincs kiutalt mennyiség amihez szállítólevelet lehetne készíteni!"),
         L("ok"), 50},
        {"note paused, revocation", true, "visszavonas", L("ok"), L("A kiutalás már nem létezik!"), 10},
        {"revocation paused, note", false, "visszavonas",
         L("Nincs kiutalt mennyiség amihez szállítólevelet lehetne készíteni!"), L("ok"), 50},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Nev);
        Db().Exec(L("delete from karubiztet; delete from karubizfej; delete from karuszalltet; delete from karuszallfej;"
                    " delete from karukiutalasnaplo; delete from karucsomag; delete from karucikkkeszlet;"
                    " delete from karurendeltet; delete from karurendelfej; delete from szallit"));
        // Package p is wholly allocated and q only serves as the partner for the merge. Together
        // they hold 50, so 10 remain once a note has delivered the 40, and 50 remain if it finds
        // nothing to deliver.
        const int p = Csomag(1, 40), q = Csomag(1, 10);
        const int rendel = Rendeles();
        const int naplo = Kiutal(Sor(rendel, 1, 40), p, 40);
        const QString masik = QString::fromLatin1(e.Masik);
        // The merge needs a package key, the revocation the key of the log row. The second key, q,
        // is used by the merge only.
        const int a = masik == QLatin1String("osszevonas") ? p : naplo;
        bool vart = false;
        QString jegyzet, masikEredmeny;
        if (e.JegyzetSzunetel) {
            TMasik m(*this, masik, a, q);
            // The pattern names the note's temporary table, so the pause falls after the
            // allocations were gathered and before they are used. That is the moment at which a
            // merge or a revocation could pull them away.
            jegyzet = Szunettel(QStringLiteral("from tmp_karuszallito_kiutalas"), m,
                                [&] { return Muvelet(QStringLiteral("szallito"), rendel, 0, 0); }, vart);
            masikEredmeny = m.Eredmeny();
        } else {
            TMasik m(*this, QStringLiteral("szallito"), rendel);
            // Here the merge or the revocation has done its work and stands before its commit. The
            // note must not deliver from the allocations as they were before it, but has to wait
            // and read them again.
            masikEredmeny = Szunettel(QStringLiteral("commit"), m, [&] { return Muvelet(masik, a, q, 0); }, vart);
            jegyzet = m.Eredmeny();
        }
        EXPECT_TRUE(vart) << "the other client waited for the paused one";
        EXPECT_EQ(jegyzet, e.JegyzetVart);
        EXPECT_EQ(masikEredmeny, e.MasikVart);
        // This separates a delivery from a mere message: a note that answered with a refusal but
        // still took the goods would leave 10 instead of 50.
        EXPECT_EQ(R4(D(L("select coalesce(sum(mennyiseg), 0) from karucikkkeszlet where cikk = 1"))), e.Keszlet);
        Ellenoriz(e.Nev);
    }
}

// An allocation and a split or a scrapping of its package, in both orders:
// the later one sees the earlier one's booking under the lock.
TEST_F(KaruKonyvelesek, AnAllocationAndASplitOrScrappingOfItsPackage)
{
    struct TEset {
        const char* Nev;
        bool KiutalasSzunetel;
        const char* Masik;
        double Csomag, Kiutalas, MasikMennyiseg;
        QString KiutalasVart, MasikVart;
    } esetek[] = {
        {"allocation paused, split", true, "bontas", 10, 5, 3, L("ok"),
         L("A csomaghoz kiutalás tartozik, ezért nem bontható! Előbb vonja vissza a kiutalást.")},
        {"split paused, allocation", false, "bontas", 10, 5, 3, L("A kijelölt csomagok nem találhatóak!"), L("ok")},
        {"allocation paused, scrapping", true, "selejtezes", 2, 2, 1.2012, L("ok"),
         L("A selejtezés nem viheti a csomag mennyiségét a kiutalt mennyiség alá!")},
        {"scrapping paused, allocation", false, "selejtezes", 2, 2, 1.2012,
         L("A csomagból nem utalható ki ennyi: %1 (kiutalható: 0,7988, kért: 2)"), L("ok")},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Nev);
        Db().Exec(L("delete from karubiztet; delete from karubizfej; delete from karukiutalasnaplo; delete from"
                    " karucsomag; delete from karucikkkeszlet; delete from karurendeltet; delete from karurendelfej;"
                    " delete from szallit"));
        // In the split cases the package holds 10, of which 5 are allocated and 3 split off. In
        // the scrapping cases it holds 2, and 2 - 1.2012 leaves 0.7988, too little for an
        // allocation of 2.
        const int p = Csomag(1, e.Csomag);
        const int sor = Sor(Rendeles(), 1, 50);
        const QString masik = QString::fromLatin1(e.Masik);
        bool vart = false;
        QString kiutalas, masikEredmeny;
        if (e.KiutalasSzunetel) {
            TMasik m(*this, masik, p, 0, e.MasikMennyiseg);
            // The pause at the commit means that the allocation is booked but not yet visible. A
            // split or scrapping that did not wait would still find the package without any
            // allocation.
            kiutalas = Szunettel(QStringLiteral("commit"), m,
                                 [&] { return Muvelet(QStringLiteral("kiutalas"), sor, p, e.Kiutalas); }, vart);
            masikEredmeny = m.Eredmeny();
        } else {
            TMasik m(*this, QStringLiteral("kiutalas"), sor, p, e.Kiutalas);
            masikEredmeny = Szunettel(QStringLiteral("commit"), m, [&] { return Muvelet(masik, p, 0, e.MasikMennyiseg); },
                                      vart);
            kiutalas = m.Eredmeny();
        }
        EXPECT_TRUE(vart);
        // One expected message contains the package's number, which is not known until the package
        // has been made. The packages here have no number of their own, so an empty one is passed
        // along with the key.
        EXPECT_EQ(kiutalas, e.KiutalasVart.contains(L("%1")) ? e.KiutalasVart.arg(CsomagSzamSzoveg(QString(), p))
                                                             : e.KiutalasVart);
        EXPECT_EQ(masikEredmeny, e.MasikVart);
        Ellenoriz(e.Nev);
    }
}

// Bookings that once took the same locks in opposite orders now wait for
// each other: a re-receipt and a note of the same order, and a note and an
// allocation of its package, each pair in both orders.
TEST_F(KaruKonyvelesek, BookingsOfOneItemWaitInsteadOfDeadlocking)
{
    struct TEset {
        const char* Nev;
        const char* Elso;    // paused between its locks
        const char* Minta;   // the statement it is paused before
        const char* Masodik;
    } esetek[] = {
        {"re-receipt paused, note", "visszavetelezes", "update karucsomag set mennyiseg = tervix_r4(case when aktiv",
         "szallito"},
        {"note paused, re-receipt", "szallito", "update karucsomag set mennyiseg = tervix_r4(mennyiseg -",
         "visszavetelezes"},
        {"note paused, allocation", "szallito", "update karucsomag set mennyiseg = tervix_r4(mennyiseg -", "kiutalas"},
        {"allocation paused, note", "kiutalas", "insert into karukiutalasnaplo", "szallito"},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Nev);
        Db().Exec(L("delete from karubiztet; delete from karubizfej; delete from karuszalltet; delete from karuszallfej;"
                    " delete from karukiutalasnaplo; delete from karucsomag; delete from karucikkkeszlet;"
                    " delete from karurendeltet; delete from karurendelfej; delete from szallit"));
        // Package p: 10 delivered on an earlier note of the order, 10
        // allocated to the order, 20 free for another order's line.
        const int p = Csomag(1, 40);
        const int rendel = Rendeles();
        // The line asks for 30, more than the two allocations of 10, so both fit on it.
        const int sor = Sor(rendel, 1, 30);
        Kiutal(sor, p, 10);
        // This earlier note uses up the first allocation and is the one that the re-receipt takes
        // back. The second allocation, made after it, is left for the note under test.
        const int regi = KeszaruSzallitoKeszites(rendel, {});
        Kiutal(sor, p, 10);
        const int masikSor = Sor(Rendeles(), 1, 10);
        // Gives each operation its two keys: the old note for a re-receipt, the order for a new
        // note, and the other order's line with the package for an allocation. The quantity 10
        // passed along is used by the allocation only.
        const auto param = [&](const QString& n) {
            return n == QLatin1String("visszavetelezes") ? std::pair<int, int>{regi, 0}
                   : n == QLatin1String("szallito")      ? std::pair<int, int>{rendel, 0}
                                                         : std::pair<int, int>{masikSor, p};
        };
        const QString elso = QString::fromLatin1(e.Elso), masodik = QString::fromLatin1(e.Masodik);
        TMasik m(*this, masodik, param(masodik).first, param(masodik).second, 10);
        bool vart = false;
        // The pause falls between two locks of the first booking and not at its commit. If the
        // second took the locks in another order, it would hold one that the first still needs,
        // and the server would have to break one of them.
        const QString a = Szunettel(QString::fromLatin1(e.Minta), m,
                                    [&] { return Muvelet(elso, param(elso).first, param(elso).second, 10); }, vart);
        EXPECT_TRUE(vart);
        // Both have to succeed. A broken deadlock would come back from Muvelet as an error text,
        // either here or in the child's outcome.
        EXPECT_EQ(a, L("ok"));
        EXPECT_EQ(m.Eredmeny(), L("ok"));
        Ellenoriz(e.Nev);
    }
}

// A deadlock the server breaks reaches the clerk in the program's words:
// the other connection holds the stock row and asks for the package the
// scrapping holds.
TEST_F(KaruKonyvelesek, ADeadlockIsToldInHungarian)
{
    const int p = Csomag(1, 10);
    std::unique_ptr<TPgConnection> masik = Db().Connect();
    // The session whose timeout runs out first looks for a deadlock and ends its own statement.
    // With 20 seconds there and 100 ms here it is the scrapping that is broken, so its message can
    // be tested.
    masik->ExecSQL(QStringLiteral("set deadlock_timeout = '20s'"));
    Conn()->ExecSQL(QStringLiteral("set deadlock_timeout = '100ms'"));
    std::thread t;
    bool volt = false;
    SetStatementHook(Conn(), [&](const QString& sql) {
        // The scrapping reads the stock row after it has locked the package, so the first such
        // statement is the point between its two locks. Starting the thread twice would also end
        // the program, because a running std::thread must not be assigned to.
        if (volt || !sql.contains(QLatin1String("from karucikkkeszlet")))
            return;
        volt = true;
        t = std::thread([&] {
            try {
                TPgTransaction tr(masik.get());
                // Takes the two rows in the opposite order to the scrapping: first the stock, then
                // the package. The second select blocks until the scrapping is rolled back.
                masik->ExecSQL(QStringLiteral("select kod from karucikkkeszlet where cikk = 1 for update"));
                masik->ExecSQL(QStringLiteral("select kod from karucsomag where kod = $1 for update"), {p});
                tr.Commit();
            } catch (const std::exception&) {
                // the server may break the other side instead
            }
        });
        // Waits for at most 400 * 25 ms, 10 seconds, until the other session really hangs on the
        // package. If the scrapping went on sooner, it might get the stock row first and no
        // deadlock would arise.
        for (int i = 0; i < 400; ++i) {
            if (FFigyelo
                    ->QueryValue(QStringLiteral("select count(*) from pg_stat_activity where pid = $1 and"
                                                " wait_event_type = 'Lock'"),
                                 {masik->BackendPid()})
                    .toInt() > 0)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
    });
    const QString r = Muvelet(QStringLiteral("selejtezes"), p, 0, 1);
    SetStatementHook(Conn(), nullptr);
    // The thread uses locals of this test and has to end before they go. It can end by now,
    // because the broken scrapping has released the package; if the hook never matched, there is
    // nothing to join.
    if (t.joinable())
        t.join();
    // The connection is shared with the tests that follow, so its short timeout must not stay
    // behind.
    Conn()->ExecSQL(QStringLiteral("reset deadlock_timeout"));
    EXPECT_TRUE(volt);
    EXPECT_EQ(r, L("A művelet egy másik munkaállomás műveletével ütközött, kérjük, ismételje meg."));
    // The scrapping of 1 was undone completely, so the package still holds its 10.
    EXPECT_EQ(D(L("select mennyiseg from karucsomag where kod = $1"), {p}), 10.0);
    Ellenoriz("a broken deadlock");
}

// --- The re-receipt ---------------------------------------------------------------------------

// Batch-level stock: a package keeps 19 at 2/21 after its note delivered
// 33; the re-receipt books the 33 back where the package lies, so every
// place's packages equal its voucher lines.
TEST_F(KaruKonyvelesek, AReReceiptOfAPartlyDeliveredPackageBooksWhereItLies)
{
    KeszaruData_Peldany();   // made where no automatic store is asked for
    tvxtest::TInstallationScope keszlet{375};
    // Made through the intake and not by the Csomag helper, so that the package has a voucher line
    // and the comparison by place below has both sides.
    const int p = KeszaruBeszallitas(1, 2, 21, 52, 50, {}, 0, {}, {}, {}, {}, {}, {}, 0, 0);
    ASSERT_GT(p, 0);
    const int rendel = Rendeles();
    Kiutal(Sor(rendel, 1, 33), p, 33);
    const int szall = KeszaruSzallitoKeszites(rendel, {});
    ASSERT_GT(szall, 0);
    EXPECT_GT(KaruSzallitoLevel_ListaForm::Visszavetelezes(szall, L("vissza"), nullptr), 0);
    // The 33 return to the 19 that stayed, 52 in all, still at location 21 of store 2. The default
    // place 1/11 from SetUp must not appear here.
    EXPECT_EQ(E(L("select mennyiseg || '@' || raktar || '/' || rakhely || '/' || aktiv from karucsomag where kod = $1"),
                {p})
                  .toString(),
              L("52@2/21/1"));
    // Counts the places where active packages and voucher lines differ. The full join also catches
    // a place found on one side only, and places whose lines cancel out to zero are left aside.
    EXPECT_EQ(I(L("select count(*) from (select cs.raktar, cs.rakhely, sum(cs.mennyiseg) m from karucsomag cs where"
                  " cs.aktiv = 1 group by 1, 2) a full join (select raktar, rakhely, sum(mennyiseg) m from karubiztet"
                  " group by 1, 2 having tervix_r4(sum(mennyiseg)) <> 0) b using (raktar, rakhely) where"
                  " tervix_r4(coalesce(a.m, 0)) <> tervix_r4(coalesce(b.m, 0))")),
              0);
    EXPECT_EQ(I(L("select count(*) from tervix_history where tablanev = 'karuszallfej' and tablakod = $1"), {szall}), 1);
    Ellenoriz("the re-receipt");
}

// A failure at every statement of the re-receipt leaves nothing of it, its
// history row included.
TEST_F(KaruKonyvelesek, AFailureAtEveryStatementOfTheReReceiptLeavesNothing)
{
    // The whole package is allocated and delivered, so nothing of it is left in stock when the
    // re-receipt begins.
    const int p = Csomag(1, 20);
    const int rendel = Rendeles();
    Kiutal(Sor(rendel, 1, 20), p, 20);
    const int szall = KeszaruSzallitoKeszites(rendel, {});
    // The function passed in tells by its result whether the re-receipt was booked, so it can be
    // tried again after each failure that is forced on it.
    EXPECT_GT(keszletinvariansok::HibaMindenUtasitasnal(Conn(), [&] {
                  return KaruSzallitoLevel_ListaForm::Visszavetelezes(szall, L("vissza"), nullptr) > 0;
              }),
              0);
    // A history row written outside the transaction would survive a failed try, and the count
    // would then be above 1.
    EXPECT_EQ(I(L("select count(*) from tervix_history where tablanev = 'karuszallfej' and tablakod = $1"), {szall}), 1);
    Ellenoriz("the re-receipt");
}

// --- Voucher lines by one statement --------------------------------------------------------

// The lines of a voucher (head and package shown as their rank), the
// packages and the item stock.
QString TetelekAllapot()
{
    // Lines are ordered by key but their keys are not shown, as these differ between the runs.
    // Package keys appear as they are, because the bookings compared with this state use packages
    // that existed before both runs.
    return GlobalPgConnection
        ->QueryValue(QStringLiteral(
            "select (select coalesce(string_agg(concat_ws(' ', t.cikk, t.csomag, t.rakhely, t.raktar, t.mennyiseg,"
            " t.listaardb, t.beszarhuf, t.listaarhuf), ',' order by t.kod), '') from karubiztet t) || ' | ' || (select"
            " string_agg(concat_ws(' ', kod, mennyiseg, aktiv, raktar, rakhely, cikkbeszarnetto), ',' order by kod)"
            " from karucsomag) || ' | ' || (select coalesce(string_agg(cikk || ':' || mennyiseg || '/' || kiutalt, ','"
            " order by cikk), '') from karucikkkeszlet)"))
        .toString();
}

// Over random lines (two items, packages at three places, locations looked
// up, in and out, allocation changes, with and without the checks), the
// lines by one statement leave the lines and the stock the routine per line
// left, return the lines' keys in order, and refuse a missing package or a
// stock going below zero with the routine's own message.
TEST_F(KaruKonyvelesek, VoucherLinesByOneStatementEqualTheRoutinePerLine)
{
    std::mt19937 g(1190);
    const auto v = [&g](int n) { return int(g() % unsigned(n)); };
    std::vector<int> csomagok;
    const int helyek[][2] = {{1, 11}, {1, 12}, {2, 21}};
    // Item and place follow from the index, item 1 + i % 2 and place i % 3. The lines below derive
    // them in the same way from the package they pick.
    for (int i = 0; i < 6; ++i)
        csomagok.push_back(Csomag(1 + i % 2, 40 + v(40) + 0.25 * v(4), helyek[i % 3][0], helyek[i % 3][1]));
    // Books the same lines either by one call or one at a time, under a new voucher head, and
    // undoes them. The result is the state or, after a refusal, its message.
    const auto futtat = [](const std::vector<TKeszaruTetelSor>& sorok, bool ellenorzes, bool egyben, QString& vAllapot,
                           QVector<int>& vKodok) {
        TPgTransaction tr(GlobalPgConnection.data());
        const int fej = UjKeszaruBizonylatFej(MozgasAtcsomagolas, QString(), QString(), L("x"), 0, QString());
        QString hiba;
        try {
            if (egyben)
                vKodok = UjKeszaruBizonylatSorok(fej, sorok, ellenorzes);
            else
                for (const TKeszaruTetelSor& s : sorok)
                    vKodok << UjKeszaruBizonylatTetel(fej, s.Cikk, s.Csomag, s.Rakhely, s.Raktar, s.Mennyiseg,
                                                      s.Kiutalas, ellenorzes, s.ListaarDb, s.BeszarHuf, s.ListaarHuf);
        } catch (const Exception& E) {
            hiba = E.Message();
        }
        // After a refusal the tables are not read, because a transaction in which a statement
        // failed accepts no further queries until it is rolled back.
        vAllapot = hiba.isEmpty() ? TetelekAllapot() : hiba;
        tr.Rollback();
    };
    for (int kor = 0; kor < 16; ++kor) {
        SCOPED_TRACE(kor);
        const bool ellenorzes = kor % 2 == 0;
        std::vector<TKeszaruTetelSor> sorok;
        for (int i = 0, n = 1 + v(8); i < n; ++i) {
            const size_t c = size_t(v(6));
            const bool keres = v(3) == 0;
            // With the checks on, the quantities are positive, from 1 to 30.875, so these rounds
            // are not refused. Without them they run from -30 to 29.875 and may take the stock
            // below zero.
            const double m = (ellenorzes ? 1 + v(30) : v(60) - 30) + 0.125 * v(8);
            // In about a third of the lines the location is 0 and has to be looked up, with a
            // store that may be 0 as well. The others name a location that need not be the
            // package's own.
            sorok.push_back({1 + int(c % 2), csomagok[c], keres ? 0 : helyek[v(3)][1], keres ? v(3) : helyek[c % 3][0],
                             m, v(3) == 0 ? 0.5 * v(4) : 0, 1 + v(3), 0.25 * v(400), v(2) == 0 ? 0 : 0.5 * v(100)});
        }
        QString soronkent, egyben;
        QVector<int> k1, k2;
        futtat(sorok, ellenorzes, false, soronkent, k1);
        futtat(sorok, ellenorzes, true, egyben, k2);
        EXPECT_EQ(egyben, soronkent);
        EXPECT_EQ(k2.size(), int(sorok.size()));
        // The caller matches the keys to its lines by position, so they have to come back in the
        // order of the lines, one for each.
        EXPECT_TRUE(std::is_sorted(k2.begin(), k2.end()));
    }
    // The refusals, after lines that went in.
    const int hianyzo = csomagok.back() + 1000;
    // Each list begins with or consists of something the routine has to judge in line order: two
    // missing packages, of which the first must be named; 5000 taken out of a package that holds
    // less than 80; and an allocation of 5000.
    const std::vector<std::vector<TKeszaruTetelSor>> hibasak = {
        {{1, csomagok[0], 11, 1, 5, 0, 1, 0, 0}, {1, hianyzo, 0, 0, 5, 0, 1, 0, 0}, {2, hianyzo + 1, 0, 0, 1, 0, 1, 0, 0}},
        {{1, csomagok[0], 11, 1, -1, 0, 1, 0, 0}, {1, csomagok[2], 11, 1, -5000, 0, 1, 0, 0}},
        {{2, csomagok[1], 11, 1, 1, 5000, 1, 0, 0}},
    };
    for (const auto& sorok : hibasak) {
        QString soronkent, egyben;
        QVector<int> k1, k2;
        futtat(sorok, true, false, soronkent, k1);
        futtat(sorok, true, true, egyben, k2);
        // The routine's own message starts with a parenthesis. This makes sure that the reference
        // was really refused, since two equal states would satisfy the next comparison too.
        EXPECT_TRUE(soronkent.startsWith(QLatin1Char('('))) << soronkent.toStdString();
        EXPECT_EQ(egyben, soronkent);
    }
}

// Over random moves (packages of two items at three places, some emptied,
// to a place of either store), the lines by one statement leave what the
// two lines per package left.
TEST_F(KaruKonyvelesek, MoveByOneStatementEqualsTheLinesPerPackage)
{
    std::mt19937 g(11928);
    const auto v = [&g](int n) { return int(g() % unsigned(n)); };
    const int helyek[][2] = {{1, 11}, {1, 12}, {2, 21}};
    for (int kor = 0; kor < 8; ++kor) {
        SCOPED_TRACE(kor);
        Db().Exec(L("delete from karubiztet; delete from karubizfej; delete from karucsomag; delete from"
                    " karucikkkeszlet"));
        TAthelyezes mit;
        for (int i = 0, n = 1 + v(5); i < n; ++i) {
            const auto& h = helyek[v(3)];
            // About one package in four is empty, so the move also has to treat packages without
            // any quantity just as the two lines per package do.
            mit.Csomagok << Csomag(1 + v(2), v(4) == 0 ? 0 : 1 + v(30) + 0.25 * v(4), h[0], h[1]);
            Conn()->ExecSQL(L("update karucsomag set cikkbeszarnetto = $2 where kod = $1"),
                            {mit.Csomagok.back(), 0.5 * v(100)});
        }
        mit.CelRakhely = helyek[v(3)][1];
        // The move is told only the location and finds the store itself. The reference needs the
        // store too, and of the three places only 21 lies in store 2.
        const int celRaktar = mit.CelRakhely == 21 ? 2 : 1;
        QString csomagonkent;
        {
            // The two lines per package and the packages' one update, rolled back.
            TPgConnection* c = GlobalPgConnection.data();
            TPgTransaction tr(c);
            const int fej = UjKeszaruBizonylatFej(MozgasAthelyezes, QString(), QString(), QString(), 0, QString());
            for (const QString& s :
                 c->QueryValue(L("select string_agg(concat_ws(' ', cs.kod, cs.cikk, cs.rakhely, cs.raktar, cs.mennyiseg,"
                                 " cs.cikkbeszarnetto, c.listaardb), ',' order by cs.kod) from karucsomag cs join"
                                 " karucikk c on c.kod = cs.cikk where cs.kod = any($1::integer[])"),
                               {IntTomb(mit.Csomagok)})
                     .toString()
                     .split(u',')) {
                const QStringList f = s.split(u' ');
                const double m = R4(f[4].toDouble());
                // The goods leave the old place and arrive at the new one with the same quantity
                // and price, so the two lines cancel out and the item's stock stays as it was.
                // That is why the check for negative stock is off in both.
                UjKeszaruBizonylatTetel(fej, f[1].toInt(), f[0].toInt(), f[2].toInt(), f[3].toInt(), -m, 0, false,
                                        f[6].toInt(), f[5].toDouble(), 0);
                UjKeszaruBizonylatTetel(fej, f[1].toInt(), f[0].toInt(), mit.CelRakhely, celRaktar, m, 0, false,
                                        f[6].toInt(), f[5].toDouble(), 0);
            }
            // Done after the lines, though they do not depend on it: the old places were read into
            // the list beforehand.
            c->ExecSQL(L("update karucsomag set raktar = $1, rakhely = $2 where kod = any($3::integer[])"),
                       {celRaktar, mit.CelRakhely, IntTomb(mit.Csomagok)});
            csomagonkent = TetelekAllapot();
            tr.Rollback();
        }
        TPgTransaction tr(GlobalPgConnection.data());
        EXPECT_GT(Athelyezes(tr, mit), 0);
        EXPECT_EQ(TetelekAllapot(), csomagonkent);
        tr.Rollback();
    }
}

// Over random notes (packages delivered whole or in part, several on one
// order line, one package on several lines, some moved after the note), the
// re-receipt's lines by one statement and its packages by one update leave
// what its line and package update per note line left.
TEST_F(KaruKonyvelesek, ReReceiptByOneStatementATableEqualsTheStatementsPerLine)
{
    std::mt19937 g(11961);
    const auto v = [&g](int n) { return int(g() % unsigned(n)); };
    for (int kor = 0; kor < 8; ++kor) {
        SCOPED_TRACE(kor);
        Db().Exec(L("delete from karubiztet; delete from karubizfej; delete from karukiutalasnaplo; delete from"
                    " karuszalltet; delete from karuszallfej; delete from karucsomag; delete from karucikkkeszlet;"
                    " delete from karurendeltet; delete from karurendelfej"));
        const int rendel = Rendeles();
        std::vector<int> sorok, csomagok;
        // The lines take items 1 and 2 in turn, and the index is later used to find the lines that
        // belong to a package's item.
        for (int i = 0, n = 1 + v(3); i < n; ++i)
            sorok.push_back(Sor(rendel, 1 + i % 2, 500));
        for (int i = 0, n = 2 + v(4); i < n; ++i) {
            const int cikk = 1 + v(2);
            const double m = 10 + v(20) + 0.25 * v(4);
            csomagok.push_back(Csomag(cikk, m, v(2) == 0 ? 1 : 2, v(2) == 0 ? 11 : 21));
            // Whole, in part, or on two lines of the item.
            std::vector<int> sajat;
            for (size_t s = 0; s < sorok.size(); ++s)
                if (int(s % 2) + 1 == cikk)
                    sajat.push_back(sorok[s]);
            // With a single order line only item 1 is ordered. Packages of item 2 then stay
            // without an allocation and lie in stock untouched by the note.
            if (sajat.empty())
                continue;
            const int db = v(3);
            // A draw of 0 gives one allocation of the whole package, otherwise there are two of 1
            // to 4 each. Two take at most 8 from a package of at least 10, so it is delivered in
            // part.
            for (int k = 0; k <= db && k < 2; ++k)
                Kiutal(sajat[size_t(v(int(sajat.size())))], csomagok.back(), db == 0 ? m : 1 + v(4));
        }
        const int szall = KeszaruSzallitoKeszites(rendel, {});
        ASSERT_GT(szall, 0);
        // About a third of the packages change their place after the note was made, so the place
        // where a package lies now and the one it was delivered from can differ.
        for (int c : csomagok)
            if (v(3) == 0)
                Conn()->ExecSQL(L("update karucsomag set raktar = 1, rakhely = 12 where kod = $1"), {c});
        QString egyben, soronkent;
        QStringList tetelek;
        {
            TPgTransaction tr(GlobalPgConnection.data());
            const int fej = KaruSzallitoLevel_ListaForm::Visszavetelezes(tr, szall, L("vissza"), nullptr);
            egyben = TetelekAllapot();
            // The reference below is fed with these lines, so both runs use the same places and
            // prices and differ only in how the rows are written. The fields are read by position,
            // so none of them may be null.
            tetelek = E(L("select string_agg(concat_ws(' ', cikk, csomag, rakhely, raktar, mennyiseg, listaardb,"
                          " beszarhuf, listaarhuf), ',' order by kod) from karubiztet where bizfejkod = $1"),
                        {fej})
                          .toString()
                          .split(u',', Qt::SkipEmptyParts);
            tr.Rollback();
        }
        // Without lines the reference would have nothing to book, and the comparison would say
        // nothing about the re-receipt.
        ASSERT_FALSE(tetelek.isEmpty());
        {
            // The line and the package update per note line, rolled back.
            TPgTransaction tr(GlobalPgConnection.data());
            const int fej = UjKeszaruBizonylatFej(9, QString(), QString(), L("vissza"), 0, QString());
            for (const QString& t : tetelek) {
                const QStringList f = t.split(u' ');
                UjKeszaruBizonylatTetel(fej, f[0].toInt(), f[1].toInt(), f[2].toInt(), f[3].toInt(), f[4].toDouble(),
                                        0, false, f[5].toInt(), f[6].toDouble(), f[7].toDouble());
                // A closed package starts again from 0 and not from the quantity it still shows,
                // while an active one keeps what it has: 19 left and 33 returned give 52. Either
                // way it is active afterwards and lies where its line says.
                Conn()->ExecSQL(L("update karucsomag set mennyiseg = tervix_r4(case when aktiv = 1 then mennyiseg else"
                                  " 0 end + $1), raktar = $2, rakhely = $3, aktiv = 1, cikkbeszarnetto = $4 where kod ="
                                  " $5"),
                                {f[4].toDouble(), f[3].toInt(), f[2].toInt(), f[6].toDouble(), f[1].toInt()});
            }
            soronkent = TetelekAllapot();
            tr.Rollback();
        }
        EXPECT_EQ(egyben, soronkent);
    }
}

}  // namespace
