#pragma once
// The database fixture: a template database built once per schema from every
// file of schema/business/ (or schema/update/) in order, and a fresh database
// per test suite cloned from it, dropped afterwards.
//
// The server comes from the libpq environment (PGHOST, PGPORT, PGUSER) that
// scripts/test.sh exports for its own throwaway cluster.

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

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
private:
    static std::unique_ptr<TTestDatabase> FDb;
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
