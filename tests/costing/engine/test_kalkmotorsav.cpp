// Band prices in the three modes, on in-memory band tables and on band
// queries of the test server; the paper cost of a part; the part size by
// technology.
#include "costing/engine/kalkmotor.h"
#include "tests/costing/engine/kalktabla.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/pgconnection.h"
#include "tests/costing/engine/kalkdbsuite.h"

#include <gtest/gtest.h>

namespace test_kalkmotorsav {

using namespace kalkteszt;
using namespace KalkMotor;

namespace {

// Price bands of two cost types; cost type 7 has a price list of its own
// for partner cost category 5.
std::unique_ptr<TClientDataSet> KtgArSavok()
{
    // Sorted by kod and dbtol, the two lists of type 7 are mixed: 1, 1, 1000, 2000, 5000. Only the
    // filter on ktgar_kateg tells them apart.
    return Tabla({"kod", "dbtol", "ar", "ktgar_kateg"},
                 {{7, 1.0, 100.0, 0}, {7, 1000.0, 80.0, 0}, {7, 5000.0, 60.0, 0},
                  {7, 1.0, 50.0, 5}, {7, 2000.0, 30.0, 5},
                  {9, 1.0, 10.0, 0}, {9, 101.0, 8.0, 0}},
                 "kod;dbtol");
}

// An amount with its expected price in the banded mode (savos) and in the proportional mode
// (aranyos). The query test on the server uses the same cases.
struct SavEset {
    const char* nev;
    double sav;
    double savos;
    double aranyos;
};

// The banded mode takes the price of the last band that starts at or below the amount. The
// proportional mode goes on in a straight line to the next band: 3000 lies halfway between 1000
// and 5000, so 80 and 60 give 70. Past the last band there is no next one and its price stays;
// below the first band both give 0.
TEST(KalkMotorSav, BandedAndProportionalModes)
{
    auto t = KtgArSavok();
    const QString kat0 = QStringLiteral("ktgar_kateg=0");
    const SavEset esetek[] = {
        {"below the first band", 0.5, 0, 0},
        {"inside the first band", 500, 100, 90.01},   // 100 + (80 - 100) * 499 / 999
        {"exactly on a threshold", 1000, 80, 80},
        {"between the upper bands", 3000, 80, 70},
        {"above the last band", 9000, 60, 60},
    };
    for (const SavEset& e : esetek) {
        SCOPED_TRACE(e.nev);
        EXPECT_DOUBLE_EQ(LocalSavosErtek(t.get(), 7, "kod", "dbtol", "ar", kat0, e.sav), e.savos);
        EXPECT_DOUBLE_EQ(LocalSavosAranyosErtek(t.get(), 7, "kod", "dbtol", "ar", kat0, e.sav), e.aranyos);
    }
    // The helpers leave the table as they found it: unfiltered.
    EXPECT_FALSE(t->Filtered());
    // All seven rows count again, including the other cost type and the partner's list that the
    // filter had hidden.
    EXPECT_EQ(t->RecordCount(), 7);
}

// The band above the amount comes from the same price list as the band
// below it: with category 5 the line runs from 50 at 1 to 30 at 2000, not
// to the general list's 80 at 1000.
TEST(KalkMotorSav, ProportionalModeKeepsThePartnerCategoryInBothBands)
{
    auto t = KtgArSavok();
    const double v = LocalSavosAranyosErtek(t.get(), 7, "kod", "dbtol", "ar", "ktgar_kateg=5", 500);
    EXPECT_DOUBLE_EQ(v, 45.01);   // 50 + (30 - 50) * 499 / 1999 = 45.0075 -> 45.01
    // 2500 is past the partner's last band at 2000, so 30 applies. The general list would give 80
    // here.
    EXPECT_DOUBLE_EQ(LocalSavosErtek(t.get(), 7, "kod", "dbtol", "ar", "ktgar_kateg=5", 2500), 30);
}

// Each band prices only the units that fall into it. At 101 the first 100 units cost 10 each and
// the one unit in the second band costs 8, which makes 1008.
TEST(KalkMotorSav, CumulativeMode)
{
    auto t = KtgArSavok();
    struct Eset { const char* nev; double sav; double ertek; };
    const Eset esetek[] = {
        {"the worked example", 150, 1400},   // 100 x 10 + 50 x 8
        {"inside the first band", 40, 400},
        {"on the second threshold", 101, 1008},
        {"below the first band", 0.5, 0},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        EXPECT_DOUBLE_EQ(LocalSavonkentHalmozottErtek(t.get(), 9, "kod", "dbtol", "ar", QString(), e.sav), e.ertek);
    }
    // The first case once more, after the other amounts: a call must not depend on where the one
    // before left the table.
    EXPECT_DOUBLE_EQ(LocalSavonkentHalmozottErtek(t.get(), 9, "kod", "dbtol", "ar", QString(), 150), 1400);
}

// Paper bands have no key column: every row counts.
TEST(KalkMotorSav, BandTableWithoutKey)
{
    // An empty key field name switches the key condition off, and the 0 passed as the key is then
    // not used. 1250 is halfway between 500 and 2000, so 10, 6 and 3 percent give 6 + (3 - 6) x
    // 750 / 1500 = 4.5.
    auto t = Tabla({"ivtol", "szazalek"}, {{0.0, 10.0}, {500.0, 6.0}, {2000.0, 3.0}}, "ivtol");
    EXPECT_DOUBLE_EQ(LocalSavosErtek(t.get(), 0, QString(), "ivtol", "szazalek", QString(), 1999), 6);
    EXPECT_DOUBLE_EQ(LocalSavosAranyosErtek(t.get(), 0, QString(), "ivtol", "szazalek", QString(), 1250), 4.5);
}

class KalkMotorPapir : public ::testing::Test {
protected:
    void SetUp() override { TervixCommonTools::Nyomda.MeretValto = 1000; }
    // The divisor is global, so it is set back to 0 for the tests that do not use this fixture.
    void TearDown() override { TervixCommonTools::Nyomda.MeretValto = 0; }
    const TMezok alap = {{"kod", 12}, {"BIv", 1000.0}, {"Vagas", 2.0}, {"PapirAr", 500.0},
                         {"Papirx", 700.0}, {"Papiry", 1000.0}, {"Papirsuly", 80.0}};
};

// With ivek at -1 the part's own sheets count: BIv 1000 over Vagas 2 makes 500. Sizes are divided
// by 1000 and the weight of 80 becomes 0.08. Type 3 takes the sheets from the call and rounds up,
// so 3 sheets over 2 cuts are 2. Type 9 has no price rule and costs 0.
TEST_F(KalkMotorPapir, CostByPriceType)
{
    auto tag = Sor(alap);
    struct Eset { int tipus; int ivek; double koltseg; };
    const Eset esetek[] = {
        {0, -1, 250000},   // 500 sheets x 500
        {1, -1, 14000},    // 500 x 0.7 x 1.0 x 0.08 x 500
        {2, -1, 175000},   // 500 x 0.7 x 500
        {3, 3, 700},       // 3 sheets / 2 cuts: 2 x 0.7 x 500
        {9, -1, 0},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.tipus);
        EXPECT_DOUBLE_EQ(TagPapirKoltseg(tag.get(), e.tipus, e.ivek), e.koltseg);
    }
}

TEST_F(KalkMotorPapir, ZeroCutsAndZeroSizeDivisorNameTheField)
{
    auto tag = Sor(Valtozat(alap, {{"Vagas", 0.0}}));
    // A try block and not EXPECT_THROW, because the full message is compared, with the part's key
    // and the field in it.
    try {
        TagPapirKoltseg(tag.get(), 0, -1);
        FAIL() << "no error";
    } catch (const EKalkHiba& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("A(z) 12. tag hibás: Vagas = 0 (0-nál nagyobb érték kell)"));
    }
    auto jo = Sor(alap);
    // The part itself is correct here and only the divisor is 0, so the error comes from the
    // installation's setting.
    TervixCommonTools::Nyomda.MeretValto = 0;
    EXPECT_THROW(TagPapirKoltseg(jo.get(), 1, -1), EKalkHiba);
    EXPECT_DOUBLE_EQ(TagPapirKoltseg(jo.get(), 0, -1), 250000);   // per sheet needs no size
}

