// The hard-cover cost table of a job on the test server.
#include "costing/engine/kalkmotor.h"
#include "costing/engine/techkontrollerunit.h"
#include "tests/costing/engine/kalkdbsuite.h"
#include "tests/costing/engine/kalktabla.h"

#include "framework/tervixcommontools.h"

#include <gtest/gtest.h>

namespace test_tech_ktabla {

namespace {

// Costs the hard-cover table of a job on the test server and compares the result with fixed
// figures. The golden rows are loaded once for the suite; Munka turns a stored job into an
// in-memory row, and SetKtabla works from that row. Results are checked both in table ktabla and
// in the engine's own totals. One job covers costing and a steady rerun, the other a material that
// does not fit.
class KTabla : public kalkteszt::KalkDbSuite {
public:
    static void SetUpTestSuite()
    {
        // This static method hides the base one and the test runner calls only this version, so
        // the base setup must be called here, before Db() is used.
        KalkDbSuite::SetUpTestSuite();
        Db().ExecFile(QStringLiteral("tests/costing/engine/golden/ktabla.sql"));
    }

protected:
    static std::unique_ptr<TClientDataSet> Munka(int kod)
    {
        // Values are split in select order, so p[0] to p[5] follow the query. The job must exist:
        // an empty result splits into one element and p[1] is out of range.
        const QStringList p = Db().QueryRows(QStringLiteral("select pld, meretx, merety, kantni, nyitas, gerinc "
                                                            "from munka where kod=%1")
                                                 .arg(kod))
                                  .value(0)
                                  .split(QLatin1Char('|'));
        return kalkteszt::Sor({{"kod", kod},
                               {"Pld", p[0].toDouble()},
                               {"Meretx", p[1].toDouble()},
                               {"Merety", p[2].toDouble()},
                               {"kantni", p[3].toDouble()},
                               {"Nyitas", p[4].toDouble()},
                               {"gerinc", p[5].toDouble()}});
    }
};

TEST_F(KTabla, EveryRowCostedAndTheJobWeighed)
{
    TervixCommonTools::Nyomda.kod = 100;
    TTechKontroller tk;
    tk.KtBeig[2][10] = 10;
    auto munka = Munka(9700);
    TKalkMotor m;
    m.SetTechkontroller(&tk);
    m.Munka = munka.get();
    m.SetKtabla();
    const QStringList sorok =
        Db().QueryRows(QStringLiteral("select kod, kiad, db, round(total::numeric, 6)::float8 from ktabla where munka=9700 order by kod"));
    EXPECT_EQ(sorok, QStringList({"9701|3|667|22411.2", "9702|9|223|18732", "9703|9|223|18732", "9704|0|384|768",
                                  "9705|0|1000|3000", "9706|0|11|1100", "9707|5|77|2587.2"}));
    // The sum of the seven totals above: 22411.2 + 2 x 18732 + 768 + 3000 + 1100 + 2587.2.
    EXPECT_NEAR(m.MAnyag, 67330.4, 1e-6);
    EXPECT_NEAR(m.Suly, 56.028 + 2 * 150.3275112 + 77 * 0.084, 1e-6);
    EXPECT_DOUBLE_EQ(m.Vastagsag, 10);
    EXPECT_TRUE(m.HozzalekLista.contains(QStringLiteral("\tElőzék plusz: 0%,  Beig.: 0 db")));

    // a second run over unchanged rows writes nothing
    Db().Exec(QStringLiteral("create table test_ktirasok (n int);"
                             "create function test_ktiras() returns trigger language plpgsql as "
                             "$$ begin insert into test_ktirasok values (1); return null; end $$;"
                             "create trigger tr_ktabla after update on ktabla for each row execute function test_ktiras();"));
    TKalkMotor m2;
    m2.SetTechkontroller(&tk);
    m2.Munka = munka.get();
    m2.SetKtabla();
    // The row trigger fires even for an update that stores the same values, so 0 means that the
    // second run updated no row at all, not just that the figures stayed equal.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from test_ktirasok")), QStringLiteral("0"));
    TervixCommonTools::Nyomda.kod = 0;
}

TEST_F(KTabla, AMaterialThatDoesNotFitIsARunError)
{
    auto munka = Munka(9710);
    TKalkMotor m;
    m.Munka = munka.get();
    try {
        m.SetKtabla();
        ADD_FAILURE() << "no error";
    } catch (const EKalkHiba& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Az előzék nem fér fel!"))) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("9711")));
    }
}

}  // namespace

}  // namespace test_tech_ktabla
