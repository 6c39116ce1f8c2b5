// The shared routines on the test server: refresh with position.

#include "framework/tervixquery.h"
#include "framework/tervixutils.h"

#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "tests/support/pgfixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class CommonDb : public tvxtest::DbSuite {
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

}  // namespace

TEST_F(CommonDb, RefreshKeepsTheRecordElseTheNextElseTheLast)
{
    Db().Exec("create table t_frissit (kod integer primary key, nev text);"
              "insert into t_frissit values (1, 'a'), (2, 'b'), (3, 'c'), (4, 'd');");
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, "select * from t_frissit order by kod"));
    q->Open();
    q->Locate("kod", 2);
    Db().Exec("update t_frissit set nev = 'B' where kod = 2");
    TervixUtils::FrissitesKulcsPozicioval(q.get(), "kod");
    EXPECT_EQ(q->FieldByName("kod")->AsInteger(), 2);
    EXPECT_EQ(q->FieldByName("nev")->AsString(), "B") << "read again";

    Db().Exec("delete from t_frissit where kod = 2");
    TervixUtils::FrissitesKulcsPozicioval(q.get(), "kod");
    EXPECT_EQ(q->FieldByName("kod")->AsInteger(), 3) << "the record after the deleted one";

    q->Last();
    Db().Exec("delete from t_frissit where kod = 4");
    TervixUtils::FrissitesKulcsPozicioval(q.get(), "kod");
    EXPECT_EQ(q->FieldByName("kod")->AsInteger(), 3) << "the last record";
    EXPECT_FALSE(q->ControlsDisabled());

    TervixUtils::DataSetFrissitesPozicioval(q.get(), "kod", 1);
    EXPECT_EQ(q->FieldByName("kod")->AsInteger(), 1);
    TervixUtils::DataSetFrissitesPozicioval(q.get(), "kod", 99);   // not found: stays where it opened
    EXPECT_TRUE(q->Active());
}
