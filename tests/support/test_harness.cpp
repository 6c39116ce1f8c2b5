// Proves the test support: each suite gets its own clone of the template,
// the per-test isolation, raised messages and child test processes.
#include "platform/db/pgconnection.h"
#include "tests/support/childtest.h"
#include "tests/support/pgfixture.h"
#include "tests/support/raised.h"

#include <QThread>
#include <cstdio>
#include <gtest/gtest-spi.h>
#include <libpq-fe.h>
#include <stdexcept>

using tvxtest::DbSuite;

class HarnessSuite : public DbSuite {};

TEST_F(HarnessSuite, RunsAQueryThroughLibpq)
{
    // A plain libpq connection made from the suite database's connection string, so this test does
    // not depend on Conn().
    PGconn* c = PQconnectdb(Db().ConnInfo().toUtf8().constData());
    ASSERT_EQ(PQstatus(c), CONNECTION_OK) << PQerrorMessage(c);
    const char* values[1] = {"21"};
    // No parameter types are passed, so the cast is what makes $1 an int; the last 0 asks for text
    // results, hence 21 comes back as the string "42".
    PGresult* r = PQexecParams(c, "SELECT $1::int * 2, current_database()", 1, nullptr, values, nullptr, nullptr, 0);
    ASSERT_EQ(PQresultStatus(r), PGRES_TUPLES_OK) << PQresultErrorMessage(r);
    EXPECT_STREQ(PQgetvalue(r, 0, 0), "42");
    EXPECT_EQ(QString::fromUtf8(PQgetvalue(r, 0, 1)), Db().Name());
    // PQgetvalue returns pointers into r, so both values have to be read before this.
    PQclear(r);
    PQfinish(c);
}

TEST_F(HarnessSuite, DatabaseIsAFreshClone)
{
    Db().Exec(QStringLiteral("CREATE TABLE harness_probe (kod serial PRIMARY KEY, nev text)"));
    Db().Exec(QStringLiteral("INSERT INTO harness_probe (nev) VALUES ('a'), ('b')"));
    EXPECT_EQ(Db().QueryValue(QStringLiteral("SELECT count(*) FROM harness_probe")), QStringLiteral("2"));
    // Cloned after the table was filled: a database shared with the suite, or a table that had got
    // into the template, would show up below.
    tvxtest::TTestDatabase other;
    EXPECT_NE(other.Name(), Db().Name());
    // to_regclass gives null for an unknown table where a plain query would raise an error; "t" is
    // PostgreSQL's text for true.
    EXPECT_EQ(other.QueryValue(QStringLiteral("SELECT to_regclass('harness_probe') IS NULL")), QStringLiteral("t"));
}

class HarnessUpdateSuite : public tvxtest::UpdateDbSuite {};

TEST_F(HarnessUpdateSuite, BothDatabasesExist)
{
    EXPECT_NE(UpdDb().Name(), Db().Name());
    EXPECT_EQ(UpdDb().QueryValue(QStringLiteral("SELECT 1")), QStringLiteral("1"));
}

TEST_F(HarnessUpdateSuite, ClientCertificateLoginOverSsl)
{
    const tvxtest::SslSettings ssl = tvxtest::TestSsl();
    ASSERT_TRUE(ssl.Available()) << "scripts/test.sh exports the SSL settings";
    // True only for a connection that succeeded and is encrypted. verify-full checks the server's
    // certificate chain and its host name. PQfinish is due after a failed attempt too, so the
    // status is taken first.
    auto connect = [&](const QString& ca, const QString& cert, const QString& key) {
        const QString ci = QStringLiteral("host=%1 port=%2 dbname=%3 user=%4 sslmode=verify-full "
                                          "sslrootcert=%5 sslcert=%6 sslkey=%7 connect_timeout=10")
                               .arg(ssl.Host, ssl.Port, UpdDb().Name(), ssl.User, ca, cert, key);
        PGconn* c = PQconnectdb(ci.toUtf8().constData());
        const bool ok = PQstatus(c) == CONNECTION_OK && PQsslInUse(c);
        PQfinish(c);
        return ok;
    };
    // The accepted login comes first: it shows that host, port and user are right, so the refusals
    // below can be put down to the certificates.
    EXPECT_TRUE(connect(ssl.CaFile, ssl.CertFile, ssl.KeyFile));
    // A client certificate of another CA is refused by the server ...
    EXPECT_FALSE(connect(ssl.CaFile, ssl.ForeignCertFile, ssl.ForeignKeyFile));
    // ... and the server's certificate fails verification against another CA.
    EXPECT_FALSE(connect(ssl.ForeignCaFile, ssl.CertFile, ssl.KeyFile));
}

