// Record locks between real client sessions: the test process and helper
// processes (lockhelper) on the same test database.

#include "framework/tervix_zarolasok.h"

#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "tests/support/businesssuite.h"
#include "tests/support/raised.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <memory>

namespace test_tervix_zarolasok {

using ::testing::HasSubstr;

namespace {

// One helper client; its lock lives until Finish.
class THelper {
public:
    // Starts the helper at once; it first prints a "PID " line and then the outcome of its lock
    // attempt, so a test reads the two in that order. A barrier of 0 adds no argument, any other
    // value goes last as the advisory lock key. A helper that did not start shows up later as an
    // empty line.
    THelper(const QString& db, const QString& entity, const QString& code, qint64 barrier = 0)
    {
        QStringList args{db, QStringLiteral("7"), QStringLiteral("kovacs"), entity, code};
        if (barrier)
            args << QString::number(barrier);
        FProc.start(QStringLiteral(LOCKHELPER_PATH), args);
        FProc.waitForStarted();
    }
    ~THelper() { Finish(); }
    // Waits in slices of 100 ms until a whole line is there or ms has passed. A timeout raises
    // nothing: the caller gets what has arrived, mostly an empty string, which PidOf turns into 0
    // and a comparison with "OK" rejects.
    QString Line(int ms = 20000)
    {
        QElapsedTimer t;
        t.start();
        while (!FProc.canReadLine() && t.elapsed() < ms)
            FProc.waitForReadyRead(100);
        return QString::fromUtf8(FProc.readLine()).trimmed();
    }
    // Closing the helper's input is its signal to end, and its session and lock go with it. A
    // helper that does not react in 10 seconds is killed. A second call returns at once, so the
    // destructor may follow an explicit Finish.
    void Finish()
    {
        if (FProc.state() == QProcess::NotRunning)
            return;
        FProc.closeWriteChannel();
        if (!FProc.waitForFinished(10000))
            FProc.kill();
        FProc.waitForFinished(2000);
    }

private:
    QProcess FProc;
};

// "PID 4711" gives 4711. A line with another beginning, or one without a number after the prefix,
// gives 0, so a check for a value above 0 also covers a helper that failed or timed out.
int PidOf(const QString& line)
{
    return line.startsWith(QLatin1String("PID ")) ? line.mid(4).toInt() : 0;
}

class Locks : public tvxtest::BusinessSuite {
public:
    // Registers the global lock object once for the whole suite. The database has to exist first,
    // and the user is set only after the registration, because setting it on an unregistered
    // object raises. This process then locks as user 8 and the helpers as user 7, so a refusal
    // text tells which side holds the item.
    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        Db().Exec(QStringLiteral("insert into felhasznalo (kod, userkod, nev) values"
                                 " (7, 'kovacs', 'Kovács Béla'), (8, 'szabo', 'Szabó Éva')"));
        TTervix_Kapcs_Parameterek p;
        GlobalZarolasObjektum()->Alapertelmezett_Alkalmazas_Infok_Generalasa(p);
        GlobalZarolasObjektum()->Kapcsolat_Inicializalas(p);
        GlobalZarolasObjektum()->Kapcsolat_Felhasznalo_Beallitas(8, QStringLiteral("szabo"));
    }
    static void TearDownTestSuite()
    {
        // The registration is closed while the suite's database is still there; the base class
        // takes that down next.
        GlobalZarolasObjektum()->Kapcsolat_Zarasa(false);
        tvxtest::BusinessSuite::TearDownTestSuite();
    }

protected:
    // The log has to be kept in memory during a test, because Attempts and Logged read their
    // evidence from that list.
    void SetUp() override { TervixNaplo::NaploPufferbeIs(true, true); }
    // The empty name releases the locks of every entity name held by the global object, so the
    // next test starts without them. Rows that a test inserts under another holder's identity are
    // not covered; such a test deletes them itself.
    void TearDown() override
    {
        TervixNaplo::NaploPufferbeIs(false, true);
        GlobalZarolasObjektum()->Minden_Zar_Torlese(QString());
    }
    static TTervix_Zarolas_Objektum* Z() { return GlobalZarolasObjektum(); }
    // Counts the attempts from the log, as the lock call does not report them. The figure runs
    // from the last clearing of the list, so a test that measures a second call must clear the
    // list in between.
    static int Attempts()
    {
        int n = 0;
        for (const QString& l : TervixNaplo::NaploMemoriaLista())
            if (l.contains(QStringLiteral("Megnyitás a ciklusban: ")))
                ++n;
        return n;
    }
    // pg_terminate_backend only signals the backend, whose row stays in pg_stat_activity until it
    // has really ended. Polls up to 100 times with 50 ms between, about 5 seconds. FAIL leaves
    // only this function; the calling test goes on and is marked as failed.
    static void WaitGone(int pid)
    {
        for (int i = 0; i < 100; ++i) {
            if (Db().QueryValue(QStringLiteral("select count(*) from pg_stat_activity where pid = %1").arg(pid)) ==
                QLatin1String("0"))
                return;
            QThread::msleep(50);
        }
        FAIL() << "backend " << pid << " did not end";
    }
};


// Walks one item through both states of its holder: alive, it refuses a test-mode look and a real
// request; terminated, it gives way without any retry.
TEST_F(Locks, LiveHolderRefusesOthersAndTerminatedHolderIsReplacedAtFirstAttempt)
{
    THelper a(Db().Name(), QStringLiteral("TASKA"), QStringLiteral("A12"));
    const int pidA = PidOf(a.Line());
    ASSERT_GT(pidA, 0);
    ASSERT_EQ(a.Line(), QStringLiteral("OK"));

    // Names and codes compare in small letters: the same item.
    EXPECT_FALSE(Z()->Zar_Letrehozasa(QStringLiteral("taska"), QStringLiteral("a12"), true));
    // The third argument decides how a refusal is told: true returned false above, false raises
    // the text with the holder's name and the time of the lock.
    const QString refused =
        tvxtest::RaisedMessage([] { Z()->Zar_Letrehozasa(QStringLiteral("taska"), QStringLiteral("a12"), false); })
            .value_or(QString());
    EXPECT_THAT(refused.toStdString(), HasSubstr("Az adott elem már zárolva van!\rFelhasználói név: Kovács Béla\r"
                                                 "Zárolás időpontja: "));
    EXPECT_THAT(refused.toStdString(), HasSubstr("\rElem név: taska\rElem kód: a12"));
    EXPECT_EQ(Attempts(), 21);   // one test-mode look, then 20 attempts

    // Ends the holder on the server side, so it has no chance to release its lock or delete its
    // registration. Both rows are left behind for the next caller to judge.
    Conn()->ExecSQL(QStringLiteral("select pg_terminate_backend($1)"), {pidA});
    WaitGone(pidA);
    // Drops the 21 lines counted above; otherwise the next count would be 22 instead of 1.
    TervixNaplo::NaploMemoriaLista().clear();
    EXPECT_TRUE(Z()->Zar_Letrehozasa(QStringLiteral("TASKA"), QStringLiteral("A12"), false));
    EXPECT_EQ(Attempts(), 1);
    // Taking over the item also removes the registration of the dead holder, not just its lock
    // row.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from tvxdb_kapcsolatok where db_kapcs_id = '%1'").arg(pidA)),
              QStringLiteral("0"));
    // The item was asked for as "TASKA" and "A12" but is stored in small letters, which is what
    // makes differently written names meet in the same row.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select z.entitas_nev, z.entitas_kod, k.felhasznalo_nev from tvxdb_zarolasok z"
                                            " join tvxdb_kapcsolatok k using (egyedi_id)")),
              QStringList{QStringLiteral("taska|a12|szabo")});
}

