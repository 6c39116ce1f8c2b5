// The business schema builds from an empty database, and the fixture's
// template database is built from it.

#include "tests/support/pgfixture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <libpq-fe.h>

namespace test_schema {

namespace {

// Runs the schema scripts of the source tree into a scratch database and compares the resulting
// tables with a fixed list. The first test creates that database, feeds it one script after
// another through RunSQL, checks the tables, drops it and then puts the same query to the
// fixture's database. The second test works on the fixture's database alone and checks the rules
// its tables enforce on inserts.
class Schema : public tvxtest::DbSuite {};

// Keep this sorted by name: the joined list is compared as one string with the server's sorted
// output, so a name out of place fails the test.
const QStringList Tables = {
    QStringLiteral("altalanos_db_naplo"), QStringLiteral("autolog"),         QStringLiteral("etikettraklapfo"),
    QStringLiteral("felhasznalo"),       QStringLiteral("mailtosend"),      QStringLiteral("munka"),
    QStringLiteral("nev"),               QStringLiteral("palettak"),
    QStringLiteral("partner"),           QStringLiteral("project"),         QStringLiteral("szallit"),
    QStringLiteral("szallital"),         QStringLiteral("szallito"),        QStringLiteral("szamal"),
    QStringLiteral("szamfo"),            QStringLiteral("taska"),           QStringLiteral("tervixparams"),
    QStringLiteral("tervixszotar"),      QStringLiteral("tvxdb_kapcsolatok"), QStringLiteral("tvxdb_zarolasok")};

// Names not in the database drop out of the text: with only munka and nev present it yields
// "munka,nev". Tables outside the list are ignored.
QString TableListSQL()
{
    return QStringLiteral("select string_agg(table_name::text, ',' order by table_name) from information_schema.tables"
                          " where table_schema = 'public' and table_name = any('{%1}')")
        .arg(Tables.join(u','));
}

// Runs SQL on a database of the test server; the error text, empty on success.
QString RunSQL(const QString& db, const QString& sql)
{
    PGconn* c = PQconnectdb(tvxtest::ServerConnInfo(db).toUtf8().constData());
    QString err;
    if (PQstatus(c) != CONNECTION_OK) {
        err = QString::fromUtf8(PQerrorMessage(c));
    } else {
        // A script may hold many statements: PQexec sends them together, stops at the first error
        // and returns the last result.
        PGresult* r = PQexec(c, sql.toUtf8().constData());
        if (PQresultStatus(r) != PGRES_COMMAND_OK && PQresultStatus(r) != PGRES_TUPLES_OK)
            err = QString::fromUtf8(PQresultErrorMessage(r));
        PQclear(r);
    }
    PQfinish(c);
    return err;
}

TEST_F(Schema, BuildsFromAnEmptyDatabaseInFileOrder)
{
    const QString name = QStringLiteral("tvx_schema_%1").arg(QCoreApplication::applicationPid());
    // Drop and create go in separate calls because PostgreSQL refuses either inside a transaction,
    // which a multi-statement string implies.
    ASSERT_EQ(RunSQL(QStringLiteral("postgres"), QStringLiteral("drop database if exists %1").arg(name)), QString());
    ASSERT_EQ(RunSQL(QStringLiteral("postgres"),
                  QStringLiteral("create database %1 template template0 encoding 'UTF8'").arg(name)),
              QString());
    QDir dir(tvxtest::SourceDir() + QStringLiteral("/schema/business"));
    // Names sort as text, so "10_" would come before "2_"; number prefixes need equal width.
    const QStringList files = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty());
    EXPECT_EQ(files.first(), QStringLiteral("00_core.sql"));
    for (const QString& f : files) {
        SCOPED_TRACE(f.toStdString());
        QFile file(dir.filePath(f));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(RunSQL(name, QString::fromUtf8(file.readAll())), QString());
    }
    // RunSQL hands back no rows, so the server does the comparison and reports a mismatch as an
    // error.
    EXPECT_EQ(RunSQL(name, QStringLiteral("do $$ begin if (%1) <> '%2' then raise exception 'tables missing'; end if; end $$")
                            .arg(TableListSQL(), Tables.join(u','))),
              QString());
    RunSQL(QStringLiteral("postgres"), QStringLiteral("drop database if exists %1").arg(name));
    // The template of the fixture holds the same tables.
    EXPECT_EQ(Db().QueryValue(TableListSQL()), Tables.join(u','));
}

TEST_F(Schema, LockTableHoldsOneRowPerEntity)
{
    // The two rows differ only in egyedi_id, so the second is refused for repeating the entity.
    Db().Exec(QStringLiteral("insert into tvxdb_zarolasok (egyedi_id, entitas_nev, entitas_kod) values ('a', 'taska', '1')"));
    EXPECT_ANY_THROW(Db().Exec(
        QStringLiteral("insert into tvxdb_zarolasok (egyedi_id, entitas_nev, entitas_kod) values ('b', 'taska', '1')")));
    // Keys differing only in case count as duplicates.
    EXPECT_ANY_THROW(
        Db().Exec(QStringLiteral("insert into tervixparams values ('Kulcs', '1'); insert into tervixparams values ('KULCS', '2')")));
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from tvxdb_kapcsolatok where letrehozva is null")),
              QStringLiteral("0"));
}

}  // namespace

}  // namespace test_schema
