#pragma once
// A business database of its own with one open connection, and the lines
// the toolkit logs meanwhile.

#include "base/kxsystools.h"
#include "platform/db/pgconnection.h"
#include "tests/support/pgfixture.h"

#include <QStringList>

#include <memory>

class PgToolsSuite : public tvxtest::DbSuite {
public:
    static void SetUpTestSuite()
    {
        DbSuite::SetUpTestSuite();
        FConn = std::make_unique<TPgConnection>();
        FConn->SetDatabase(Db().Name());
        FConn->Connect();
    }
    static void TearDownTestSuite()
    {
        FConn.reset();
        DbSuite::TearDownTestSuite();
    }

protected:
    void SetUp() override
    {
        Log.clear();
        kxsystools::LogCallback = [this](const QString& text, bool isError) {
            Log << (isError ? QStringLiteral("H ") : QStringLiteral("N ")) + text;
        };
    }
    void TearDown() override
    {
        kxsystools::LogCallback = nullptr;
        if (FConn->InTransaction())
            FConn->Rollback();
    }
    static TPgConnection* Conn() { return FConn.get(); }

    QStringList Log;

private:
    static inline std::unique_ptr<TPgConnection> FConn;
};