// A process id alone must not prove that a holder lives, since the server can give the same number
// to a later session. The identity also contains a time, and that part separates the two.
TEST_F(Locks, ReusedProcessIdIsNotTakenForTheOldHolder)
{
    // A live session whose pid an older, vanished registration also names.
    THelper c(Db().Name(), QStringLiteral("partner"), QStringLiteral("1"));
    const int pid = PidOf(c.Line());
    ASSERT_EQ(c.Line(), QStringLiteral("OK"));
    // The one arg call fills all three %1 places with the live session's pid. The inserted
    // identity carries a time in 2001, so it belongs to no running session although its pid does.
    Db().Exec(QStringLiteral("insert into tvxdb_kapcsolatok (egyedi_id, db_kapcs_id, felhasznalo_nev) values"
                             " ('%1-2001-01-01 00:00:00.000000--', '%1', 'kovacs');"
                             "insert into tvxdb_zarolasok (egyedi_id, entitas_nev, entitas_kod) values"
                             " ('%1-2001-01-01 00:00:00.000000--', 'munka', '7')")
                  .arg(pid));
    EXPECT_TRUE(Z()->Zar_Letrehozasa(QStringLiteral("munka"), QStringLiteral("7"), false));
    EXPECT_EQ(Attempts(), 1);
    // Only the outdated registration may go. The live session's row has the same pid, but a
    // present time in its identity, so the pattern does not match it.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from tvxdb_kapcsolatok where egyedi_id like '%-2001-%'")),
              QStringLiteral("0"));
    // The live session's own lock still stands.
    EXPECT_FALSE(Z()->Zar_Letrehozasa(QStringLiteral("partner"), QStringLiteral("1"), true));
}

