// Quantities of a job part (sheets, products per sheet, plates, passes,
// web width) and the roll quantities of label parts, on in-memory rows.
#include "costing/engine/gyekdata_mennyisegek.h"
#include "costing/engine/gyekdata_tekercs.h"
#include "costing/engine/kalkmotor.h"
#include "tests/costing/engine/kalktabla.h"

#include "framework/tervixcommontools.h"

#include <gtest/gtest.h>

namespace test_gyekdata_mennyisegek {

using namespace kalkteszt;
using namespace GyekDataModule;

namespace {

// The installation code is a global that the quantity functions read. Resetting it after each test
// keeps a code set in one case from changing the rounding in the next test.
class Nyomdaval : public ::testing::Test {
protected:
    void TearDown() override { TervixCommonTools::Nyomda.kod = 0; }
};

using GyekMennyisegek = Nyomdaval;

// Base row for a sheet-fed part: one page on a two-page form, so a job needs half a sheet per
// copy. The tests override single fields with Valtozat and leave this row untouched.
const TMezok ivesTag = {{"kod", 1}, {"techkod", 1}, {"db", 1}, {"fixpld", false}, {"oldal", 1}, {"maxoldal", 2},
                        {"tag_tablakalkmod", 0}};

TEST_F(GyekMennyisegek, SheetsRoundedUpByInstallation)
{
    // The odd copy count is deliberate: 1001 x 1 / 2 = 500.5, so rounding up to 501 shows. An even
    // count would give the same result at all four installations.
    auto munka = Sor({{"pld", 1001}});
    auto tag = Sor(ivesTag);
    // Differs from the other row only in the table mode. With mode 2 the packaging installation
    // 6078 rounds up to 501, while 5099 with mode 0 keeps 500.5.
    auto tabla2 = Sor(Valtozat(ivesTag, {{"tag_tablakalkmod", 2}}));
    struct Eset { const char* nev; int nyomda; TClientDataSet* tag; double iv; };
    // The part pointers are borrowed from the two rows above, which must outlive the loop.
    const Eset esetek[] = {
        {"rounded up", 100, tag.get(), 501},
        {"488 group unrounded", 489, tag.get(), 500.5},
        {"packaging unrounded", 5099, tag.get(), 500.5},
        {"packaging with table mode 2", 6078, tabla2.get(), 501},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        TervixCommonTools::Nyomda.kod = e.nyomda;
        EXPECT_DOUBLE_EQ(GetTagIv(e.tag, munka.get()), e.iv);
    }
}

TEST_F(GyekMennyisegek, PiecesAndSheetsOfSpecialParts)
{
    // With techkod 50 and no pages per form, the sheet count equals the 1000 copies, but one page
    // in "oldal" turns it to 0. A fixed quantity returns its own "db" of 3 whatever the job's
    // copies are, and techkod 40 returns "db" 7 even without the fixed flag. The last row is the
    // plain ratio, 1000 x 3 / 4 = 750.
    auto munka = Sor({{"pld", 1000}});
    auto info = Sor(Valtozat(ivesTag, {{"techkod", 50}, {"maxoldal", 0}, {"oldal", 0}}));
    auto infoOldallal = Sor(Valtozat(ivesTag, {{"techkod", 50}, {"maxoldal", 0}, {"oldal", 1}}));
    auto fix = Sor(Valtozat(ivesTag, {{"db", 3}, {"fixpld", true}}));
    auto tekercs = Sor(Valtozat(ivesTag, {{"techkod", 40}, {"db", 7}}));
    auto harom = Sor(Valtozat(ivesTag, {{"oldal", 3}, {"maxoldal", 4}}));
    EXPECT_DOUBLE_EQ(GetTagIv(info.get(), munka.get()), 1000);
    EXPECT_DOUBLE_EQ(GetTagIv(infoOldallal.get(), munka.get()), 0);
    EXPECT_EQ(GetTagMennyiseg(fix.get(), munka.get()), 3);
    EXPECT_EQ(GetTagMennyiseg(tekercs.get(), munka.get()), 7);
    EXPECT_DOUBLE_EQ(GetTagIv(harom.get(), munka.get()), 750);
}

TEST_F(GyekMennyisegek, ProductsPerSheet)
{
    // No pages still counts as one product per sheet, so a caller that divides by the result does
    // not meet a zero.
    EXPECT_EQ(GetTagProdszam(Sor({{"oldal", 0}, {"maxoldal", 8}}).get()), 1);
    EXPECT_EQ(GetTagProdszam(Sor({{"oldal", 3}, {"maxoldal", 8}}).get()), 3);
    // Without the carpet flag the count is simply 3 tracks x 4 = 12, and the zero cylinder and
    // size do not matter.
    EXPECT_DOUBLE_EQ(GetTagFlexoProdszam(Sor({{"tag_szonyeg", false}, {"palya", 3.0}, {"prody", 4.0},
                                              {"henger", 0.0}, {"meretx", 0.0}})
                                             .get()),
                     12);
    // With the carpet flag set, a zero "meretx" is reported as the calculation's own error type
    // instead of yielding a count.
    EXPECT_THROW(GetTagFlexoProdszam(Sor({{"kod", 4}, {"tag_szonyeg", true}, {"palya", 3.0}, {"prody", 4.0},
                                          {"henger", 300.0}, {"meretx", 0.0}})
                                         .get()),
                 EKalkHiba);
}

TEST_F(GyekMennyisegek, PlatesOfASheetFedPart)
{
    // 12 pages on 8-page forms make one whole form and a remainder of 4 pages. Both take 4 + 4
    // plates, giving 16; with "sf" the remainder needs only one set of 4, giving 12.
    const TMezok alap = {{"maxoldal", 8}, {"oldal", 12}, {"Dupla", false}, {"SZIN1", 4}, {"SZIN2", 4},
                         {"sf", false}, {"mutacio", 0}};
    struct Eset { const char* nev; TMezok mas; int lemez; };
    // The last case has half-page forms: 12 / 0.5 = 24 forms x 8 plates = 192. Its 3 plate changes
    // are not added, unlike in the third case, where 16 + 3 = 19.
    const Eset esetek[] = {
        {"4+4, 12 pages on 8-page forms", {}, 16},
        {"work and turn on the remainder", {{"sf", true}}, 12},
        {"plate changes added", {{"mutacio", 3}}, 19},
        {"no pages per form", {{"maxoldal", 0}}, 0},
        {"half-page double forms stop before the remainder", {{"maxoldal", 1}, {"Dupla", true}, {"mutacio", 3}}, 192},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        EXPECT_EQ(GetTagLemezszam(Sor(Valtozat(alap, e.mas)).get()), e.lemez);
    }
}

TEST_F(GyekMennyisegek, PressPassesAndMissingMachine)
{
    // The two machines differ in printing units: 4 colours fit one pass on four units but need two
    // passes on two units.
    auto gepek = Tabla({"kod", "nev", "werk", "maxy"}, {{5, "Négyszín", 4.0, 500.0}, {6, "Kétszín", 2.0, 0.0}}, "kod");
    auto munka = Sor({{"pld", 1000}});
    const TMezok alap = Valtozat(ivesTag, {{"gep", 5}, {"oldal", 12}, {"maxoldal", 8}, {"SZIN1", 4}, {"SZIN2", 4},
                                           {"sf", false}, {"sw", false}});
    // 1 whole form x 1000 x 2 passes, then 1000 x 4/8 x 2 for the half form.
    EXPECT_EQ(GetTagIvesFordulat(Sor(alap).get(), munka.get(), gepek.get()), 3000);
    // On two units, 4 + 4 colours take 4 passes per sheet: 1000 x 4 for the whole form and 500 x 4
    // for the half form.
    EXPECT_EQ(GetTagIvesFordulat(Sor(Valtozat(alap, {{"gep", 6}, {"sw", true}})).get(), munka.get(), gepek.get()),
              4000 + 2000);
    // Machine 0 means none chosen and gives 0 passes. Only a non-zero code that is not in the
    // table is an error.
    EXPECT_EQ(GetTagIvesFordulat(Sor(Valtozat(alap, {{"gep", 0}})).get(), munka.get(), gepek.get()), 0);
    // Caught by hand because the text is checked too: it must name the part, the field and the bad
    // value. FAIL keeps a call that does not throw from passing.
    try {
        GetTagIvesFordulat(Sor(Valtozat(alap, {{"gep", 77}})).get(), munka.get(), gepek.get());
        FAIL() << "no error";
    } catch (const EKalkHiba& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("A(z) 1. tag hibás: gep = 77 (a gép nem található)"));
    }
    EXPECT_EQ(GetGepNev(gepek.get(), 6), QStringLiteral("Kétszín"));
    // Looking up a name is more lenient than counting passes: an unknown machine gives a
    // placeholder text, not an exception.
    EXPECT_EQ(GetGepNev(gepek.get(), 99), QStringLiteral("???"));
}

TEST_F(GyekMennyisegek, WebWidth)
{
    // The machine takes a web of at most 500 mm. This limit is what the last two cases test, from
    // above and exactly on it.
    auto gepek = Tabla({"kod", "werk", "maxy"}, {{5, 4.0, 500.0}}, "kod");
    const TMezok alap = {{"kod", 2}, {"meretx", 120.0}, {"merety", 80.0}, {"futo", 3.0}, {"ful", false},
                         {"maxoldal", 6}, {"gep", 0}};
    struct Eset { const char* nev; TMezok mas; int szelesseg; };
    // "futo" is added to each repeat: 3 x (80 + 3) = 249. For 8 pages it is 2 x (120 + 3) = 246,
    // and the flap brings 20 more. A page count without a layout gives 0, and so does a web too
    // wide for the machine: 517 + 3 = 520 is refused, while 497 + 3 = 500 still fits, so the limit
    // is inclusive.
    const Eset esetek[] = {
        {"3 x the short side", {}, 249},
        {"2 x the long side with a flap", {{"maxoldal", 8}, {"ful", true}}, 266},
        {"10 pages per turn", {{"maxoldal", 10}}, 0},
        {"wider than the machine", {{"maxoldal", 4}, {"meretx", 517.0}, {"gep", 5}}, 0},
        {"fits the machine", {{"maxoldal", 4}, {"meretx", 497.0}, {"gep", 5}}, 500},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        EXPECT_EQ(GetTagTPapirx(Sor(Valtozat(alap, e.mas)).get(), gepek.get()), e.szelesseg);
    }
}

TEST_F(GyekMennyisegek, CostTableQuantityAndPileHeight)
{
    // With "PerDb" 0 the stated quantity comes back unchanged. The rounding flag rounds upwards,
    // so 2.1 becomes 3 and not 2.
    EXPECT_DOUBLE_EQ(KtgTablaMennyiseg(Sor({{"PerDb", 0.0}, {"mennyiseg", 7.5}, {"kerekites", false}}).get()), 7.5);
    EXPECT_DOUBLE_EQ(KtgTablaMennyiseg(Sor({{"PerDb", 1.0}, {"mennyiseg", 2.1}, {"kerekites", true}}).get()), 3);
    // 80 x 1.2 = 96 micrometres per sheet, so 1000 sheets are 96 mm high.
    EXPECT_DOUBLE_EQ(GetPapirMagassag(80, 1.2, 1000), 96);
}

// Roll parts: 2 tracks, 100 mm repeat on a 76 mm core, 100 micrometres.
const TMezok tekercsTag = {{"kod", 3},           {"techkod", 43},      {"palya", 2.0},      {"maxoldal", 2},
                           {"tag_szonyeg", false}, {"prody", 0.0},     {"henger", 0.0},     {"meretx", 97.0},
                           {"merety", 50.0},     {"futo", 3.0},        {"dudakod", 1},      {"tekmennypalya", 0.0},
                           {"volumen", 100.0},   {"laminalas", false}, {"volumen2", 0.0},   {"tekmennytipus", 1},
                           {"tekmennyiseg", 1000.0}};

class GyekTekercs : public Nyomdaval {
protected:
    // One core, code 1, with an outer diameter of 76 mm. A part that names another code finds no
    // row here.
    std::unique_ptr<TClientDataSet> dudak = Tabla({"kod", "kulso"}, {{1, 76.0}});
    TTekercsMennyisegek Tekercs(const TMezok& Mas, int Menny)
    {
        // The row is a temporary that is gone after the return, so the tests work only on the
        // returned figures.
        return TekercsMennyisegek(Sor(Valtozat(tekercsTag, Mas)).get(), Menny, 0, dudak.get());
    }
};

TEST_F(GyekTekercs, FromTheStatedQuantity)
{
    struct Eset { const char* nev; TMezok mas; int menny; int pld; double m; double mm; double db; };
    // 1000 copies on 2 tracks are 500 repeats of 97 + 3 mm, or 50 m. Wound on the core this gives
    // sqrt(76² + 4 x 50000 x 0.1 / pi) = 110.2, rounded up to 111 mm; without a core it is 79.8,
    // so 80. Backwards, a 200 mm roll holds 268.8 m, cut to 268 m, or 5360 copies. In the last
    // case 2 of 4 tracks cap a roll at 1000 x 2 / 4 = 500 copies.
    const Eset esetek[] = {
        {"copies per roll", {}, 10000, 1000, 50, 111, 10.00},
        {"copies per roll, 3000", {{"tekmennyiseg", 3000.0}}, 10000, 3000, 150, 0, 3.33},
        {"diameter", {{"tekmennytipus", 2}, {"tekmennyiseg", 200.0}}, 10720, 5360, 268, 200, 2},
        {"length", {{"tekmennytipus", 3}, {"tekmennyiseg", 50.0}}, 10000, 1000, 50, 111, 10},
        {"core not in the table", {{"dudakod", 9}}, 10000, 1000, 50, 80, 10},
        {"unprinted roll: only the statement", {{"techkod", 45}}, 10000, 1000, 0, 0, 10},
        {"no statement", {{"tekmennytipus", 0}}, 10000, 0, 0, 0, 0},
        {"4 tracks, 2 per roll", {{"palya", 4.0}, {"tekmennypalya", 2.0}}, 1000, 500, 25, 0, 2},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        const TTekercsMennyisegek r = Tekercs(e.mas, e.menny);
        EXPECT_EQ(r.k_tek_pld, e.pld);
        EXPECT_DOUBLE_EQ(r.k_tek_m, e.m);
        // A diameter of 0 beside a real length means that the table gives no expected value, so it
        // is not compared. Where the length is 0 too, the diameter must really be 0.
        if (e.mm > 0 || r.k_tek_m == 0) {
            EXPECT_DOUBLE_EQ(r.k_tek_mm, e.mm);
        }
        EXPECT_DOUBLE_EQ(r.k_tek_db, e.db);
    }
    // The number of rolls to make is whole: 10000 / 3000 = 3.33 becomes 4, while "k_tek_db" above
    // keeps the two decimals.
    EXPECT_EQ(GetTekercsSzam(Sor(Valtozat(tekercsTag, {{"tekmennyiseg", 3000.0}})).get(), 10000, dudak.get()), 4);
}

// With "tekmennypalya" 0 (all tracks on one roll set) the ordered copies
// cap nothing; read literally the cap would be 0 copies per roll.
TEST_F(GyekTekercs, AllTracksOnOneRollSetCapsNothing)
{
    const TTekercsMennyisegek r = Tekercs({{"palya", 4.0}, {"tekmennypalya", 0.0}, {"maxoldal", 4}}, 1000);
    EXPECT_EQ(r.k_tek_pld, 1000);
    EXPECT_DOUBLE_EQ(r.k_tek_db, 1);
}

TEST_F(GyekTekercs, WrittenIntoThePartRow)
{
    // The four result fields must exist in the row, as the function fills them by name. The
    // expected values are those of the first case above.
    auto tag = Sor(Valtozat(tekercsTag, {{"k_tek_pld", 0}, {"k_tek_m", 0.0}, {"k_tek_mm", 0.0}, {"k_tek_db", 0.0}}));
    // The caller puts the row into edit state and posts it; the values are read back only after
    // the post.
    tag->Edit();
    SettekercsNyomasClacFields(tag.get(), 10000, 0, dudak.get());
    tag->Post();
    EXPECT_EQ(tag->FieldByName("k_tek_pld")->AsInteger(), 1000);
    EXPECT_DOUBLE_EQ(tag->FieldByName("k_tek_m")->AsFloat(), 50);
    EXPECT_DOUBLE_EQ(tag->FieldByName("k_tek_mm")->AsFloat(), 111);
    EXPECT_DOUBLE_EQ(tag->FieldByName("k_tek_db")->AsFloat(), 10);
}

}  // namespace

}  // namespace test_gyekdata_mennyisegek
