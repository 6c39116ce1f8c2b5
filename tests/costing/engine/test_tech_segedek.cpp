// Layout counts of plotters and hard-cover boards, the roll material price,
// the label weight and the printing-mode rate, on in-memory rows.
#include "costing/engine/kalkmotor.h"
#include "costing/engine/tech/tech_segedek.h"
#include "tests/costing/engine/kalktabla.h"

#include "framework/tervixcommontools.h"
#include "platform/core/exceptions.h"

#include <gtest/gtest.h>

namespace test_tech_segedek {

using namespace kalkteszt;

namespace {

struct TNyomdaKod {
    explicit TNyomdaKod(int Kod) { TervixCommonTools::Nyomda.kod = Kod; }
    ~TNyomdaKod() { TervixCommonTools::Nyomda.kod = 0; }
};

TEST(KTablaDarabszam, BoardPiecesPerSheet)
{
    struct Eset {
        const char* Nev;
        int Nyomda;
        double mx, my, kantni, nyitas, sx, sy;
        int c1, c2;
    };
    const Eset esetek[] = {
        // a = 40, h = 100: Trunc(386 / 40) = 9 >= 8, so the across count uses 400 - 21
        {"narrow pieces take the wider margin", 0, 40, 100, 0, 0, 400, 1000, 9 * 9, 24 * 3},
        // a = ceil(200 + 15 - 8) = 207, h = 300 + 30 = 330, 14 mm margins:
        // Trunc(986 / 330) x Trunc(686 / 207) and Trunc(986 / 207) x Trunc(686 / 330)
        {"cover boards", 0, 200, 300, 15, 8, 700, 1000, 2 * 3, 4 * 2},
        // installation 237: a = 200 - 5 = 195
        {"installation 237", 237, 200, 300, 15, 8, 700, 1000, 2 * 3, 5 * 2},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        TNyomdaKod ny(e.Nyomda);
        auto tag = Sor({{"meretx", e.mx}, {"merety", e.my}, {"kantni", e.kantni}, {"nyitas", e.nyitas}});
        auto lap = Sor({{"Meretx", e.sx}, {"Merety", e.sy}});
        int c1 = -1, c2 = -1;
        KalkMotor::KTablaDarabszam(tag.get(), lap.get(), c1, c2);
        EXPECT_EQ(c1, e.c1);
        EXPECT_EQ(c2, e.c2);
    }
    auto ures = Sor({{"meretx", 0.0}, {"merety", 100.0}, {"kantni", 0.0}, {"nyitas", 0.0}});
    auto lap = Sor({{"Meretx", 400.0}, {"Merety", 1000.0}});
    int c1 = -1, c2 = -1;
    KalkMotor::KTablaDarabszam(ures.get(), lap.get(), c1, c2);
    EXPECT_EQ(c1, -1);
    EXPECT_EQ(c2, -1);
}

TEST(PlotterPapirSzamitas, RollAndCuttingPlotters)
{
    auto munka = Sor({{"pld", 10.0}, {"Plotter", 1.0}});
    auto gepek = Tabla({"kod", "Turbo", "mjobb", "mbal", "mfent", "mlent"},
                       {{1, false, 10.0, 10.0, 0.0, 5.0}, {2, true, 10.0, 10.0, 10.0, 10.0}});
    const TMezok alap = {{"gep", 1},       {"vagottx", 1000.0}, {"meretx", 300.0}, {"merety", 1200.0},
                         {"futo", 0.0},    {"oldal", 1.0},      {"db", 1.0},       {"nyomasiv", 0.0},
                         {"nyomasar", 0.0}, {"papirar", 1.0}};
    int n = -1;
    double h = -1;
    // W = 980: 1200 across does not fit, 300 across fits 3 times with a step of 1200 + 5
    auto t = Sor(alap);
    KalkMotor::PlotterPapirSzamitas(n, h, munka.get(), gepek.get(), t.get());
    EXPECT_EQ(n, 3);
    EXPECT_DOUBLE_EQ(h, 1205);
    // both orientations: a = 3 with step 205, b = 4 with step 305; waste per image
    // w1 = (1000 x 205 - 3 x 200 x 300) / 3 = 8333 against w2 = (1000 x 305 - 4 x 200 x 300) / 4 = 16250
    auto t2 = Sor(Valtozat(alap, {{"meretx", 200.0}, {"merety", 300.0}}));
    KalkMotor::PlotterPapirSzamitas(n, h, munka.get(), gepek.get(), t2.get());
    EXPECT_EQ(n, 3);
    EXPECT_DOUBLE_EQ(h, 205);
    // cutting plotter where no sheet length holds an image
    auto t3 = Sor(Valtozat(alap, {{"gep", 2}, {"meretx", 2000.0}, {"merety", 2000.0}}));
    KalkMotor::PlotterPapirSzamitas(n, h, munka.get(), gepek.get(), t3.get());
    EXPECT_EQ(n, 0);
    EXPECT_DOUBLE_EQ(h, 0);
    // cutting plotter: 100 x 100 images, W = 980 fits 9 across; the lengths
    // trade sheets for area, the cheapest is taken
    auto t4 = Sor(Valtozat(alap, {{"gep", 2}, {"meretx", 100.0}, {"merety", 100.0}, {"db", 10.0}}));
    KalkMotor::PlotterPapirSzamitas(n, h, munka.get(), gepek.get(), t4.get());
    // 100 images; cost = 10 x L / 100 x sheets: L 160 (1 row, 9): 12 x 16 = 192; L 240 (2 rows,
    // 18): 6 x 24 = 144; L 360 (3 rows, 27): 4 x 36 = 144, not cheaper; L 370: 4 x 37 = 148
    EXPECT_EQ(n, 18);
    EXPECT_DOUBLE_EQ(h, 240);
}

TEST(TekercsAnyagKoltseg, MaterialCostCases)
{
    struct Eset {
        const char* Nev;
        TMezok Mas;
        double Vart;
    };
    const TMezok alap = {{"tag_anyatekercs", 0},  {"tag_tekercskeszletre", false}, {"biv", 1001.0},
                         {"vagottx", 300.0},       {"vagas", 2.0},                  {"papirx", 330.0},
                         {"ivesar", false},        {"papirar", 500.0},              {"papirsuly", 80.4},
                         {"tag_tomlo", 0}};
    const Eset esetek[] = {
        // m = ceil(1001 / 2 x 0.33 = 165.165) = 166; 166 x 80 / 1000 x 500
        {"by weight, grammage as a whole number", {}, 166 * 80.0 / 1000 * 500},
        {"a tube doubles", {{"tag_tomlo", 2}}, 2 * 166 * 80.0 / 1000 * 500},
        {"by length whatever the grammage", {{"ivesar", true}}, 166 * 500.0},
        // whole mother rolls: m = ceil(1001 x 0.3 = 300.3) = 301
        {"mother rolls", {{"tag_anyatekercs", 1}, {"tag_tekercskeszletre", true}, {"ivesar", true}}, 301 * 500.0},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        auto t = Sor(Valtozat(alap, e.Mas));
        EXPECT_NEAR(KalkMotor::TekercsAnyagKoltseg(t.get()), e.Vart, 1e-6);
    }
    auto nulla = Sor(Valtozat(alap, {{"vagas", 0.0}}));
    EXPECT_THROW(KalkMotor::TekercsAnyagKoltseg(nulla.get()), EKalkHiba);
}

TEST(CimkeSuly, LabelWeights)
{
    const TMezok alap = {{"tag_face", 0},    {"Papirsuly", 60.0}, {"Papirsuly2", 20.0}, {"Meretx", 100.0},
                         {"merety", 50.0},   {"futo", 3.0},       {"palyakoz", 2.0},
                         {"alakkod", 0},     {"techkod", 40}};
    auto munka = Sor({{"pld", 1.0}});
    TKalkMotor m;
    m.Munka = munka.get();
    auto t = Sor(alap);
    m.Tag = t.get();
    // no face grammage, no total: 1000 x (0.1 x 80 / 1000 x 0.05)
    m.SetCimkeSuly(1000, 0);
    EXPECT_NEAR(m.Suly, 0.4, 1e-12);
    EXPECT_DOUBLE_EQ(m.Suly2, 0);
    auto f = Sor(Valtozat(alap, {{"tag_face", 50}}));
    m.Tag = f.get();
    // face t = 1000 x 0.05 x 0.1 x 0.05 = 0.25; liner and waste o = 0.053 x 0.102 x 0.03 x 1000 = 0.16218
    for (int nyomda : {0, 5088}) {
        SCOPED_TRACE(nyomda);
        TNyomdaKod ny(nyomda);
        m.Suly = m.Suly2 = 0;
        m.SetCimkeSuly(1000, 0);
        EXPECT_NEAR(m.Suly, nyomda == 5088 ? 0.25 : 0.25 + 0.16218, 1e-9);
        EXPECT_NEAR(m.Suly2, 0.25, 1e-12);
    }
}

TEST(FlexosAnyagAr, LaminateAndCurrency)
{
    const TMezok alap = {{"tag_anyatekercs", 0}, {"tag_tekercskeszletre", false}, {"biv", 1000.0},
                         {"vagottx", 300.0},      {"vagas", 1.0},                  {"papirx", 300.0},
                         {"ivesar", true},        {"papirar", 2.0},                {"papirsuly", 80.0},
                         {"tag_tomlo", 0},        {"tag_anyageur", 1.0},           {"tag_anyageur2", 0.0},
                         {"laminalas", true},     {"ivesar2", false},              {"papirx2", 300.0},
                         {"papirar2", 1000.0},    {"papirsuly2", 30.0},            {"Meretx", 100.0},
                         {"merety", 50.0},        {"db", 2.0},                     {"PAnyag", 0.0}};
    auto munka = Sor({{"kod", 7}, {"arfolyam", 400.0}});
    auto t = Sor(alap);
    TKalkMotor m;
    m.Munka = munka.get();
    m.Tag = t.get();
    t->Edit();
    m.SetFlexosAnyagAr();
    // 300 m x 2 x 400 + 1000 x 0.3 x 0.03 x 1000 (not rounded)
    EXPECT_NEAR(t->FieldByName(QStringLiteral("PAnyag"))->AsFloat(), 240000 + 9000, 1e-6);
    EXPECT_NEAR(m.Mpapir, 249000, 1e-6);
    EXPECT_NEAR(m.Suly, 0.03 * 0.1 * 0.05 * 2, 1e-12);
    // a rate of 0 on a part priced in the job's currency is an error naming the job
    auto rossz = Sor({{"kod", 7}, {"arfolyam", 0.0}});
    m.Munka = rossz.get();
    try {
        m.SetFlexosAnyagAr();
        ADD_FAILURE() << "no error";
    } catch (const EKalkHiba& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("7 kódú munka"))) << e.Message().toStdString();
    }
}

TEST(NYM, PrintingModeRate)
{
    auto munka = Sor({{"ofszet", 1.2}, {"digit", 1.15}, {"plotter", 1.3}});
    TKalkMotor m;
    m.Munka = munka.get();
    struct Eset {
        int Nyomda, Tech;
        double Vart;
    };
    for (const Eset& e : {Eset{325, 23, 0.15}, Eset{485, 1, 0.2}, Eset{325, 24, 0.3}, Eset{1, 23, 1}, Eset{0, 1, 1}}) {
        SCOPED_TRACE(e.Nyomda * 100 + e.Tech);
        TNyomdaKod ny(e.Nyomda);
        auto t = Sor({{"techkod", e.Tech}});
        m.Tag = t.get();
        EXPECT_NEAR(m.NYM(), e.Vart, 1e-12);
    }
}

}  // namespace

}  // namespace test_tech_segedek