// Sets pairs of helpers on the same item at the same moment and expects one winner in each pair.
// The advisory lock works as the starting gate, without which the helpers would run one after the
// other as their processes start.
TEST_F(Locks, TwoSessionsRacingForOneItemGetExactlyOneLock)
{
    constexpr int Rounds = 5;
    constexpr int Items = 4;
    for (int round = 0; round < Rounds; ++round) {
        SCOPED_TRACE(round);
        const qint64 barrier = 74220000 + round;
        // Taken before the first helper starts, so none can slip past the gate. The lock belongs
        // to the session, therefore the same connection has to release it.
        Conn()->ExecSQL(QStringLiteral("select pg_advisory_lock($1)"), {barrier});
        std::vector<std::unique_ptr<THelper>> helpers;
        // Dividing by two pairs the neighbours: in round 0 helpers 0 and 1 both want r0_0, helpers
        // 2 and 3 both want r0_1. The round number in the code keeps the items of different rounds
        // apart.
        for (int i = 0; i < Items * 2; ++i)
            helpers.push_back(std::make_unique<THelper>(Db().Name(), QStringLiteral("race"),
                                                        QStringLiteral("r%1_%2").arg(round).arg(i / 2), barrier));
        for (auto& h : helpers)
            ASSERT_GT(PidOf(h->Line()), 0);
        // Every helper is registered and waits at the barrier: let them go.
        Conn()->ExecSQL(QStringLiteral("select pg_advisory_unlock($1)"), {barrier});
        for (int i = 0; i < Items; ++i) {
            // The PID lines were consumed before the gate opened, so the next line of each helper
            // is its result.
            const QString r1 = helpers[size_t(2 * i)]->Line();
            const QString r2 = helpers[size_t(2 * i + 1)]->Line();
            // A sum of 0 would mean that both were refused, a sum of 2 that both believe they hold
            // the item.
            EXPECT_EQ(int(r1 == QLatin1String("OK")) + int(r2 == QLatin1String("OK")), 1) << r1.toStdString() << " / "
                                                                                        << r2.toStdString();
            // The helper reports on a single line, so the text has a space here where the raised
            // message has a carriage return.
            const QString loser = r1 == QLatin1String("OK") ? r2 : r1;
            EXPECT_THAT(loser.toStdString(), HasSubstr("Az adott elem már zárolva van! Felhasználói név: Kovács Béla"));
        }
        // Counted while the helpers still run, because their locks end with them. In LIKE a bare
        // underscore matches any character, so the backslash makes it literal; the doubled percent
        // sign is left as it is by arg and matches the same as one.
        EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from tvxdb_zarolasok where entitas_kod like 'r%1\\_%%'")
                                      .arg(round)),
                  QString::number(Items));
        for (auto& h : helpers)
            h->Finish();
    }
}

