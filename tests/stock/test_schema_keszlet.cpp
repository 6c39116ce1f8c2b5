// The stock tables on the test server: the four-decimal rounding of the
// client and of the server agree on a table of vectors, and the package log
// keeps every column of the package under the same name and type; each
// voucher line's count and quantity of its line packages follow every kind
// of statement on them.

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "tests/support/businesssuite.h"

#include <gtest/gtest.h>

#include <QVariant>

#include <cmath>
#include <random>

namespace test_schema_keszlet {

namespace {

class KeszletSema : public tvxtest::BusinessSuite {
protected:
    static QStringList Elterok();
};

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

// Lines whose kept count or quantity differs from their line packages, as
// "id:kept count/kept quantity<>count/quantity".
QStringList KeszletSema::Elterok()
{
    return Db().QueryRows(QStringLiteral(
        "select b.id || ':' || b.csomag_db || '/' || b.csomag_menny || '<>' || coalesce(v.db, 0) || '/'"
        " || coalesce(v.menny, 0) from bizal b left join (select bizal_id, count(*) as db, sum(mennyiseg) as menny"
        " from bizal_csomag group by bizal_id) v on v.bizal_id = b.id"
        " where b.csomag_db <> coalesce(v.db, 0) or abs(b.csomag_menny - coalesce(v.menny, 0)) > 1e-9"
        " order by b.id"));
}

TEST_F(KeszletSema, LinePackageFiguresFollowEveryStatementOnThem)
{
    Conn()->ExecSQL(QStringLiteral("truncate bizal, bizal_csomag"));
    std::mt19937 r(7);
    auto rnd = [&](int n) { return int(r() % unsigned(n)); };
    // Packages written for a line id before the line exists are its own once it does.
    Conn()->ExecSQL(QStringLiteral("insert into bizal_csomag (bizal_id, csomag_kod, mennyiseg) values (5, 1, 2.5), (5, 2, 1)"));
    Conn()->ExecSQL(QStringLiteral("insert into bizal (id, kod, cikk, mennyiseg) select g, 1, 1 + g % 3, g from generate_series(1, 20) g"));
    EXPECT_EQ(Elterok(), QStringList());
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select csomag_db || '/' || csomag_menny from bizal where id = 5")),
              QStringList{QStringLiteral("2/3.5")});
    const char* const lepesek[] = {
        "insert into bizal_csomag (bizal_id, csomag_kod, mennyiseg)"
        " select 1 + (g * $1) % 20, g, (g % 7) * 0.1 + $2 from generate_series(1, 1 + $1 % 9) g",
        "update bizal_csomag set mennyiseg = mennyiseg + 0.3 where kod % 5 = $1 % 5",
        "update bizal_csomag set bizal_id = 1 + (bizal_id + $1) % 20 where kod % 4 = $1 % 4",
        "update bizal_csomag set csomag_akt_menny = $2 where kod % 3 = $1 % 3",
        "delete from bizal_csomag where kod % 6 = $1 % 6",
        "delete from bizal where id = 1 + $1 % 20",
        // A line copied with the figures of another keeps only its own packages'.
        "insert into bizal (id, kod, cikk, mennyiseg, csomag_db, csomag_menny)"
        " select 1 + $1 % 20, 1, 2, 7, 9, 99 where not exists (select 1 from bizal where id = 1 + $1 % 20)",
        // The figures take no direct writes.
        "update bizal set csomag_db = csomag_db + 1, csomag_menny = 0, mennyiseg = mennyiseg + 1 where id % 3 = $1 % 3",
    };
    for (int i = 0; i < 200; ++i) {
        const int l = rnd(int(std::size(lepesek)));
        SCOPED_TRACE(lepesek[l]);
        Conn()->ExecSQL(QString::fromLatin1(lepesek[l]), {rnd(1000), rnd(50) * 0.25});
        ASSERT_EQ(Elterok(), QStringList()) << "step " << i;
    }
    Conn()->ExecSQL(QStringLiteral("truncate bizal_csomag"));
    EXPECT_EQ(Elterok(), QStringList());
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select count(*) from bizal where csomag_db <> 0 or csomag_menny <> 0")),
              QStringList{QStringLiteral("0")});
}

}  // namespace

}  // namespace test_schema_keszlet
