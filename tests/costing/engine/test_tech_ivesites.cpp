// Sheeting costing on the test server: the golden part costed by hand
// (golden/ivesites.sql), a steady rerun, too little paper for threading as
// a run error, the worked numbers of the routine and its divisors.
#include "costing/engine/tech/tech_ivesites.h"
#include "tests/costing/engine/tekercssuite.h"

namespace test_tech_ivesites {

namespace {

using kalkteszt::TMezok;

class Ivesites : public kalkteszt::TekercsSuite {
public:
    static void SetUpTestSuite()
    {
        Betolt(QStringLiteral("tests/costing/engine/golden/ivesites.sql"), {QStringLiteral("munka"), QStringLiteral("tag")});
    }

protected:
    struct TMotor {
        std::unique_ptr<TClientDataSet> tag, munka;
        std::unique_ptr<TTervixQuery> ktg;
        TKalkMotor motor;
    };
    // The golden part copied into memory under another key, changed by Mas,
    // and costed on its own.
    static std::unique_ptr<TMotor> Koltseg(const TMezok& Mas)
    {
        auto m = std::make_unique<TMotor>();
        TMezok mezok = {{QStringLiteral("kod"), 96999}};
        mezok.insert(mezok.end(), Mas.begin(), Mas.end());
        m->tag = Masolat(QStringLiteral("select * from tag where kod=96001"), mezok);
        m->munka = Masolat(QStringLiteral("select * from munka where kod=9600"), {});
        m->ktg.reset(CreateTervixQuery(nullptr, QStringLiteral("select * from tagktg where kod=-1")));
        m->ktg->Open();
        m->motor.SetNyomasAlap(true);
        m->motor.Tag = m->tag.get();
        m->motor.Munka = m->munka.get();
        m->motor.TagKtg = m->ktg.get();
        KalkMotor::IvesitesTagKalkulacio(&m->motor);
        return m;
    }
};

TEST_F(Ivesites, GoldenPartMatchesTheHandCostedFigures)
{
    const TKalkEredmeny e = Szamol(9600);
    ASSERT_TRUE(e.Sikeres()) << Hibak(e);
    Osszevet();
    ReszekOsszege(9600);
    AllandoUjraszamolas(9600);
}

TEST_F(Ivesites, TooLittlePaperForThreadingIsARunErrorThatWritesNothing)
{
    ASSERT_TRUE(Szamol(9600).Sikeres());
    const QStringList elotte = Db().QueryRows(QStringLiteral("select * from tag where kod=96001"));
    // 1 kg on 500 mm at 80 g: 25 m, less than the 100 m of threading
    Db().Exec(QStringLiteral("update tag set rendelt=1 where kod=96001"));
    const int irasok = Irasok();
    const TKalkEredmeny e = Szamol(9600);
    EXPECT_FALSE(e.Sikeres());
    ASSERT_EQ(e.Hibak.size(), 1);
    EXPECT_TRUE(e.Hibak.first().startsWith(QStringLiteral("Nincs elég papír a befűzéshez!"))) << Hibak(e);
    EXPECT_TRUE(e.Hibak.first().contains(QStringLiteral("96001"))) << Hibak(e);
    EXPECT_EQ(Irasok(), irasok);
    Db().Exec(QStringLiteral("update tag set rendelt=100 where kod=96001"));
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select * from tag where kod=96001")), elotte);
}

TEST_F(Ivesites, WorkedNumbers)
{
    const TMezok lapok = {{QStringLiteral("gep"), 32}, {QStringLiteral("rendelesme"), 0},
                          {QStringLiteral("dupla"), false}, {QStringLiteral("khozalek"), 0},
                          {QStringLiteral("selejt"), 0.0}, {QStringLiteral("tekercs"), 0.0},
                          {QStringLiteral("rendelt"), 10000.0}};
    struct TEset {
        const char* Nev;
        TMezok Tag;
        std::vector<std::pair<const char*, double>> Vart;
        double MNyomas;
    };
    const TEset esetek[] = {
        // 100 kg, 80 g, 500 mm: 2500 m; 2 % waste and 50 m threading on one roll:
        // o = 2500 / 1.02 - 50 = 2400.98; sheets of 100 mm: trunc(24009.8) = 24009
        {"kg order, one roll",
         {{QStringLiteral("gep"), 32}, {QStringLiteral("dupla"), false}, {QStringLiteral("tekercs"), 0.0},
          {QStringLiteral("vagotty"), 100.0}, {QStringLiteral("maxoldal"), 1}},
         {{"papirm", 2500}, {"befuzes", 50}, {"tekercsdb", 1}, {"niv", 24009}, {"nhozalek", 0}},
         -1},
        // 10000 sheets of 700 mm, 2 across: L = 5000 x 700 mm = 3500 m, plus 50 m threading;
        // ford = 7000 m at 60 m/min = 1.9444 h x 3000
        {"sheet order", lapok,
         {{"niv", 10000}, {"tekercsdb", 1}, {"papirm", 3550}, {"ford", 7000}, {"nyomasido", 7000.0 / 3600}},
         7000.0 / 3600 * 3000},
        // rolls of 1000 m losing 20 m a change: ceil(7000 / 980) = 8 rolls; 2 % spoilage and waste:
        // papirm = 102 x (1.02 x 3500 + 8 x 20 + 50) / 100 = 3855.6
        {"sheet order on rolls",
         kalkteszt::Valtozat(lapok, {{QStringLiteral("gep"), 31}, {QStringLiteral("tekercs"), 1000.0},
                                     {QStringLiteral("selejt"), 2.0}, {QStringLiteral("raallaskell"), false}}),
         {{"tekercsdb", 8}, {"nhozalek", 200}, {"papirm", 3855.6}, {"beigido", 0}},
         -1},
        // 100 sheets: 70 m, 70 / 3600 h x 3000 = 58.33 is below the minimum 500
        {"minimum price", kalkteszt::Valtozat(lapok, {{QStringLiteral("rendelt"), 100.0}}), {{"ford", 70}}, 500},
        // 130 g: the band from 120 g
        {"speed band by grammage", {{QStringLiteral("papirsuly"), 130.0}}, {{"nyomasiv", 80}}, -1},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        const auto m = Koltseg(e.Tag);
        for (const auto& [mezo, ertek] : e.Vart)
            EXPECT_NEAR(m->tag->FieldByName(QLatin1String(mezo))->AsFloat(), ertek, 1e-6) << mezo;
        if (e.MNyomas >= 0) {
            EXPECT_NEAR(m->motor.MNyomas, e.MNyomas, 1e-6);
        }
    }
}

TEST_F(Ivesites, DivisorsAreErrorsNamingThePartAndTheField)
{
    const TMezok lapok = {{QStringLiteral("rendelesme"), 0}, {QStringLiteral("dupla"), false}};
    struct TEset {
        const char* Nev;
        TMezok Tag;
        const char* Mezo;
    };
    const TEset esetek[] = {
        {"roll no longer than the loss of a change",
         kalkteszt::Valtozat(lapok, {{QStringLiteral("tekercs"), 20.0}}), "tekercs"},
        {"no sheets across", kalkteszt::Valtozat(lapok, {{QStringLiteral("maxoldal"), 0}}), "maxoldal"},
        {"machine without a speed band", kalkteszt::Valtozat(lapok, {{QStringLiteral("gep"), 33}}), "nyomasiv"},
        {"no grammage for a kg order", {{QStringLiteral("papirsuly"), 0.0}}, "papirsuly"},
        {"no web width for a kg order", {{QStringLiteral("vagottx"), 0.0}}, "vagottx"},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        try {
            Koltseg(e.Tag);
            ADD_FAILURE() << "no error";
        } catch (const EKalkHiba& h) {
            EXPECT_TRUE(h.Message().contains(QStringLiteral("96999"))) << h.Message().toStdString();
            EXPECT_TRUE(h.Message().contains(QLatin1String(e.Mezo))) << h.Message().toStdString();
        }
    }
}

}  // namespace

}  // namespace test_tech_ivesites