// An insert that loses to a row the caller's snapshot cannot see (here a
// repeatable-read transaction and a row committed after its start) rolls
// back alone: every attempt runs, and the caller's transaction stays usable.
TEST_F(Locks, LostInsertInsideTheCallersTransactionRefusesAndLeavesItUsable)
{
    {
        TPgTransaction tr(Conn());
        // PostgreSQL accepts the isolation level only before the first query of the transaction.
        Conn()->ExecSQL(QStringLiteral("set transaction isolation level repeatable read"));
        // A repeatable-read snapshot is taken by the first query, not by the start of the
        // transaction. This count fixes it before the competing row exists; without it the row
        // would be visible and the case would be an ordinary refusal.
        Conn()->ExecSQL(QStringLiteral("select count(*) from tvxdb_zarolasok"));
        Db().Exec(QStringLiteral("insert into tvxdb_zarolasok (egyedi_id, entitas_nev, entitas_kod) values ('m', 'tx', '1')"));
        // The holder's row cannot be seen from this snapshot, so the text names no user, unlike
        // the refusal by a visible lock.
        EXPECT_EQ(tvxtest::RaisedMessage([] { Z()->Zar_Letrehozasa(QStringLiteral("tx"), QStringLiteral("1"), false); }),
                  QStringLiteral("Nem sikerült a zárolás az adott elemen!"));
        // The call is not in test mode, so the extra look is missing and 20 attempts remain of the
        // 21 in the first test.
        EXPECT_EQ(Attempts(), 20);
        // In PostgreSQL an error aborts the whole transaction unless it is rolled back to a
        // savepoint, and then even this simple query would raise.
        EXPECT_NO_THROW(Conn()->ExecSQL(QStringLiteral("select 1")));
    }
    // The row belongs to the made-up holder 'm', so TearDown would leave it behind.
    Db().Exec(QStringLiteral("delete from tvxdb_zarolasok where egyedi_id = 'm'"));
}

// The lock object takes the item in its constructor and gives it back in its destructor. A lock is
// not re-entrant: a second object for the same item is refused even in the same session, and the
// text names the own user.
TEST_F(Locks, OwnLockIsHeldForTheObjectsLifetime)
{
    {
        TTvxRekordZarolo lock(QStringLiteral(" Taska "), QStringLiteral("5"));
        // Blanks at the ends are cut, but the object keeps the letter case it was given; only the
        // comparison ignores case.
        EXPECT_EQ(lock.EntitasNev(), QStringLiteral("Taska"));
        const QString second =
            tvxtest::RaisedMessage([] { TTvxRekordZarolo again(QStringLiteral("taska"), QStringLiteral("5")); })
                .value_or(QString());
        EXPECT_THAT(second.toStdString(), HasSubstr("Az adott elem már zárolva van!\rFelhasználói név: Szabó Éva"));
    }
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from tvxdb_zarolasok")), QStringLiteral("0"));
    // The destructor has already released the item, and releasing something not held returns false
    // instead of raising.
    EXPECT_FALSE(Z()->Zar_Elengedese(QStringLiteral("taska"), QStringLiteral("5")));
    // A name of blanks only is empty after trimming and counts as missing.
    EXPECT_EQ(tvxtest::RaisedMessage([] { TTvxRekordZarolo l(QStringLiteral(" "), QStringLiteral("5")); }),
              QStringLiteral("A zárolandó objektum kódját és nevét kötelező megadni!"));
}

// An empty identity names nobody who could be alive, so the row is treated as abandoned and the
// item is taken at the first attempt.
TEST_F(Locks, RowWithEmptyHolderDoesNotBlock)
{
    Db().Exec(QStringLiteral("insert into tvxdb_zarolasok (egyedi_id, entitas_nev, entitas_kod) values ('', 'cikk', '3')"));
    EXPECT_TRUE(Z()->Zar_Letrehozasa(QStringLiteral("cikk"), QStringLiteral("3"), false));
    EXPECT_EQ(Attempts(), 1);
}

