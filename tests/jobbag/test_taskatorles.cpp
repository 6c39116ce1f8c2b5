// Deleting a job bag on the test server: what refuses it, what goes with
// it, what it leaves in the logs and messages, a failure that keeps all of
// it, and a dispatch row written by another session while the deletion
// runs.
#include "jobbag/taskatorles.h"

#include "platform/gui/dialogs.h"
#include "tests/jobbag/jobbagsuite.h"

#include <libpq-fe.h>

#include <QThread>

#include <atomic>
#include <thread>

namespace test_taskatorles {

namespace {

using jobbagteszt::JobbagSuite;

// Deletion is judged by comparing counts: Munkak() adds jobs, parts and costs to the job bag made
// by Taska(), and Maradek() puts the row counts of the tables concerned into one string. A refused
// or failed deletion has to give the same string before and after, and leave Uzenetek empty.
class TaskaTorlesTeszt : public JobbagSuite {
protected:
    // Two jobs with a part each, their costs, a schedule machine.
    static void Munkak()
    {
        // Job 39 with part 391 belongs to job bag 56 and has to survive the deletion of 55. The
        // cost rows carry the same keys as their job or part, so a wrong selection shows in the
        // keys that are left.
        Db().Exec(QStringLiteral(
            "insert into munka (kod, taska) values (30, 55), (31, 55), (39, 56);"
            "insert into tag (kod, munka) values (301, 30), (311, 31), (391, 39);"
            "insert into tagktg (kod) values (301), (311), (391);"
            "insert into munkaktg (kod) values (30), (31), (39);"
            "insert into program (kod, nev) values (3, 'Heidelberg SM74');"));
    }
    static std::string Maradek()
    {
        // Both log tables are counted too, so an entry written for a deletion that did not happen
        // also breaks the comparison.
        return R(QStringLiteral("select (select count(*) from taska), (select count(*) from munka),"
                                " (select count(*) from tag), (select count(*) from tagktg),"
                                " (select count(*) from munkaktg), (select count(*) from naplo),"
                                " (select count(*) from altalanos_db_naplo)"));
    }
};

TEST_F(TaskaTorlesTeszt, EachReferringRowRefusesWithItsMessageAndChangesNothing)
{
    struct Eset {
        const char* sor;
        const char* uzenet;
    };
    // The tables do not refer to the job bag in the same way: tetel holds the text '2026/55', the
    // others the number 55. In the last case both terhel and bizfo refer to it, and the material
    // document's message is the one expected, although its row is inserted second.
    const Eset esetek[] = {
        {"insert into bizfo (taska) values (55)", "A táskához anyag bizonylat tartozik, nem törölhető!"},
        {"insert into tetel (taska) values ('2026/55')", "A táskához tény művelet tartozik, nem törölhető!"},
        // a dispatch row alone refuses, with no stock or charge left
        {"insert into szallit (taskaszam) values (55)", "A táskához szállítási diszpo tartozik, nem törölhető!"},
        {"insert into terhel (taska) values (55)", "A táskához anyagigénylés tartozik, nem törölhető!"},
        // the first in the order wins
        {"insert into terhel (taska) values (55); insert into bizfo (taska) values (55)",
         "A táskához anyag bizonylat tartozik, nem törölhető!"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.sor);
        // Every round inserts the same keys again, and a referring row left from the round before
        // could refuse in place of the one being tested.
        Urites();
        Taska();
        Munkak();
        Db().Exec(QString::fromUtf8(e.sor));
        // Taken after the referring row is in, so only the deletion can make a difference.
        const std::string elotte = Maradek();
        {
            TDialogScript s;
            // The refusal is the only dialog scripted: it comes before the question whether to
            // delete.
            s.Expect(QString::fromUtf8(e.uzenet), QStringLiteral("OK"), TDialogScript::Exact);
            EXPECT_FALSE(TaskaTorles::TaskaTorles(55));
        }
        EXPECT_EQ(Maradek(), elotte);
        EXPECT_TRUE(Uzenetek.isEmpty());
    }
}

TEST_F(TaskaTorlesTeszt, OtherJobBagsRowsDoNotRefuseAndTheQuestionCanStopIt)
{
    // Job bag 56 has one row in each of the four tables that can refuse. Reaching the question for
    // 55 shows that each check looks at its own job bag only, for tetel by the text '2026/56'.
    Taska(QStringLiteral("insert into taska (szam, taskaszam) values (56, '2026/56');"
                         "insert into bizfo (taska) values (56); insert into tetel (taska) values ('2026/56');"
                         "insert into szallit (taskaszam) values (56); insert into terhel (taska) values (56);"));
    Munkak();
    const std::string elotte = Maradek();
    {
        TDialogScript s;
        s.Expect(QStringLiteral("Valóban törli a táskát?"), QStringLiteral("Nem"));
        EXPECT_FALSE(TaskaTorles::TaskaTorles(55));
    }
    EXPECT_EQ(Maradek(), elotte);
    EXPECT_TRUE(Uzenetek.isEmpty());
}

TEST_F(TaskaTorlesTeszt, DeletesEveryJobWithItsPartsAndCostsAndLogsIt)
{
    Taska();
    Munkak();
    // only ok or inactive schedule rows: no second message
    Db().Exec(QStringLiteral("insert into termel (taska, gep, idopont, ok, x_aktiv) values"
                             " (55, 3, '2026-12-03 08:15', true, true), (55, 3, '2026-12-04 09:00', false, false);"));
    {
        TDialogScript s;
        s.Expect(QStringLiteral("Valóban törli a táskát?"), QStringLiteral("Igen"));
        EXPECT_TRUE(TaskaTorles::TaskaTorles(55));
    }
    EXPECT_EQ(R(QStringLiteral("select count(*) from taska where szam=55")), "0\n");
    // Only the keys of job bag 56 are left. Jobs 30 and 31 both had to go, with parts 301 and 311
    // and the costs of all four.
    EXPECT_EQ(R(QStringLiteral("select (select string_agg(kod::text, ',') from munka), (select string_agg(kod::text, ',') from tag),"
                               " (select string_agg(kod::text, ',') from tagktg), (select string_agg(kod::text, ',') from munkaktg)")),
              "39|391|391|39\n");
    // The lines of leiras are separated by a bare carriage return; the first and the third are
    // compared, the second is left out of the check.
    EXPECT_EQ(R(QStringLiteral("select tipus, taska, userkod, megjegyzes, split_part(leiras, E'\\r', 1),"
                               " split_part(leiras, E'\\r', 3) from naplo")),
              "TSK|55|42|Táska törlés2026/55|Táska törlés - 2026/55 Naptár|Felhasználó: Teszt Elek\n");
    // Unlike naplo, this log ends its lines with a carriage return and a line feed, and it names
    // the job bag's data one by one, since the row itself can no longer be looked up.
    EXPECT_EQ(R(QStringLiteral("select user_kod, kategoria, azonosito, egyeb_info, naplo from altalanos_db_naplo")),
              "42|TASKA_TORLES|55|2026/55|A táska törlésre került.\r\nParaméterek: \r\nTáska kód: 55\r\n"
              "Táskaszám: 2026/55\r\nPartner kód: 7\r\nNév: Nyomda Kft\r\nCím: Naptár\r\nKelt: 2026.12.01.\n");
    // An assertion that ends the test, because first() below needs a list that is not empty.
    ASSERT_EQ(Uzenetek.size(), 1);
    const TervixCommonTools::TAutoUzenetRekord& r = Uzenetek.first();
    EXPECT_EQ(r.Esemeny, 1102);
    EXPECT_EQ(r.GyekesKod, 12);
    EXPECT_EQ(r.Partner, 7);
    EXPECT_EQ(r.Feltetel, 0);
    EXPECT_EQ(r.Relacio, QStringLiteral("="));
    EXPECT_EQ(r.Taska, 55);
    EXPECT_EQ(r.NevKod, 4);
    EXPECT_EQ(r.Cegkod, 2);
    EXPECT_TRUE(r.TaskaCim.contains(QStringLiteral("2026/55"))) << r.TaskaCim.toStdString();
    // The text is built from the title stored in the same record, so the two cannot differ.
    EXPECT_EQ(r.Uzenetszoveg, QStringLiteral("Táskát töröltek: ") + r.TaskaCim);
}

TEST_F(TaskaTorlesTeszt, AJobBagOnTheScheduleGetsTheSecondMessageWithItsOpenRows)
{
    // Munkak() is not called: a job bag without any job can be deleted as well.
    Taska();
    // The later row is inserted first, so the order in the message has to come from the time and
    // not from the insertion. The row of December 2 is already ok and must not be listed.
    Db().Exec(QStringLiteral("insert into program (kod, nev) values (3, 'SM74'), (4, 'GTO');"
                             "insert into termel (taska, gep, idopont, ok, x_aktiv) values"
                             " (55, 4, '2026-12-05 14:30', false, true), (55, 3, '2026-12-03 08:15', false, true),"
                             " (55, 3, '2026-12-02 07:00', true, true);"));
    TDialogScript s;
    s.Expect(QStringLiteral("Valóban törli a táskát?"), QStringLiteral("Igen"));
    EXPECT_TRUE(TaskaTorles::TaskaTorles(55));
    // The message about the deletion stays first and the one about the schedule follows it; the
    // size is asserted because index 1 is read next.
    ASSERT_EQ(Uzenetek.size(), 2);
    EXPECT_EQ(Uzenetek[1].Esemeny, 25);
    EXPECT_EQ(Uzenetek[1].Uzenetszoveg, QStringLiteral("Programban lévő táskát töröltek: ") + Uzenetek[1].TaskaCim
                                            + QStringLiteral("\r\r12.03 08:15 - SM74\r12.05 14:30 - GTO\r"));
}

TEST_F(TaskaTorlesTeszt, AFailedDeletionKeepsTheJobsTheLogAndSendsNothing)
{
    Taska();
    Munkak();
    // The trigger fails the delete of the taska row itself, so the jobs, parts, costs and log
    // entries have to be kept or restored along with it.
    Db().Exec(QStringLiteral(
        "create function test_taska_tilt() returns trigger language plpgsql as $$"
        " begin raise exception 'zárolt táska'; end $$;"
        "create trigger tr_taska_tilt before delete on taska for each row execute function test_taska_tilt();"));
    const std::string elotte = Maradek();
    {
        TDialogScript s;
        s.Expect(QStringLiteral("Valóban törli a táskát?"), QStringLiteral("Igen"));
        // The server's own error text reaches the user after the question has been answered with
        // yes.
        s.Expect(QStringLiteral("zárolt táska"), QStringLiteral("OK"));
        EXPECT_FALSE(TaskaTorles::TaskaTorles(55));
    }
    // Dropped before the results are checked; left in place, the trigger would fail every later
    // delete of a taska row.
    Db().Exec(QStringLiteral("drop trigger tr_taska_tilt on taska; drop function test_taska_tilt();"));
    EXPECT_EQ(Maradek(), elotte);
    EXPECT_TRUE(Uzenetek.isEmpty());
}

// Another session writes a dispatch row for the job bag and commits only
// once the deletion waits for the job bag's row: the check under the lock
// sees it and refuses.
TEST_F(TaskaTorlesTeszt, ADispatchRowAddedConcurrentlyRefusesTheDeletion)
{
    Taska();
    Munkak();
    const QByteArray conninfo = Db().ConnInfo().toUtf8();
    // The two threads keep step through this value: the test waits until it leaves 0, and the
    // other thread sets 2 only after it has seen the wait and committed.
    std::atomic<int> allapot{0};   // 1 inserted, 2 committed, -1 failed
    std::thread masik([&] {
        PGconn* c = PQconnectdb(conninfo.constData());
        // The watching needs a connection of its own: c sits in an open transaction, where
        // PostgreSQL may go on showing the same picture of the activity view.
        PGconn* figyelo = PQconnectdb(conninfo.constData());
        // PQexec returns the result of the last statement it ran, or of the one that failed, so a
        // single status check covers "begin" and the insert together.
        auto exec = [](PGconn* k, const char* sql) {
            PGresult* r = PQexec(k, sql);
            const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
            PQclear(r);
            return ok;
        };
        if (PQstatus(c) != CONNECTION_OK || PQstatus(figyelo) != CONNECTION_OK
            || !exec(c, "begin; insert into szallit (taskaszam) values (55)")) {
            allapot = -1;
        } else {
            // Set only when the row is written but not committed, so the deletion starts while no
            // other session can see the row.
            allapot = 1;
            // wait until some session waits for a lock on a row of taska
            bool var = false;
            // At most 500 rounds with a pause of 20 ms, about ten seconds, so a deletion that
            // never waits cannot hang the test.
            for (int i = 0; i < 500 && !var; ++i) {
                PGresult* r = PQexec(figyelo,
                                     "select count(*) from pg_stat_activity"
                                     " where datname = current_database() and wait_event_type = 'Lock'");
                // The value is read only when the query succeeded, thanks to the order of the
                // conditions. The count arrives as text, hence the comparison with "0".
                var = PQresultStatus(r) == PGRES_TUPLES_OK && QByteArray(PQgetvalue(r, 0, 0)) != "0";
                PQclear(r);
                if (!var)
                    QThread::msleep(20);
            }
            // Without a wait seen there is no commit; closing the connection below then makes the
            // server roll the insert back.
            allapot = var && exec(c, "commit") ? 2 : -1;
        }
        PQfinish(figyelo);
        PQfinish(c);
    });
    while (allapot == 0)
        QThread::msleep(5);
    // Still 1 at this point: the value can reach 2 only after some session waits for a lock, and
    // the deletion has not been started yet.
    ASSERT_EQ(allapot, 1);
    const std::string elotte = Maradek();
    {
        TDialogScript s;
        // That the question comes up at all shows the first check did not see the uncommitted row.
        // The refusal after it comes from the second check, made once the lock is obtained.
        s.Expect(QStringLiteral("Valóban törli a táskát?"), QStringLiteral("Igen"));
        s.Expect(QStringLiteral("A táskához szállítási diszpo tartozik, nem törölhető!"), QStringLiteral("OK"),
                 TDialogScript::Exact);
        EXPECT_FALSE(TaskaTorles::TaskaTorles(55));
    }
    // Joined before the final state is read, so the commit and the last write of allapot are done.
    masik.join();
    EXPECT_EQ(allapot, 2) << "the other session never saw the deletion wait";
    EXPECT_EQ(Maradek(), elotte);
    // Maradek() does not count szallit, so the surviving dispatch row is checked separately.
    EXPECT_EQ(R(QStringLiteral("select count(*) from szallit where taskaszam=55")), "1\n");
    EXPECT_TRUE(Uzenetek.isEmpty());
}

}  // namespace

}  // namespace test_taskatorles
