// Proves the database fixture: each suite gets its own clone of the template.
#include "tests/support/pgfixture.h"

#include <libpq-fe.h>

using tvxtest::DbSuite;

class HarnessSuite : public DbSuite {};

TEST_F(HarnessSuite, RunsAQueryThroughLibpq)
{
    PGconn* c = PQconnectdb(Db().ConnInfo().toUtf8().constData());
    ASSERT_EQ(PQstatus(c), CONNECTION_OK) << PQerrorMessage(c);
    const char* values[1] = {"21"};
    PGresult* r = PQexecParams(c, "SELECT $1::int * 2, current_database()", 1, nullptr, values, nullptr, nullptr, 0);
    ASSERT_EQ(PQresultStatus(r), PGRES_TUPLES_OK) << PQresultErrorMessage(r);
    EXPECT_STREQ(PQgetvalue(r, 0, 0), "42");
    EXPECT_EQ(QString::fromUtf8(PQgetvalue(r, 0, 1)), Db().Name());
    PQclear(r);
    PQfinish(c);
}

TEST_F(HarnessSuite, DatabaseIsAFreshClone)
{
    Db().Exec(QStringLiteral("CREATE TABLE harness_probe (kod serial PRIMARY KEY, nev text)"));
    Db().Exec(QStringLiteral("INSERT INTO harness_probe (nev) VALUES ('a'), ('b')"));
    EXPECT_EQ(Db().QueryValue(QStringLiteral("SELECT count(*) FROM harness_probe")), QStringLiteral("2"));
    tvxtest::TTestDatabase other;
    EXPECT_NE(other.Name(), Db().Name());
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
    auto connect = [&](const QString& ca, const QString& cert, const QString& key) {
        const QString ci = QStringLiteral("host=%1 port=%2 dbname=%3 user=%4 sslmode=verify-full "
                                          "sslrootcert=%5 sslcert=%6 sslkey=%7 connect_timeout=10")
                               .arg(ssl.Host, ssl.Port, UpdDb().Name(), ssl.User, ca, cert, key);
        PGconn* c = PQconnectdb(ci.toUtf8().constData());
        const bool ok = PQstatus(c) == CONNECTION_OK && PQsslInUse(c);
        PQfinish(c);
        return ok;
    };
    EXPECT_TRUE(connect(ssl.CaFile, ssl.CertFile, ssl.KeyFile));
    // A client certificate of another CA is refused by the server ...
    EXPECT_FALSE(connect(ssl.CaFile, ssl.ForeignCertFile, ssl.ForeignKeyFile));
    // ... and the server's certificate fails verification against another CA.
    EXPECT_FALSE(connect(ssl.ForeignCaFile, ssl.CertFile, ssl.KeyFile));
}