// With no global connection the calls quietly do nothing, even in the mode that otherwise raises.
// That differs from a connection without registration, where the same calls raise.
TEST_F(Locks, WithoutConnectionEveryOperationIsOff)
{
    UseGlobalConnection(nullptr);
    EXPECT_FALSE(Z()->Zar_Letrehozasa(QStringLiteral("taska"), QStringLiteral("9"), false));
    EXPECT_FALSE(Z()->Zar_Elengedese(QStringLiteral("taska"), QStringLiteral("9")));
    {
        // The constructor neither locks nor raises here; the empty name marks the object as one
        // that holds nothing.
        TTvxRekordZarolo nothing(QStringLiteral("taska"), QStringLiteral("9"));
        EXPECT_TRUE(nothing.EntitasNev().isEmpty());
    }
    // The connection must be back before TearDown, which releases the locks through the global
    // object.
    UseGlobalConnection(Conn());
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from tvxdb_zarolasok")), QStringLiteral("0"));
}

// This process as another client: a session of its own as the global
// connection and a lock component of its own.
class OwnClient : public Locks {
protected:
    // Runs before SetUp. The session becomes the global connection before Register is called, so
    // Z2 registers this new session and not the suite's.
    OwnClient() : FSession(Db().Connect()) { UseGlobalConnection(FSession.get()); }
    // Registers the component; the clean-up of stale rows runs on its first registration.
    void Register()
    {
        TTervix_Kapcs_Parameterek p;
        Z2.SetExtra_Egyedi_Azonosito(QStringLiteral("k7Xb2"));
        Z2.Kapcsolat_Inicializalas(p);
    }
    // Matches a part of a line in its exact letter case, anywhere in the list since it was last
    // cleared.
    static bool Logged(const QString& text)
    {
        for (const QString& l : TervixNaplo::NaploMemoriaLista())
            if (l.contains(text))
                return true;
        return false;
    }
    // Declared before Z2 on purpose of lifetime: members are destroyed in reverse order, so the
    // component goes while its session still exists.
    std::unique_ptr<TPgConnection> FSession;
    TTervix_Zarolas_Objektum Z2;
};

// Nobody closes the registration here. Destroying the session alone has to make the component log
// its closing and empty its data, so that it does not go on with the identity of a dead session.
TEST_F(OwnClient, DestroyedConnectionEndsTheRegistrationWithItsClosingLines)
{
    Register();
    // A copy by value, needed because the component's own record is emptied below while the
    // expected log line still needs the old identifiers.
    const TTervix_KapcsolatAzonositas_Rekord rek = Z2.Kapcsolat_Rekord();
    ASSERT_FALSE(rek.Egyedi_KapcsAzo.isEmpty());
    // Removes the lines of the registration, so those found below come from the closing.
    TervixNaplo::NaploMemoriaLista().clear();
    FSession.reset();
    EXPECT_TRUE(Z2.Kapcsolat_Rekord().DB_Kapcsolat_ID.isEmpty());
    EXPECT_TRUE(Z2.Kapcsolat_Rekord().Egyedi_KapcsAzo.isEmpty());
    EXPECT_TRUE(Z2.Kapcsolat_Azonosito_Mezo_Nev().isEmpty());
    for (const QString& line :
         {QStringLiteral("A zárolás kapcsolat lezárás kezdete. Már levált: nem"),
          QStringLiteral("Zárolási infok: ") + rek.DB_Kapcsolat_ID + u'/' + rek.Egyedi_KapcsAzo,
          QStringLiteral("Információk nullázása."), QStringLiteral("A zárolás kapcsolat lezárás vége.")})
        EXPECT_TRUE(Logged(line)) << line.toStdString();
}

