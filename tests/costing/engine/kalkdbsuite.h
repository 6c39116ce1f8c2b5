#pragma once
// A fresh business database per suite, reached through the program's global
// connection for the costing routines.

#include "framework/tervixquery.h"
#include "platform/db/pgconnection.h"
#include "tests/support/pgfixture.h"

namespace kalkteszt {

class KalkDbSuite : public tvxtest::DbSuite {
public:
    static void SetUpTestSuite()
    {
        DbSuite::SetUpTestSuite();
        SetGlobalPgConnection(Conn());
    }
    static void TearDownTestSuite()
    {
        SetGlobalPgConnection(nullptr);
        DbSuite::TearDownTestSuite();
    }
};

}  // namespace kalkteszt
