// Technology objects and their factory, the controller's procedure lists.
#include "costing/engine/techkontrollerunit.h"
#include "hooks/kalkulaciohooks.h"
#include "costing/engine/techobjektum.h"
#include "tests/costing/engine/kalktabla.h"

#include "framework/tervixcommontools.h"
#include "platform/core/exceptions.h"
#include "platform/gui/dialogs.h"

#include <gtest/gtest.h>

namespace test_techobjektum {

using namespace kalkteszt;

namespace {

// Checks the technology objects that turn a part row into display texts and weights, and the
// procedure lists that run registered callbacks. The object tests build an in-memory row from one
// base part with a few columns changed, bind it with SetdsTag or through the factory, then compare
// what Anyag and Param return with figures worked by hand. They share the global size divisor,
// which the fixture sets before each test and clears afterwards. The list tests need no row: their
// callbacks log their runs and throw on purpose, to show how errors, the stop flag and the result
// interact.
class TechObjektumTest : public ::testing::Test {
protected:
    // Sizes are in mm, and dividing by 1000 gives the metres the weights need: 700 becomes 0.7.
    void SetUp() override { TervixCommonTools::Nyomda.MeretValto = 1000; }
    void TearDown() override { TervixCommonTools::Nyomda.MeretValto = 0; }

    // The quantities agree with each other: 1000 net + 150 + 51 spoilage = 1201 gross. The odd
    // gross with two cuts makes the rounding up visible.
    const TMezok lap = {{"techkod", 1},      {"vagas", 2.0},      {"papirx", 700.0},  {"papiry", 1000.0},
                        {"papirz", 0.0},     {"papirsuly", 100.0}, {"biv", 1201.0},   {"niv", 1000.0},
                        {"Nhozalek", 150.0}, {"Khozalek", 51.0},  {"vagottx", 500.0}, {"vagotty", 700.0},
                        {"oldal", 16},       {"MaxOldal", 8},     {"Dupla", false},   {"Szin1", 4},
                        {"Szin2", 1},        {"DSzin1", 0},       {"DSzin2", 0},      {"volumen", 0.0},
                        {"tag_tomlo", 0},    {"palya", 2.0}};
};

// The object is picked by class, not by the row's code, so binding a second row of the same class
// moves the object already handed out. A caller holding the first pointer then reads the later
// part.
TEST_F(TechObjektumTest, FactorySharesOneObjectPerClassBoundToTheLastPart)
{
    auto flexo = Sor(Valtozat(lap, {{"techkod", 40}}));
    auto digit = Sor(Valtozat(lap, {{"techkod", 42}}));
    TTervixAltalanosTech* a = TechObjektum::TechObjektumGyar(flexo.get());
    TTervixAltalanosTech* b = TechObjektum::TechObjektumGyar(digit.get());
    EXPECT_EQ(a, b);
    EXPECT_NE(dynamic_cast<TTervixTekercsesTech*>(b), nullptr);
    EXPECT_EQ(b->dsTag(), digit.get());
    // Techkod carries the class code, not the 42 in the row.
    EXPECT_EQ(b->Techkod, 1001);

    struct Eset {
        int techkod, osztaly;
        const char* nev;
    };
    // Codes 10, 15 and 26 are their own class; the rest fall into the shared classes 1000, 1001
    // and 1002.
    const Eset esetek[] = {{10, 10, "TTervixRotaciosTech"},       {12, 1001, "TTervixTekercsesTech"},
                           {15, 15, "TTervixBoxTech"},            {26, 26, "TTervixHabTech"},
                           {45, 1002, "TTervixNyomatlanTekercsesTech"}, {104, 1002, "TTervixNyomatlanTekercsesTech"},
                           {46, 1001, "TTervixTekercsesTech"},    {99, 1000, "TTervixIvesTech"},
                           {1, 1000, "TTervixIvesTech"}};
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.techkod);
        auto t = Sor(Valtozat(lap, {{"techkod", e.techkod}}));
        EXPECT_EQ(TechObjektum::TechObjektumOsztaly(e.techkod), e.osztaly);
        TTervixAltalanosTech* o = TechObjektum::TechObjektumGyar(t.get());
        EXPECT_STREQ(o->metaObject()->className(), e.nev);
        EXPECT_EQ(o->Techkod, e.osztaly);
        // Asking again for the same row must not create a second object.
        EXPECT_EQ(o, TechObjektum::TechObjektumGyar(t.get()));
    }
    // The platform's accessor reaches the same factory once registered.
    KalkulacioHooks.TechnologiaObjektumProc = [](TDataSet* d) -> QObject* {
        return TechObjektum::TechObjektumGyar(d);
    };
    // Code 40 belongs to class 1001, so the hook returns the object made at the start, now bound
    // to the flexo row again.
    EXPECT_EQ(TervixCommonTools::GetTechObjektum(flexo.get()), a);
    // The hook is global and would otherwise stay registered for later tests.
    KalkulacioHooks.TechnologiaObjektumProc = nullptr;
}