// A registration goes only when its pid is not live and it is older than seven days; a lock goes
// when no registration stands behind it. 'regi' (8 days, no session) is deleted, 'friss' (6 days)
// stays for its age, 'elo' (30 days) for its live pid, and the lock of 'senki' is an orphan.
TEST_F(OwnClient, RegistrationDeletesVanishedConnectionsAfterSevenDaysAndOrphanLocks)
{
    Db().Exec(QStringLiteral(
        "insert into tvxdb_kapcsolatok (egyedi_id, db_kapcs_id, letrehozva) values"
        " ('regi', '0', current_timestamp - interval '8 days'), ('friss', '0', current_timestamp - interval '6 days'),"
        " ('elo', '%1', current_timestamp - interval '30 days');"
        "insert into tvxdb_zarolasok (egyedi_id, entitas_nev, entitas_kod) values"
        " ('regi', 'taska', '1'), ('friss', 'taska', '2'), ('elo', 'taska', '3'), ('senki', 'taska', '4')")
                  .arg(Conn()->BackendPid()));
    Register();
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select egyedi_id from tvxdb_kapcsolatok"
                                            " where egyedi_id in ('regi', 'friss', 'elo') order by 1")),
              (QStringList{QStringLiteral("elo"), QStringLiteral("friss")}));
    // Lock 1 goes together with its holder 'regi' and lock 4 had no holder at all; 2 and 3 follow
    // their surviving registrations.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select entitas_kod from tvxdb_zarolasok where entitas_nev = 'taska'"
                                            " order by 1")),
              (QStringList{QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_TRUE(Logged(QStringLiteral("Törlendő elavult kapcsolat ID: regi")));
    EXPECT_TRUE(Logged(QStringLiteral("Törlendő elavult zárolás rekord: taska 4")));
    Z2.Kapcsolat_Zarasa(false);
    Db().Exec(QStringLiteral("delete from tvxdb_kapcsolatok where egyedi_id in ('friss', 'elo');"
                             "delete from tvxdb_zarolasok where entitas_nev = 'taska'"));
}

// A holder whose identity no live session has is still alive when a
// session of its process id carries "<extra_uid>" at the start of its
// application name.
TEST_F(OwnClient, HolderIsAliveThroughTheExtraIdAtTheStartOfTheApplicationName)
{
    Register();
    struct TCase {
        const char* AppName;
        const char* Extra;
        bool Alive;
    };
    // The cases fix the rule: blanks around the stored id are ignored, letter case counts, the
    // marker must stand at the very start, and an empty id proves nothing even when the
    // application name begins with "<>".
    for (const TCase& c : {TCase{"<k7Xb2>tervix", "k7Xb2", true}, TCase{"<k7Xb2>", " k7Xb2 ", true},
                           TCase{"<k7xb2>tervix", "k7Xb2", false}, TCase{"tervix <k7Xb2>", "k7Xb2", false},
                           TCase{"<>tervix", "", false}}) {
        SCOPED_TRACE(c.AppName);
        // A real session, new for each case, so that the inserted registration has a live pid and
        // only the application name decides.
        TPgConnection holder;
        holder.SetDatabase(Db().Name());
        holder.SetApplicationName(QString::fromUtf8(c.AppName));
        holder.Connect();
        Db().Exec(QStringLiteral("insert into tvxdb_kapcsolatok (egyedi_id, db_kapcs_id, extra_uid, felhasznalo_nev)"
                                 " values ('idegen', '%1', '%2', 'kovacs');"
                                 "insert into tvxdb_zarolasok (egyedi_id, entitas_nev, entitas_kod)"
                                 " values ('idegen', 'cikk', '9')")
                      .arg(holder.BackendPid())
                      .arg(QString::fromUtf8(c.Extra)));
        // The test-mode look returns true when the item could be locked, hence the negation.
        EXPECT_EQ(Z2.Zar_Letrehozasa(QStringLiteral("cikk"), QStringLiteral("9"), true), !c.Alive);
        // Even a test-mode look removes the registration of a holder found dead; that of a live
        // one stays.
        EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from tvxdb_kapcsolatok where egyedi_id = 'idegen'")),
                  c.Alive ? QStringLiteral("1") : QStringLiteral("0"));
        Db().Exec(QStringLiteral("delete from tvxdb_kapcsolatok where egyedi_id = 'idegen';"
                                 "delete from tvxdb_zarolasok where egyedi_id = 'idegen'"));
    }
    Z2.Kapcsolat_Zarasa(false);
}

