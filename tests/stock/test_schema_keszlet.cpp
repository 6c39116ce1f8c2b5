// The stock tables on the test server: the four-decimal rounding of the
// client and of the server agree on a table of vectors, and the package log
// keeps every column of the package under the same name and type.

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "tests/support/businesssuite.h"

#include <gtest/gtest.h>

#include <QVariant>

#include <cmath>

namespace test_schema_keszlet {

namespace {

class KeszletSema : public tvxtest::BusinessSuite {};

TEST_F(KeszletSema, R4OfClientAndServerAgreeTiesToEvenOnTheScaledValue)
{
    struct TEset {
        const char* Nev;
        double X, Vart;
    };
    const TEset esetek[] = {
        {"tie up to the next whole", 99.99995, 100},
        {"negative tie", -99.99995, -100},
        {"half of the last digit to even zero", 0.00005, 0},
        {"half to even one", 0.00015, 0.0001},
        {"half to even two", 0.00025, 0.0002},
        {"negative half to even", -0.00015, -0.0001},
        {"binary value below the tie", 1.23445, 1.2344},
        {"binary value above the tie", 1.23455, 1.2346},
        {"5 less 5.00001", 5 - 5.00001, 0},
        {"5 less 5.0001", 5 - 5.0001, -0.0001},
        {"sum noise", 0.1 + 0.2, 0.3},
        {"large value", 123456.78905, 123456.789},
        {"tiny", 1e-9, 0},
        {"below the tie", 12.34564999, 12.3456},
        {"zero", 0, 0},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        EXPECT_EQ(TervixCommonTools::Kerekit4Tizedes(e.X), e.Vart);
        QVariant v;
        TervixQuery::GetSQLValue(QStringLiteral("select tervix_r4(cast(:x as double precision))"),
                                 {QStringLiteral("x")}, {e.X}, QString(), v);
        EXPECT_EQ(v.toDouble(), e.Vart);
    }
    QVariant nul;
    TervixQuery::GetSQLValue(QStringLiteral("select tervix_r4(null)"), QString(), nul);
    EXPECT_TRUE(nul.isNull());
}

TEST_F(KeszletSema, PackageLogHasEveryPackageColumnOfTheSameType)
{
    const QString oszlopok = QStringLiteral(
        "select column_name || ':' || data_type || ':' || coalesce(character_maximum_length, 0)"
        " from information_schema.columns where table_schema = 'public' and table_name = '%1'"
        " and column_name <> 'kod' and column_name not like 'naplo\\_%' order by column_name");
    const QStringList csomag = Db().QueryRows(oszlopok.arg(QStringLiteral("cikk_csomag")));
    ASSERT_GT(csomag.size(), 40);
    EXPECT_EQ(Db().QueryRows(oszlopok.arg(QStringLiteral("cikk_csomag_naplo"))), csomag);
}

}  // namespace

}  // namespace test_schema_keszlet