TEST_F(TechObjektumTest, SheetMaterialAndParameters)
{
    auto t = Sor(lap);
    TTervixIvesTech o;
    o.SetdsTag(t.get());
    const TTervixTechAnyagRec a = o.Anyag();
    // w = 0.7 * 1.0 * 0.1 = 0.07 kg a raw sheet, 0.035 a printed one.
    EXPECT_EQ(a.Me, QStringLiteral("ív"));
    EXPECT_EQ(a.KotzuNev, QStringLiteral("köt.zu"));
    // Raw sheets are rounded up before they are weighed: 601 x 0.07 = 42.07, while the printed
    // side weighs 1201 x 0.035 = 42.035.
    EXPECT_DOUBLE_EQ(a.Nyersanyag, 601);   // ceil(1201 / 2)
    EXPECT_NEAR(a.Nyersanyagkg, 42.07, 1e-9);
    EXPECT_DOUBLE_EQ(a.NyomottBrutto, 1201);
    EXPECT_NEAR(a.NyomottBruttokg, 42.035, 1e-9);
    EXPECT_NEAR(a.NyomottNettokg, 35, 1e-9);
    // The two spoilages are weighed as printed sheets: 150 x 0.035 = 5.25 and 51 x 0.035 = 1.785.
    EXPECT_NEAR(a.Gepteremzukg, 5.25, 1e-9);
    EXPECT_NEAR(a.Kotzukg, 1.785, 1e-9);
    EXPECT_EQ(a.NyersMeret, QStringLiteral("700×1000 mm"));
    EXPECT_EQ(a.NyomottMeret, QStringLiteral("500×700 mm"));
    EXPECT_EQ(a.SulyAdat, QStringLiteral("100 g/m2"));
    const TTervixTechNyomasRec p = o.Param();
    EXPECT_EQ(p.Terjedelem, QStringLiteral("16 oldal"));
    // 16 pages at 8 a form.
    EXPECT_EQ(p.Forma, QStringLiteral("2"));
    EXPECT_EQ(p.Produkcio, QStringLiteral("1"));
    EXPECT_EQ(p.Szin, QStringLiteral("4+1 szín"));

    // No cuts count as one; no pages per sheet make one form; no
    // grammage, no weight text; a double sheet halves the pages per form.
    auto t0 = Sor(Valtozat(lap, {{"vagas", 0.0}, {"MaxOldal", 0}, {"papirsuly", 0.0}}));
    o.SetdsTag(t0.get());
    EXPECT_DOUBLE_EQ(o.Anyag().Nyersanyag, 1201);
    EXPECT_EQ(o.Anyag().SulyAdat, QString());
    EXPECT_EQ(o.Param().Forma, QStringLiteral("1"));
    // 8 pages a form become 4, so 16 pages need 4 forms.
    auto td = Sor(Valtozat(lap, {{"Dupla", true}}));
    o.SetdsTag(td.get());
    EXPECT_EQ(o.Param().Forma, QStringLiteral("4"));
}