// The sides are swapped either by the technology or by the installation code, and a row without a
// techkod column has to work too.
TEST(KalkMotorTagMeret, OrientationByTechnologyAndInstallation)
{
    struct Eset { const char* nev; int nyomda; bool techkodja; int techkod; double x; double y; };
    const Eset esetek[] = {
        {"unprinted roll swaps", 100, true, 45, 60, 100},
        {"flexo keeps", 100, true, 40, 100, 60},
        {"installation 5088 swaps any technology", 5088, true, 40, 60, 100},
        {"5088 without a technology column", 5088, false, 0, 60, 100},
        {"no technology column keeps", 100, false, 0, 100, 60},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        TervixCommonTools::Nyomda.kod = e.nyomda;
        TMezok m = {{"meretx", 100.0}, {"merety", 60.0}};
        // The column is left out altogether rather than set to 0, since a missing field is a case
        // of its own.
        if (e.techkodja)
            m.emplace_back("techkod", e.techkod);
        auto tag = Sor(m);
        EXPECT_DOUBLE_EQ(TagMeretXTechSzerint(tag.get()), e.x);
        EXPECT_DOUBLE_EQ(TagMeretYTechSzerint(tag.get()), e.y);
    }
    TervixCommonTools::Nyomda.kod = 0;
}

