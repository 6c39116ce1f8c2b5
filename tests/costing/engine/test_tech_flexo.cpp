// Flexo costing on the test server: the golden part with every option
// costed by hand (golden/flexo.sql), a steady rerun, a part without a
// cylinder as a run error, results independent of the order of the parts
// on a mixed job, and the worked numbers of the routine as cases.
#include "costing/engine/tech/tech_flexo.h"
#include "tests/costing/engine/tekercssuite.h"

#include <QScopeGuard>

namespace test_tech_flexo {

namespace {

using kalkteszt::TMezok;
using TervixCommonTools::Nyomda;

class Flexo : public kalkteszt::TekercsSuite {
public:
    static void SetUpTestSuite()
    {
        Betolt(QStringLiteral("tests/costing/engine/golden/flexo.sql"),
               {QStringLiteral("munka"), QStringLiteral("tag"), QStringLiteral("szitatag"), QStringLiteral("taggepktg"),
                QStringLiteral("flxkasiranyag"), QStringLiteral("tekfeltag")});
        GyekDataModule::TechnologiaKapcsolok.Set(33, true);
        GyekDataModule::TechnologiaKapcsolok.Set(37, true);
    }

protected:
    struct TMotor {
        std::unique_ptr<TClientDataSet> tag, munka;
        std::unique_ptr<TTervixQuery> ktg;
        TKalkMotor motor;
    };
    // The case part 97901 in memory, changed by Mas, costed as the run does:
    // the quantity step, then the routine.
    static std::unique_ptr<TMotor> Koltseg(const TMezok& Mas, int Nyomdakod = 100)
    {
        auto m = std::make_unique<TMotor>();
        m->tag = Masolat(QStringLiteral("select * from tag where kod=97901"), Mas);
        m->munka = Masolat(QStringLiteral("select * from munka where kod=9790"), {});
        m->ktg.reset(CreateTervixQuery(nullptr, QStringLiteral("select * from tagktg where kod=-1")));
        m->ktg->Open();
        m->motor.SetNyomasAlap(true);
        m->motor.Tag = m->tag.get();
        m->motor.Munka = m->munka.get();
        m->motor.TagKtg = m->ktg.get();
        Nyomda.kod = Nyomdakod;
        {
            const auto back = qScopeGuard([] { Nyomda.kod = 100; });
            KalkMotor::FlexoTagMennyisegLepes(&m->motor);
            KalkMotor::FlexoTagKalkulacio(&m->motor);
        }
        return m;
    }
    static QStringList Tag(int Kod)
    {
        return Db().QueryRows(QStringLiteral("select * from tag where kod=%1").arg(Kod));
    }
};

TEST_F(Flexo, GoldenPartMatchesTheHandCostedFigures)
{
    const TKalkEredmeny e = Szamol(9700);
    ASSERT_TRUE(e.Sikeres()) << Hibak(e);
    Osszevet();
    ReszekOsszege(9700);
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select oldal from munka where kod=9700")), QStringLiteral("2"));
    AllandoUjraszamolas(9700);
}

TEST_F(Flexo, APartWithoutACylinderIsARunErrorNamingThePart)
{
    ASSERT_TRUE(Szamol(9700).Sikeres());
    const QStringList elotte = Tag(97001);
    Db().Exec(QStringLiteral("update tag set henger=0.5 where kod=97001"));
    const int irasok = Irasok();
    const TKalkEredmeny e = Szamol(9700);
    EXPECT_FALSE(e.Sikeres());
    ASSERT_EQ(e.Hibak.size(), 1);
    EXPECT_TRUE(e.Hibak.first().contains(QStringLiteral("97001"))) << Hibak(e);
    EXPECT_TRUE(e.Hibak.first().contains(QStringLiteral("henger"))) << Hibak(e);
    EXPECT_EQ(Irasok(), irasok);
    Db().Exec(QStringLiteral("update tag set henger=320 where kod=97001"));
    EXPECT_EQ(Tag(97001), elotte);
}

TEST_F(Flexo, ResultsDoNotDependOnTheOrderOfTheParts)
{
    // 9720 costs the flexo part first, 9730 the offset roll part first; the
    // offset roll part prices the job's copies, which the flexo part sets.
    for (const int munka : {9720, 9730}) {
        const TKalkEredmeny e = Szamol(munka);
        ASSERT_TRUE(e.Sikeres()) << Hibak(e);
    }
    const QString sums = QStringLiteral(
        "select pld, elokeszit, nyomas, koteszet, alvall, anyag, kulonktg, fixmuv, fixanyag, suly, oldal "
        "from munka where kod=%1");
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select pld::int from munka where kod=9730")), QStringLiteral("30000"));
    EXPECT_EQ(Db().QueryRows(sums.arg(9720)), Db().QueryRows(sums.arg(9730)));
    // Every column of each part but its key and job.
    const QString part = QStringLiteral(
        "select to_jsonb(t) - 'kod' - 'munka' from tag t where munka=%1 and techkod=%2");
    for (const int techkod : {40, 43})
        EXPECT_EQ(Db().QueryRows(part.arg(9720).arg(techkod)), Db().QueryRows(part.arg(9730).arg(techkod)))
            << techkod;
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select db from tag where kod=97601")), QStringLiteral("30000"));
}

TEST_F(Flexo, WorkedNumbers)
{
    struct TEset {
        const char* Nev;
        TMezok Tag;
        int Nyomdakod;
        std::vector<std::pair<const char*, double>> Vart;
        std::vector<std::pair<const char*, double>> Osszegek;   // engine sums
    };
    auto Osszeg = [](const TKalkMotor& m, const char* n) {
        const QLatin1String s(n);
        if (s == QLatin1String("MElokeszit")) return m.MElokeszit;
        if (s == QLatin1String("MNyomas")) return m.MNyomas;
        if (s == QLatin1String("MAnyag")) return m.MAnyag;
        if (s == QLatin1String("KulonKtg")) return m.KulonKtg;
        if (s == QLatin1String("FixAnyag")) return m.FixAnyag;
        if (s == QLatin1String("Suly")) return m.Suly;
        return -1.0;
    };
    const TEset esetek[] = {
        // 1000 m, band 3 %, plushoz 2 as percent: l = 1000 x 5 / 100 = 50; as metres: 30 + 2 = 32
        {"extra spoilage in percent", {}, 100, {{"nmeter", 1000}, {"nhozalek", 50}}, {}},
        {"extra spoilage in metres", {{QStringLiteral("phoziv"), true}}, 100, {{"nhozalek", 32}}, {}},
        // 2500 m on rolls of 1000 m: r = 3, two changes of 15 m and 0.1 h
        {"roll changes",
         {{QStringLiteral("rendelt"), 2500.0}, {QStringLiteral("tekercs"), 1000.0}},
         100, {{"nhozalek", 125 + 30}, {"beigido", 0.2}}, {}},
        // no extras: the totals of part and partner, the speed modifier never above 1
        {"modifiers without extras",
         {{QStringLiteral("hozmod"), 1.2}, {QStringLiteral("phozmod"), 0.5}, {QStringLiteral("nyomasmod"), 1.2},
          {QStringLiteral("pnyomasmod"), 1.1}},
         100, {{"thozmod", 0.6}, {"tnyomasmod", 1}, {"nhozalek", 30}, {"nyomasiv", 100}}, {}},
        {"speed modifier 0.8 on 100 m a minute", {{QStringLiteral("nyomasmod"), 0.8}}, 100, {{"nyomasiv", 80}}, {}},
        // ink: 1050 m x 0.2 m x 1 g at full coverage = 0.21 kg x 1000 = 210 x rate 2; 375: x 0.77
        {"ink use", {}, 100, {{"fanyag", 420}}, {}},
        {"ink use in installation 375", {}, 375, {{"fanyag", 324}}, {}},
        // montage 4 x 200 and plate making 4 x 3000 as prepress; plate material
        // 4 x ceil(0.5 x ceil(300 x 200) / 100 = 300) = 1200
        {"plates", {}, 100, {{"lanyag", 1200}, {"lemezar", 300}}, {{"MElokeszit", 12800}, {"KulonKtg", 0}}},
        {"plates in the flexo edition", {}, -1, {{"lanyag", 0}},
         {{"MElokeszit", 0}, {"KulonKtg", 14000}}},
        {"no plate making", {{QStringLiteral("masol"), false}}, 100, {{"lemezar", 0}, {"lanyag", 0}},
         {{"MElokeszit", 800}}},
        // 3 labels of 95 mm in a repeat of 300 mm: ceil((300 - 285) / 3 x 1000) / 1000 = 5
        {"label gap", {}, 100, {{"futo", 5}}, {}},
        {"no labels in the repeat", {{QStringLiteral("prody"), 0.0}}, 100, {{"futo", 0}}, {}},
        // hybrid press: 3 + 1 flexo colours and 2 offset colours on the face
        {"hybrid press",
         {{QStringLiteral("gep"), 45}, {QStringLiteral("tag_flxszin1"), QStringLiteral("3")},
          {QStringLiteral("tag_flxszin2"), QStringLiteral("1")}, {QStringLiteral("tag_oszin1"), QStringLiteral("2")}},
         5088, {{"flmontir", 4}, {"szin1", 5}, {"szin2", 1}, {"tag_lemezar2", 800}},
         {{"MElokeszit", 2 * 800 + 4 * 200 + 4 * 3000}}},
        // ordered in kg: the kilograms are the weight
        {"ordered in kg",
         {{QStringLiteral("rendelesme"), 2}, {QStringLiteral("rendelt"), 25.0}, {QStringLiteral("tag_kiszertipus"), 1}},
         100, {}, {{"Suly", 25}}},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        const bool flexoProgram = e.Nyomdakod < 0;
        TervixCommonTools::ModulJelzok.FlexoProgram = flexoProgram;
        const auto m = Koltseg(e.Tag, flexoProgram ? 100 : e.Nyomdakod);
        TervixCommonTools::ModulJelzok.FlexoProgram = false;
        for (const auto& [mezo, ertek] : e.Vart)
            EXPECT_NEAR(m->tag->FieldByName(QLatin1String(mezo))->AsFloat(), ertek, 1e-6) << mezo;
        for (const auto& [mezo, ertek] : e.Osszegek)
            EXPECT_NEAR(Osszeg(m->motor, mezo), ertek, 1e-6) << mezo;
    }
}

TEST_F(Flexo, QuantitiesAndTheJobsCopiesAreSettledBeforeTheParts)
{
    // technology 45: the job's quantity is the square metres of the roll
    // product, rendelt x meretx / 1000 rounded up
    auto m = Koltseg({{QStringLiteral("techkod"), 45}, {QStringLiteral("rendelt"), 1234.0}});
    EXPECT_EQ(m->munka->FieldByName(QStringLiteral("pld"))->AsFloat(), 118);   // ceil(117.23)
    EXPECT_EQ(m->munka->FieldByName(QStringLiteral("mun_me_tipus"))->AsInteger(), 3);
    EXPECT_EQ(m->tag->FieldByName(QStringLiteral("henger"))->AsFloat(), 1000);
    // label-flexo mode: the ordered quantity and its unit
    GyekDataModule::TechnologiaKapcsolok.Set(38, true);
    m = Koltseg({{QStringLiteral("rendelt"), 777.0}});
    GyekDataModule::TechnologiaKapcsolok.Set(38, false);
    EXPECT_EQ(m->munka->FieldByName(QStringLiteral("pld"))->AsFloat(), 777);
    EXPECT_EQ(m->munka->FieldByName(QStringLiteral("mun_me_tipus"))->AsInteger(), 0);
    // installation 372 keeps the job's copies
    m = Koltseg({{QStringLiteral("rendelesme"), 1}, {QStringLiteral("rendelt"), 5000.0}}, 372);
    EXPECT_EQ(m->munka->FieldByName(QStringLiteral("pld"))->AsFloat(), 1);
    m = Koltseg({{QStringLiteral("rendelesme"), 1}, {QStringLiteral("rendelt"), 5000.0}});
    EXPECT_EQ(m->munka->FieldByName(QStringLiteral("pld"))->AsFloat(), 5000);
}

TEST_F(Flexo, BadValuesAreErrorsNamingThePartAndTheField)
{
    struct TEset {
        const char* Nev;
        TMezok Tag;
        const char* Szoveg;
    };
    const TEset esetek[] = {
        {"no cylinder", {{QStringLiteral("henger"), 0.0}}, "henger"},
        {"a negative speed modifier", {{QStringLiteral("nyomasmod"), -0.5}}, "tnyomasmod"},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        try {
            Koltseg(e.Tag);
            ADD_FAILURE() << "no error";
        } catch (const EKalkHiba& h) {
            EXPECT_TRUE(h.Message().contains(QStringLiteral("97901"))) << h.Message().toStdString();
            EXPECT_TRUE(h.Message().contains(QLatin1String(e.Szoveg))) << h.Message().toStdString();
        }
    }
    // the inks are priced at the job's rate, which must be above 0
    Db().Exec(QStringLiteral("update munka set arfolyam=0 where kod=9790"));
    try {
        Koltseg({});
        ADD_FAILURE() << "no error";
    } catch (const EKalkHiba& h) {
        EXPECT_TRUE(h.Message().contains(QStringLiteral("arfolyam"))) << h.Message().toStdString();
    }
    Db().Exec(QStringLiteral("update munka set arfolyam=2 where kod=9790"));
}

}  // namespace

namespace {

TEST_F(Flexo, ThePreCalculationSettlesTheJobsCopiesBeforeCostingThePart)
{
    auto tag = Masolat(QStringLiteral("select * from tag where kod=97901"),
                       {{QStringLiteral("rendelesme"), 1}, {QStringLiteral("rendelt"), 5000.0}});
    auto munka = Masolat(QStringLiteral("select * from munka where kod=9790"), {});
    std::unique_ptr<TTervixQuery> tktg(CreateTervixQuery(nullptr, QStringLiteral("select * from tagktg where kod=-1")));
    std::unique_ptr<TTervixQuery> mktg(CreateTervixQuery(nullptr, QStringLiteral("select * from munkaktg where kod=-1")));
    tktg->Open();
    mktg->Open();
    TKalkMotor m;
    m.TagEloKalkulacio(munka.get(), mktg.get(), tag.get(), tktg.get());
    ASSERT_TRUE(m.Eredmeny().Sikeres()) << Hibak(m.Eredmeny());
    EXPECT_EQ(munka->FieldByName(QStringLiteral("pld"))->AsFloat(), 5000);
    EXPECT_EQ(tag->FieldByName(QStringLiteral("db"))->AsFloat(), 5000);
    // 5000 pieces on 3 labels a repeat of 300 mm: ceil(500) m, and spoilage 3 % + 2 % on it
    EXPECT_EQ(tag->FieldByName(QStringLiteral("nmeter"))->AsFloat(), 500);
    EXPECT_EQ(tag->FieldByName(QStringLiteral("nhozalek"))->AsFloat(), 25);
}

}  // namespace

}  // namespace test_tech_flexo