TEST_F(TechObjektumTest, RollWebFoamAndBoxSummaries)
{
    // The objects here are created directly, so the row's techkod does not choose the class and
    // one row can serve several of them.
    auto t = Sor(Valtozat(lap, {{"techkod", 40}, {"DSzin1", 1}, {"volumen", 80.0}, {"tag_tomlo", 2}}));
    TTervixTekercsesTech r;
    r.SetdsTag(t.get());
    // Both weights are multiplied by the two webs in palya: 0.07 kg printed and 0.14 kg raw.
    EXPECT_NEAR(r.Ivsuly(), 0.5 * 0.7 * 0.1 * 2, 1e-12);
    EXPECT_NEAR(r.NyersIvsuly(), 0.7 * 1.0 * 0.1 * 2, 1e-12);
    const TTervixTechAnyagRec a = r.Anyag();
    EXPECT_EQ(a.Me, QStringLiteral("m"));
    EXPECT_EQ(a.KotzuNev, QStringLiteral("utómun.zu"));
    EXPECT_DOUBLE_EQ(a.Nyersanyag, 601);
    // Unlike the sheet-fed class, the roll class rounds kilograms up to whole numbers.
    EXPECT_DOUBLE_EQ(a.Nyersanyagkg, 85);    // ceil(0.14 * 601 = 84.14)
    EXPECT_DOUBLE_EQ(a.NyomottBruttokg, 85); // ceil(0.07 * 1201 = 84.07)
    EXPECT_DOUBLE_EQ(a.NyomottNettokg, 70);
    // A roll has only a width, so the sheet length is left out of the text.
    EXPECT_EQ(a.NyersMeret, QStringLiteral("700 mm"));
    EXPECT_EQ(a.SulyAdat, QStringLiteral("100 g/m2 80 µm"));
    EXPECT_EQ(r.Param().Szin, QStringLiteral("4+1 szín + 1 fehér"));
    EXPECT_EQ(r.Param().Forma, QStringLiteral("1"));
    EXPECT_EQ(r.Param().Terjedelem, QString());

    // A zero back side is still written as +0 when white follows.
    auto t4 = Sor(Valtozat(lap, {{"Szin2", 0}, {"DSzin1", 1}}));
    r.SetdsTag(t4.get());
    EXPECT_EQ(r.Param().Szin, QStringLiteral("4+0 szín + 1 fehér"));

    TTervixNyomatlanTekercsesTech n;
    n.SetdsTag(t4.get());
    EXPECT_EQ(n.Param().Szin, QString());
    EXPECT_EQ(n.Param().Forma, QStringLiteral("1"));

    TTervixRotaciosTech w;
    w.SetdsTag(t.get());
    // two webs: wr = 0.07 * 2, wp = 0.035 * 2
    EXPECT_NEAR(w.Anyag().Nyersanyagkg, 0.14 * 1201, 1e-9);
    EXPECT_NEAR(w.Anyag().NyomottNettokg, 70, 1e-9);
    EXPECT_EQ(w.Anyag().NyomottMeret, QStringLiteral("700×1000 mm"));
    EXPECT_EQ(w.Anyag().Me, QStringLiteral("ív"));

    auto hab = Sor(Valtozat(lap, {{"papirz", 30.0}, {"papirsuly", 25.0}}));
    TTervixHabTech h;
    h.SetdsTag(hab.get());
    // Foam adds papirz as the thickness, and its papirsuly is a density, hence kg/m3.
    EXPECT_EQ(h.Anyag().NyersMeret, QStringLiteral("700×1000×30 mm"));
    EXPECT_EQ(h.Anyag().SulyAdat, QStringLiteral("25 kg/m3"));
    const TTervixTechNyomasRec hp = h.Param();
    EXPECT_TRUE(hp.Terjedelem.isEmpty() && hp.Forma.isEmpty() && hp.Produkcio.isEmpty() && hp.Szin.isEmpty());

    TTervixBoxTech b;
    b.SetdsTag(t.get());
    EXPECT_EQ(b.Param().Terjedelem, QStringLiteral("16 féle"));
}