// The same two modes through a band query on the server.
class KalkMotorSavLekerdezes : public kalkteszt::KalkDbSuite {
public:
    // The bands of machine 3 repeat the general price list used in memory, so the same expected
    // prices hold for the query.
    static void SetUpTestSuite()
    {
        KalkDbSuite::SetUpTestSuite();
        Db().Exec(QStringLiteral(
            "insert into gep (kod, nev) values (3, 'Ofszet');"
            "insert into gepar (gep, ivtol, ar1) values (3, 1, 100), (3, 1000, 80), (3, 5000, 60);"
            "insert into alak (kod, nev, arany) values (4, 'Kör', 80);"));
    }
};

TEST_F(KalkMotorSavLekerdezes, BandQueryModes)
{
    // The comparison with :Savos turns one query into two. With true it gives the bands at or
    // below the amount, where the last row is the valid one; with false it gives the bands above,
    // where the first row is the next one. Both depend on the order by ivtol.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select ar1 as ertek, ivtol as sav from gepar where gep=:kod and (ivtol <= :sav) = :Savos "
                                "order by ivtol")));
    const SavEset esetek[] = {
        {"below the first band", 0.5, 0, 0},
        {"inside the first band", 500, 100, 90.01},
        {"exactly on a threshold", 1000, 80, 80},
        {"above the last band", 9000, 60, 60},
    };
    for (const SavEset& e : esetek) {
        SCOPED_TRACE(e.nev);
        EXPECT_DOUBLE_EQ(SavosErtek(q.get(), 3, "ertek", true, e.sav), e.savos);
        // The fourth argument asks for the query to be closed after reading. With false, as in the
        // last call below, it stays open for the caller.
        EXPECT_FALSE(q->Active());
        EXPECT_DOUBLE_EQ(SavosAranyosErtek(q.get(), 3, "ertek", e.sav), e.aranyos);
    }
    EXPECT_DOUBLE_EQ(SavosErtek(q.get(), 3, "ertek", false, 1500), 80);
    EXPECT_TRUE(q->Active());
}

TEST_F(KalkMotorSavLekerdezes, ShapeRatio)
{
    TKalkMotor motor;
    // The table holds percent, so 80 becomes 0.8. An unknown shape gives 1, which leaves an amount
    // multiplied by it unchanged.
    EXPECT_DOUBLE_EQ(motor.AlakArany(4), 0.8);
    EXPECT_DOUBLE_EQ(motor.AlakArany(5), 1);   // no such shape
    // Shape 4 is asked for again after the unknown one, so the result of the previous call must
    // not stick.
    EXPECT_DOUBLE_EQ(motor.AlakArany(4), 0.8);
}

}  // namespace

}  // namespace test_kalkmotorsav
