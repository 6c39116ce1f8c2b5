#pragma once
// The base of the business suites: a fresh business database per suite on
// the process-wide connection, and per test the connection pointed back at
// it. The installation, the user and the constants module are set by the
// scopes of globalscopes.h, members of the fixture:
//
//   class Levelek : public tvxtest::BusinessSuite {
//       tvxtest::TInstallationScope FNyomda{7};
//       tvxtest::TUserScope FUser{950, QStringLiteral("Teszt Elek")};
//       tvxtest::TKonstansScope FKonstans;   // after the installation
//   };
//
// A fixture that needs another test base (one with servers, say) takes
// that base as the parameter: BusinessSuiteOn<cloudtest::TCloudTest>.

#include "tests/support/globalscopes.h"
#include "tests/support/pgfixture.h"

#include "platform/db/pgconnection.h"

#include <gtest/gtest.h>

#include <memory>

namespace tvxtest {

template <class TBase = ::testing::Test>
class BusinessSuiteOn : public TBase {
public:
    static void SetUpTestSuite()
    {
        FDb = std::make_unique<TTestDatabase>(TTestDatabase::TKind::Business);
        FConn = FDb->Connect();
        FSuiteConnection = std::make_unique<TGlobalConnectionScope>(FConn.get());
    }
    static void TearDownTestSuite()
    {
        FSuiteConnection.reset();
        FConn.reset();
        FDb.reset();
    }

protected:
    static TTestDatabase& Db() { return *FDb; }
    static TPgConnection* Conn() { return FConn.get(); }
    // Points the global connection elsewhere (or at none) until the test ends.
    static void UseGlobalConnection(TPgConnection* Connection) { SetGlobalPgConnection(Connection); }

private:
    // Each test starts on the suite's connection whatever the one before did.
    TGlobalConnectionScope FTestConnection{FConn.get()};

    static inline std::unique_ptr<TTestDatabase> FDb;
    static inline std::unique_ptr<TPgConnection> FConn;
    static inline std::unique_ptr<TGlobalConnectionScope> FSuiteConnection;
};

using BusinessSuite = BusinessSuiteOn<>;

}  // namespace tvxtest
