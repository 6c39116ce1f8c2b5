#pragma once
// The database fixture: a template database built once per schema from every
// file of schema/business/ (or schema/update/) in order, and a fresh database
// per test suite cloned from it, dropped afterwards.
//
// The server comes from the libpq environment (PGHOST, PGPORT, PGUSER) that
// scripts/test.sh exports for its own throwaway cluster.
//
// Tables that only tests use are created from .sql files beside the tests
// (Db().ExecFile("tests/base/kxpgsqltools.sql")). Per-test isolation on top
// of the per-suite database: a TTruncateEachTest or TRollbackEachTest member
// of the fixture.

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

class TPgConnection;

namespace tvxtest {

// Folder of the checkout.
QString SourceDir();
// A libpq connection string for a database of the test server.
QString ServerConnInfo(const QString& dbname = QStringLiteral("postgres"));

// SSL settings of the test server for the client-certificate tests
// (TCP on 127.0.0.1, CA, client certificate and key, certificate user).
struct SslSettings {
    QString Host, Port, CaFile, CertFile, KeyFile, User;
    QString ForeignCaFile, ForeignCertFile, ForeignKeyFile;
    bool Available() const { return !Host.isEmpty() && !CaFile.isEmpty(); }
};
SslSettings TestSsl();

class TTestDatabase {
public:
    enum class TKind { Business, Update };

    explicit TTestDatabase(TKind kind = TKind::Business);
    ~TTestDatabase();
    TTestDatabase(const TTestDatabase&) = delete;
    TTestDatabase& operator=(const TTestDatabase&) = delete;

    const QString& Name() const { return FName; }
    QString ConnInfo() const { return ServerConnInfo(FName); }

    // Runs one or more statements; fails the calling test (throws) on error.
    void Exec(const QString& sql) const;
    // The single value of a query that must return exactly one row and column.
    QString QueryValue(const QString& sql) const;
    // All rows, columns joined by '|'.
    QStringList QueryRows(const QString& sql) const;
    // Runs the statements of a file named from the checkout's root.
    void ExecFile(const QString& path) const;
    // Empties the tables and restarts their sequences.
    void Truncate(const QStringList& tables) const;
    // A new connection to this database, connected.
    std::unique_ptr<TPgConnection> Connect() const;

private:
    QString FName;
};

// A fresh business database for each test suite deriving from it.
class DbSuite : public ::testing::Test {
public:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
protected:
    static TTestDatabase& Db();
    // The suite's connection to Db(): connected on first use, closed with the suite.
    static TPgConnection* Conn();
private:
    static std::unique_ptr<TTestDatabase> FDb;
    static std::unique_ptr<TPgConnection> FConn;
};

// Each test starts with these tables empty: a member of the fixture, so it
// runs before the fixture's SetUp (which may seed them).
class TTruncateEachTest {
public:
    TTruncateEachTest(const TTestDatabase& db, const QStringList& tables) { db.Truncate(tables); }
};

// Each test runs in a transaction on the connection, rolled back after the
// test whatever it did: a member of the fixture. Not for code that opens
// transactions of its own.
class TRollbackEachTest {
public:
    explicit TRollbackEachTest(TPgConnection* connection);
    ~TRollbackEachTest();
    TRollbackEachTest(const TRollbackEachTest&) = delete;
    TRollbackEachTest& operator=(const TRollbackEachTest&) = delete;
private:
    TPgConnection* FConnection;
};

// A fresh business database and a fresh update database for each suite.
class UpdateDbSuite : public DbSuite {
public:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
protected:
    static TTestDatabase& UpdDb();
private:
    static std::unique_ptr<TTestDatabase> FUpdDb;
};

}  // namespace tvxtest