// ---------------------------------------------------------------- per-test isolation

// Each test of these suites inserts one row and must find only its own: the
// second test to run sees the first one's row unless the isolation works.
class HarnessIsolationSuite : public DbSuite {
public:
    // Hides the base's static function of the same name, so it has to call it itself, and first:
    // ExecFile needs the suite's database. GoogleTest runs this once for each suite derived from
    // here, not once per test.
    static void SetUpTestSuite()
    {
        DbSuite::SetUpTestSuite();
        Db().ExecFile(QStringLiteral("tests/support/test_harness.sql"));
    }
};

class HarnessTruncateSuite : public HarnessIsolationSuite {
protected:
    void InsertOwnRow()
    {
        Db().Exec(QStringLiteral("INSERT INTO harness_sor (nev) VALUES ('sajat')"));
        // The exact key matters: a second test that found the table emptied but the sequence still
        // running would get "2|sajat" and fail.
        EXPECT_EQ(Db().QueryRows(QStringLiteral("SELECT kod, nev FROM harness_sor")), QStringList{"1|sajat"});
        EXPECT_EQ(Db().QueryValue(QStringLiteral("SELECT count(*) FROM harness_tetel")), QStringLiteral("0"));
        // Left behind on purpose, pointing at key 1, so the next test's count of harness_tetel
        // shows whether this table was emptied too.
        Db().Exec(QStringLiteral("INSERT INTO harness_tetel VALUES (1)"));
    }
    // GoogleTest builds a new fixture object for each test, so this guard is made anew each time,
    // when Db() already exists.
    tvxtest::TTruncateEachTest Clean{Db(), {QStringLiteral("harness_sor")}};
};

// harness_tetel refers to harness_sor: the truncate takes it along.
TEST_F(HarnessTruncateSuite, FirstTestStartsEmpty) { InsertOwnRow(); }
TEST_F(HarnessTruncateSuite, SecondTestStartsEmptyWithSequencesRestarted) { InsertOwnRow(); }

class HarnessRollbackSuite : public HarnessIsolationSuite {
protected:
    void InsertOwnRow()
    {
        // Inserted through Conn(), the connection the guard watches; a row sent through Db() would
        // lie outside that transaction and outlast the test.
        Conn()->ExecSQL(QStringLiteral("INSERT INTO harness_sor (nev) VALUES ('sajat')"));
        // Counts rows and leaves the key alone: a rollback does not wind a sequence back, so the
        // second test's row may have key 2.
        EXPECT_EQ(Conn()->QueryValue(QStringLiteral("SELECT count(*) FROM harness_sor")).toInt(), 1);
        // Uncommitted: another connection sees nothing.
        EXPECT_EQ(Db().QueryValue(QStringLiteral("SELECT count(*) FROM harness_sor")), QStringLiteral("0"));
    }
    tvxtest::TRollbackEachTest Rollback{Conn()};
};

TEST_F(HarnessRollbackSuite, FirstTestSeesOnlyItsOwnRow) { InsertOwnRow(); }
TEST_F(HarnessRollbackSuite, SecondTestSeesOnlyItsOwnRow) { InsertOwnRow(); }

// Work that the test itself commits cannot be rolled back: the test fails.
TEST_F(HarnessSuite, RollbackIsolationFailsATestThatEndsTheTransactionItself)
{
    // The inner block ends the guard's life inside the macro, so a failure reported by its
    // destructor is caught here and does not fail this test. Exactly one non-fatal failure with
    // this text must occur.
    EXPECT_NONFATAL_FAILURE(
        {
            tvxtest::TRollbackEachTest rollback(Conn());
            Conn()->Commit();
        },
        "not rolled back");
    // Conn() is shared by the suite's tests, so no transaction may be left open for the next one.
    EXPECT_FALSE(Conn()->InTransaction());
}

TEST_F(HarnessSuite, SuiteConnectionIsConnectedToTheSuiteDatabase)
{
    ASSERT_TRUE(Conn()->Connected());
    // Repeated calls must hand out the same connection, while Connect() opens another; the
    // differing backend process ids prove two server sessions.
    EXPECT_EQ(Conn(), Conn());
    EXPECT_EQ(Conn()->QueryValue(QStringLiteral("SELECT current_database()")).toString(), Db().Name());
    auto own = Db().Connect();
    EXPECT_NE(own->BackendPid(), Conn()->BackendPid());
}