// Covers a session that could not register and a registration whose row has vanished. In both
// states the operations must raise, because a silent false could pass for an ordinary refusal.
TEST_F(OwnClient, UnregisteredSessionAndMissingOwnConnectionRowRaise)
{
    // The session cannot find itself: a temporary view hides the server's list.
    FSession->ExecSQL(QStringLiteral(
        "create temporary view pg_stat_activity as select * from pg_catalog.pg_stat_activity where false"));
    EXPECT_EQ(tvxtest::RaisedMessage([&] { Register(); }),
              QStringLiteral("A DB kapcsolat beazonosítása nem sikerült. Hibaüzenet: "
                             "Az adatbázis saját kapcsolat információk kinyerése nem sikerült!"));
    const QString notRegistered = QStringLiteral(
        "A zárolás funkcióhoz már megnyitott adatbázis kapcsolat, és kapcsolat regisztráció szükséges!");
    EXPECT_EQ(tvxtest::RaisedMessage([&] { Z2.Zar_Letrehozasa(QStringLiteral("taska"), QStringLiteral("1"), true); }),
              notRegistered);
    EXPECT_EQ(tvxtest::RaisedMessage([&] { Z2.Zar_Elengedese(QStringLiteral("taska"), QStringLiteral("1")); }),
              notRegistered);
    EXPECT_EQ(tvxtest::RaisedMessage([&] { Z2.Minden_Zar_Torlese(QString()); }), notRegistered);
    EXPECT_EQ(tvxtest::RaisedMessage([&] { Z2.Kapcsolat_Felhasznalo_Beallitas(8, QStringLiteral("szabo")); }),
              notRegistered);

    // With the view gone the same component can register, so the earlier failure has left nothing
    // that blocks a new try.
    FSession->ExecSQL(QStringLiteral("drop view pg_temp.pg_stat_activity"));
    Register();
    ASSERT_TRUE(Z2.Zar_Letrehozasa(QStringLiteral("taska"), QStringLiteral("1"), false));
    // Takes away the component's own row behind its back; the component still believes it is
    // registered.
    Db().Exec(QStringLiteral("delete from tvxdb_kapcsolatok where egyedi_id = '%1'")
                  .arg(Z2.Kapcsolat_Rekord().Egyedi_KapcsAzo));
    // The item is still locked by this session, yet the missing own row is reported and not the
    // lock.
    EXPECT_EQ(tvxtest::RaisedMessage([&] { Z2.Zar_Letrehozasa(QStringLiteral("taska"), QStringLiteral("1"), false); }),
              QStringLiteral("A saját DB kapcsolat információs rekord nem található!"));
    Z2.Kapcsolat_Zarasa(false);
}

// A release by name is limited twice: to the given entity name in any letter case, and to the rows
// of the calling component.
TEST_F(OwnClient, ReleasingAllOfOneEntityNameKeepsTheOthersAndForeignLocks)
{
    Register();
    for (const auto& [nev, kod] : {std::pair{"taska", "1"}, {"Taska", "2"}, {"munka", "1"}})
        ASSERT_TRUE(Z2.Zar_Letrehozasa(QString::fromUtf8(nev), QString::fromUtf8(kod), false));
    Db().Exec(QStringLiteral("insert into tvxdb_zarolasok (egyedi_id, entitas_nev, entitas_kod) values"
                             " ('idegen', 'taska', '3')"));
    Z2.Minden_Zar_Torlese(QStringLiteral("TASKA"));
    // The last column is true for rows held by Z2. Both "taska" and "Taska" are gone, 'munka'
    // stays for its other name and the third 'taska' row for its foreign holder.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select entitas_nev || ' ' || entitas_kod || ' ' ||"
                                            " (egyedi_id = '%1') from tvxdb_zarolasok order by 1")
                                 .arg(Z2.Kapcsolat_Rekord().Egyedi_KapcsAzo)),
              (QStringList{QStringLiteral("munka 1 true"), QStringLiteral("taska 3 false")}));
    Z2.Kapcsolat_Zarasa(false);
    Db().Exec(QStringLiteral("delete from tvxdb_zarolasok where egyedi_id = 'idegen'"));
}

}  // namespace

}  // namespace test_tervix_zarolasok
