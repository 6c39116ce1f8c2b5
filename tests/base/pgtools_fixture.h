#pragma once
// A business database of its own with one open connection, and the lines
// the toolkit logs meanwhile.

#include "base/kxsystools.h"
#include "platform/db/pgconnection.h"
#include "tests/support/pgfixture.h"

#include <QStringList>

class PgToolsSuite : public tvxtest::DbSuite {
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
        if (Conn()->InTransaction())
            Conn()->Rollback();
    }

    QStringList Log;
};