TEST_F(HarnessSuite, FixtureFileErrorsNameTheFile)
{
    const auto missing = tvxtest::RaisedMessage<std::exception>(
        [&] { Db().ExecFile(QStringLiteral("tests/support/nincs.sql")); });
    // Fatal, because the next line dereferences the optional.
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->contains(QStringLiteral("tests/support/nincs.sql"))) << missing->toStdString();
}

// ---------------------------------------------------------------- raised messages

TEST(HarnessRaised, MessageOfTheKindAskedFor)
{
    using tvxtest::RaisedMessage;
    // The default kind is Exception, caught by reference, so a derived EConvertError is taken as
    // well.
    EXPECT_EQ(RaisedMessage([] { throw EConvertError(QStringLiteral("Érvénytelen")); }),
              QStringLiteral("Érvénytelen"));
    EXPECT_EQ(RaisedMessage<EConvertError>([] { throw EConvertError(QStringLiteral("x")); }), QStringLiteral("x"));
    // std::exception is not derived from Exception, so this goes through the ExceptionMessage
    // branch, which must also keep the accented letters.
    EXPECT_EQ(RaisedMessage<std::exception>([] { throw std::runtime_error("ütközés"); }),
              QStringLiteral("ütközés"));
    // An empty message is still an exception raised.
    EXPECT_EQ(RaisedMessage([] { throw Exception(QString()); }), QString());
    EXPECT_EQ(RaisedMessage([] {}), std::nullopt);
    // Another kind is not taken for the one asked for.
    EXPECT_THROW(RaisedMessage<EConvertError>([] { throw EInOutError(QStringLiteral("y")); }), EInOutError);
    EXPECT_THROW(RaisedMessage([] { throw std::runtime_error("z"); }), std::runtime_error);
}

// ---------------------------------------------------------------- child processes

TEST(HarnessChild, DISABLED_Body)
{
    // The DISABLED_ prefix keeps this body out of ordinary runs; this check also stops it when
    // disabled tests are run directly, without TChildTest.
    ASSERT_TRUE(tvxtest::InChildTest());
    const QString mode = qEnvironmentVariable("HARNESS_CHILD_MODE");
    std::printf("mode=%s\n", qPrintable(mode));
    // Flushed before the possible hang, since a killed process loses what is still in its buffer.
    std::fflush(stdout);
    if (mode == QLatin1String("hang"))
        QThread::sleep(60);
    EXPECT_EQ(mode, QStringLiteral("jó"));
}

TEST(HarnessChild, RunsTheNamedBodyWithItsEnvironment)
{
    EXPECT_FALSE(tvxtest::InChildTest());
    const QString body = QStringLiteral("HarnessChild.DISABLED_Body");
    const QString mode = QStringLiteral("HARNESS_CHILD_MODE");
    const tvxtest::TChildResult good = tvxtest::TChildTest(body).Env(mode, QStringLiteral("jó")).Run();
    EXPECT_TRUE(good.Ok()) << good.Output.toStdString();
    EXPECT_TRUE(good.Output.contains("mode=jó\n"));
    // The count proves that the body really ran; an exit without failures alone would not.
    EXPECT_TRUE(good.Output.contains("[  PASSED  ] 1 test.")) << good.Output.toStdString();
    // A failing body fails the child.
    const tvxtest::TChildResult bad = tvxtest::TChildTest(body).Env(mode, QStringLiteral("rossz")).Run();
    EXPECT_TRUE(bad.Finished);
    // GoogleTest's own code for failed tests; Finished is checked apart from it, as this child
    // ended by itself.
    EXPECT_EQ(bad.ExitCode, 1);
    EXPECT_FALSE(bad.Ok());
    // A child past its time limit is killed, not waited for.
    tvxtest::TChildTest hang(body);
    hang.Env(mode, QStringLiteral("hang")).Start();
    // The body sleeps 60 seconds, far beyond these 3000 ms, so the limit is certain to be reached.
    const tvxtest::TChildResult late = hang.Wait(3000);
    EXPECT_FALSE(late.Finished);
    EXPECT_FALSE(late.Ok());
}

// A renamed or mistyped body must not pass for its parent.
TEST(HarnessChild, AFilterThatSelectsNoTestFailsTheChild)
{
    const tvxtest::TChildResult none = tvxtest::TChildTest(QStringLiteral("HarnessChild.DISABLED_Nincs")).Run();
    // By default GoogleTest reports success when a filter matches nothing; the separate code 3
    // tells that case from a failed test's 1.
    EXPECT_EQ(none.ExitCode, 3) << none.Errors.toStdString();
    EXPECT_FALSE(none.Ok());
}
