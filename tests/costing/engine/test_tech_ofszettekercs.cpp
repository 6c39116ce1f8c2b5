// Offset roll costing on the test server: the golden part costed by hand
// (golden/ofszettekercs.sql), a steady rerun, and the worked numbers of the
// routine as cases.
#include "costing/engine/tech/tech_ofszettekercs.h"
#include "tests/costing/engine/tekercssuite.h"

namespace test_tech_ofszettekercs {

namespace {

using kalkteszt::TMezok;

class OfszetTekercs : public kalkteszt::TekercsSuite {
public:
    static void SetUpTestSuite()
    {
        Betolt(QStringLiteral("tests/costing/engine/golden/ofszettekercs.sql"),
               {QStringLiteral("munka"), QStringLiteral("tag"), QStringLiteral("szitatag"), QStringLiteral("taggepktg"),
                QStringLiteral("tekfeltag")});
        GyekDataModule::TechnologiaKapcsolok.Set(33, true);
    }

protected:
    struct TMotor {
        std::unique_ptr<TClientDataSet> tag, munka;
        std::unique_ptr<TTervixQuery> ktg;
        TKalkMotor motor;
    };
    // The golden part in memory, changed by Mas (another key leaves out its
    // ink, extra and finishing rows), costed on its own.
    static std::unique_ptr<TMotor> Koltseg(const TMezok& Mas)
    {
        auto m = std::make_unique<TMotor>();
        m->tag = Masolat(QStringLiteral("select * from tag where kod=98001"), Mas);
        m->munka = Masolat(QStringLiteral("select * from munka where kod=9800"), {});
        m->ktg.reset(CreateTervixQuery(nullptr, QStringLiteral("select * from tagktg where kod=-1")));
        m->ktg->Open();
        m->motor.SetNyomasAlap(true);
        m->motor.Tag = m->tag.get();
        m->motor.Munka = m->munka.get();
        m->motor.TagKtg = m->ktg.get();
        KalkMotor::OfszetTekercsTagKalkulacio(&m->motor);
        return m;
    }
};

TEST_F(OfszetTekercs, GoldenPartMatchesTheHandCostedFiguresAndARerunDoesNotAddTheExtraSpoilageAgain)
{
    const TKalkEredmeny e = Szamol(9800);
    ASSERT_TRUE(e.Sikeres()) << Hibak(e);
    Osszevet();
    ReszekOsszege(9800);
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select oldal from munka where kod=9800")), QStringLiteral("2"));
    AllandoUjraszamolas(9800);
}

TEST_F(OfszetTekercs, WorkedNumbers)
{
    const QVariant masik = 98999;   // no ink, extra or finishing rows
    struct TEset {
        const char* Nev;
        TMezok Tag;
        std::vector<std::pair<const char*, double>> Vart;
        double Oldal1;   // pages counted for part type 1, or -1
    };
    const TEset esetek[] = {
        // 4 labels of 50 mm and 3 mm gaps: 212 mm; 10000 copies on 8 labels a repeat: 265 m;
        // 150 turns a minute of 212 mm, no modifiers: ceil(31.8) x 60 = 1920 m an hour
        {"repeat, metres and speed", {{QStringLiteral("kod"), masik}},
         {{"papiry", 212}, {"niv", 265}, {"tnyomasmod", 1}, {"nyomasiv", 1920}}, 2},
        {"two pages whatever the part's pages", {{QStringLiteral("kod"), masik}, {QStringLiteral("oldal"), 7}}, {}, 2},
        {"speed modifier 0 counts as 1", {{QStringLiteral("kod"), masik}, {QStringLiteral("nyomasmod"), 0.0}},
         {{"tnyomasmod", 1}, {"nyomasiv", 1920}}, -1},
        {"no plate making", {{QStringLiteral("kod"), masik}, {QStringLiteral("masol"), false}},
         {{"lemezar", 0}, {"lanyag", 0}}, -1},
        // no lanes: no labels a repeat, no metres; the ink at its minimum 0.2 kg x 4000 x 1.5
        {"no labels a repeat", {{QStringLiteral("palya"), 0}}, {{"niv", 0}, {"fanyag", 1200}}, -1},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        const auto m = Koltseg(e.Tag);
        for (const auto& [mezo, ertek] : e.Vart)
            EXPECT_NEAR(m->tag->FieldByName(QLatin1String(mezo))->AsFloat(), ertek, 1e-6) << mezo;
        if (e.Oldal1 >= 0) {
            EXPECT_EQ(m->motor.Oldal[1], e.Oldal1);
        }
    }
}

TEST_F(OfszetTekercs, ARepeatOfNoLengthIsAnErrorNamingThePart)
{
    // labels of no length give no metres an hour to divide the run by
    try {
        Koltseg({{QStringLiteral("kod"), 98999}, {QStringLiteral("prody"), 0.0}});
        ADD_FAILURE() << "no error";
    } catch (const EKalkHiba& h) {
        EXPECT_TRUE(h.Message().contains(QStringLiteral("98999"))) << h.Message().toStdString();
        EXPECT_TRUE(h.Message().contains(QStringLiteral("nyomasiv"))) << h.Message().toStdString();
    }
}

}  // namespace

}  // namespace test_tech_ofszettekercs