TEST_F(TechObjektumTest, ZeroPagesAndMissingSizeDivisor)
{
    auto t = Sor(Valtozat(lap, {{"oldal", 0}}));
    TTervixIvesTech o;
    o.SetdsTag(t.get());
    EXPECT_EQ(o.Param().Produkcio, QStringLiteral("0"));
    // Param has already worked; only the weights and sizes need the divisor, and zero must raise
    // an error instead of giving infinite figures.
    TervixCommonTools::Nyomda.MeretValto = 0;
    EXPECT_THROW(o.Anyag(), Exception);
    // a missing column is the caller's error
    auto hiany = Sor({{"techkod", 1}});
    // Restored first, so that the exception below can only come from the missing columns.
    TervixCommonTools::Nyomda.MeretValto = 1000;
    o.SetdsTag(hiany.get());
    EXPECT_THROW(o.Anyag(), Exception);
}

TEST(TechKontrollerListak, CostListReportsEveryFailureAndReturnsTheLastResult)
{
    TTechKontroller k;
    TTervixListTagKtgList* l = k.TervixListTagKtgList();
    // An empty list counts as success.
    EXPECT_TRUE(l->Execute(nullptr, nullptr, false));
    QStringList futott;
    l->AddProc([&](TDataSet*, TDataSet*) { futott << "1"; });
    l->AddProc([&](TDataSet*, TDataSet*) {
        futott << "2";
        throw Exception(QStringLiteral("rossz sor"));
    });
    l->AddProc([&](TDataSet*, TDataSet*) { futott << "3"; });
    // The second procedure fails, but the third still runs and its success decides the result; the
    // failure shows only in Hibak.
    EXPECT_TRUE(l->Execute(nullptr, nullptr, false));
    EXPECT_EQ(futott, QStringList({"1", "2", "3"}));
    EXPECT_EQ(l->Hibak(), QStringList({"rossz sor"}));
    futott.clear();
    // With the last argument true the run ends at the first failure, so 3 is missing and the
    // result is false.
    EXPECT_FALSE(l->Execute(nullptr, nullptr, true));
    EXPECT_EQ(futott, QStringList({"1", "2"}));
    // Still one entry after two failing runs: each Execute starts with an empty error list.
    EXPECT_EQ(l->Hibak(), QStringList({"rossz sor"}));
    l->AddProc([&](TDataSet*, TDataSet*) { throw Exception(QStringLiteral("utolsó")); });
    EXPECT_FALSE(l->Execute(nullptr, nullptr, false));
    EXPECT_EQ(l->Hibak(), QStringList({"rossz sor", "utolsó"}));
    // Procedures added to the cost list do not appear in the controller's two load lists.
    EXPECT_EQ(k.TagTerhelesList()->Count(), 0);
    EXPECT_EQ(k.MunkaTerhelesList()->Count(), 0);
}

TEST(TechKontrollerListak, EditListShowsTheFailingProceduresMessage)
{
    TTervixEditTagList l;
    QList<int> futott;
    // The first callback logs the part key and the second the technology code, so 10, 40 proves
    // both the order and the arguments.
    l.AddProc([&](int kod, int) { futott << kod; });
    l.AddProc([&](int, int techkod) {
        futott << techkod;
        throw Exception(QStringLiteral("Nem szerkeszthető!"));
    });
    l.AddProc([&](int, int) { futott << 3; });
    {
        // The script has to exist before Execute, because the message appears during the run and
        // needs its OK.
        TDialogScript script;
        script.Expect(QStringLiteral("Nem szerkeszthető!"), QStringLiteral("OK"));
        EXPECT_TRUE(l.Execute(10, 40, false));
        EXPECT_EQ(futott, QList<int>({10, 40, 3}));
        EXPECT_TRUE(script.Ok());
    }
    futott.clear();
    {
        TDialogScript script;
        script.Expect(QStringLiteral("Nem szerkeszthető!"), QStringLiteral("OK"));
        // Stopping at the failure still shows the message, but the third procedure is not reached.
        EXPECT_FALSE(l.Execute(10, 40, true));
        EXPECT_EQ(futott, QList<int>({10, 40}));
        EXPECT_TRUE(script.Ok());
    }
}

}  // namespace

}  // namespace test_techobjektum
