// The geometry of the calculation editor's helpers against worked numbers:
// the imposition view's two layouts, its margins and page layouts, the best
// sheet finder, the custom cut and the pallet weights, degenerate sizes
// included.

#include "costing/editor/findbest.h"
#include "costing/editor/frmegyedivagas.h"
#include "costing/editor/nezetform.h"
#include "costing/editor/raklap.h"
#include "framework/nyomdaprofil.h"
#include "platform/core/exceptions.h"

#include <gtest/gtest.h>

namespace test_geometria {

namespace {

using nezetform::TKilovesBemenet;

// Only the installation number is given; the second argument stays empty. The helpers under test
// choose their special cases from the number, as 325 and 5056 do in the layout table below.
TNyomdaProfil Profil(int Kod)
{
    return TNyomdaProfil(Kod, {});
}

// Sheet 700 x 500, product 210 x 297, no margins or bleed, "Lap", technology 1.
TKilovesBemenet A4Ivre()
{
    TKilovesBemenet be;
    be.papirx = 700;
    be.papiry = 500;
    be.alakx = 210;
    be.alaky = 297;
    be.Techkod = 1;
    return be;
}

}  // namespace

TEST(KilovesGeometria, LayoutsCountsCaptionsAndInformationLines)
{
    // Beallit changes a fresh A4Ivre() for each row, so no setting leaks into the next one. The
    // fields ending in 1 belong to E[0], the upright product: 700 / 210 = 3 across and 500 / 297 =
    // 1 down, so 3 cells and 6 with both sides. Those ending in 2 belong to E[1], the turned
    // product: 700 / 297 = 2 and 500 / 210 = 2, so 4 cells and 8.
    struct Case {
        const char* Nev;
        std::function<void(TKilovesBemenet&)> Beallit;
        int Kod;
        int nx1, ny1, db1, nx2, ny2, db2;
        const char *Felirat1, *Felirat2;
    };
    const Case cases[] = {
        {"ordinary, both sides counted", [](TKilovesBemenet&) {}, 0, 3, 1, 6, 2, 2, 8, "3 * 1 * 2= 6", "2 * 2 * 2= 8"},
        {"installation 325 counts one side", [](TKilovesBemenet&) {}, 325, 3, 1, 3, 2, 2, 4, "3 * 1= 3", "2 * 2 = 4"},
        {"alias 5056 of 379 too", [](TKilovesBemenet&) {}, 5056, 3, 1, 3, 2, 2, 4, "3 * 1= 3", "2 * 2 = 4"},
        {"screen (15) counts one side", [](TKilovesBemenet& b) { b.Techkod = 15; }, 0, 3, 1, 3, 2, 2, 4, "3 * 1= 3",
         "2 * 2 = 4"},
        {"packaging board (23) counts images",
         [](TKilovesBemenet& b) {
             // For this technology the image count takes the place of the two sides as the last
             // factor: 3 * 1 cells with 3 images give 9, not 18, and the turned layout gives 2 * 2
             // * 3 = 12.
             b.Techkod = 23;
             b.Kepszam = 3;
         },
         5099, 3, 1, 9, 2, 2, 12, "3 * 1 * 3 kép = 9", "2 * 2 * 3 kép = 12"},
        {"page pair with spine 5: every cell 5 wider",
         [](TKilovesBemenet& b) {
             // A cell now holds two pages and the spine: 2 * 210 + 5 = 425 wide, so 1000 / 425 = 2
             // cells across. nx and ny count cells while the caption counts pages, hence nx 2
             // beside the 4 in "4 * 1 * 2= 8".
             b.OldalIndex = 1;
             b.Gerinc = 5;
             b.papirx = 1000;
         },
         0, 2, 1, 8, 3, 1, 12, "4 * 1 * 2= 8", "3 * 2 * 2= 12"},
        {"spine ignored outside page pairs",
         [](TKilovesBemenet& b) {
             b.Gerinc = 5;
             b.papirx = 1000;
         },
         0, 4, 1, 8, 3, 2, 12, "4 * 1 * 2= 8", "3 * 2 * 2= 12"},
        {"double knife: two products per cell and a knife",
         [](TKilovesBemenet& b) {
             // The doubled cell is 2 * 297 + 6 = 600 high, which fits the 600 sheet exactly once,
             // so an exact fit has to count. Turned, it gives 700 / 600 = 1 across and 600 / 210 =
             // 2 down. The caption puts the doubling into its second factor: 1 * 4 * 2 = 8.
             b.DuplaTuzes = true;
             b.Kes = 6;
             b.papiry = 600;
         },
         0, 3, 1, 12, 1, 2, 8, "3 * 2 * 2= 12", "1 * 4 * 2= 8"},
        {"bleed on both sides", [](TKilovesBemenet& b) { b.KifutoX = 3; }, 0, 3, 1, 6, 2, 2, 8, "3 * 1 * 2= 6",
         "2 * 2 * 2= 8"},
        {"margins wider than the sheet give nothing, not a negative count",
         [](TKilovesBemenet& b) {
             // The usable width is 700 - 800 = -100, which must be held at zero cells. The count
             // down the sheet does not depend on these two margins, so ny keeps its 1 and 2 while
             // the product of the counts is 0.
             b.Jobb = 400;
             b.Bal = 400;
         },
         0, 0, 1, 0, 0, 2, 0, "0 * 1 * 2= 0", "0 * 2 * 2= 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Nev);
        TKilovesBemenet be = A4Ivre();
        c.Beallit(be);
        const nezetform::TKilovesEredmeny r = nezetform::Kalkulal(be, Profil(c.Kod));
        EXPECT_EQ(r.E[0].nx, c.nx1);
        EXPECT_EQ(r.E[0].ny, c.ny1);
        EXPECT_EQ(r.E[0].Darab, c.db1);
        EXPECT_EQ(r.E[1].nx, c.nx2);
        EXPECT_EQ(r.E[1].ny, c.ny2);
        EXPECT_EQ(r.E[1].Darab, c.db2);
        EXPECT_EQ(r.E[0].Felirat, QString::fromUtf8(c.Felirat1));
        EXPECT_EQ(r.E[1].Felirat, QString::fromUtf8(c.Felirat2));
    }

    // The smallest sheet is the block of cells, shorter side first: 3 * 210 = 630 by 297. The
    // waste compares products with the whole sheet: 3 * 62370 / 350000 is 53.46 % used, so 46.54 %
    // is lost and the fraction is dropped. The turned layout loses 28.72 %, shown as 28.
    const nezetform::TKilovesEredmeny r = nezetform::Kalkulal(A4Ivre(), Profil(0));
    EXPECT_EQ(r.E[0].Info, (QStringList{QStringLiteral("Minimális ívméret: 297 × 630"),
                                        QStringLiteral("Jelenlegi ívméret: 500 × 700"),
                                        QStringLiteral("Papír eselék     : 46%")}));
    EXPECT_EQ(r.E[1].Info.value(0), QStringLiteral("Minimális ívméret: 420 × 594"));
    EXPECT_EQ(r.E[1].Info.value(2), QStringLiteral("Papír eselék     : 28%"));

    TKilovesBemenet spine = A4Ivre();
    spine.OldalIndex = 1;
    spine.Gerinc = 5;
    EXPECT_EQ(nezetform::Kalkulal(spine, Profil(0)).E[0].CellaX, 2 * 210 + 5);
}

TEST(KilovesGeometria, MarginsGrainAndWarnings)
{
    TKilovesBemenet be = A4Ivre();
    be.Fent = 4;
    be.Lent = 10;
    // The larger margin goes on top; the bottom keeps the smaller unless
    // the sheet is tumbled (or sw).
    nezetform::TKilovesEredmeny r = nezetform::Kalkulal(be, Profil(0));
    EXPECT_EQ(r.F, 10);
    EXPECT_EQ(r.L, 4);
    // Kiloves 2 is the tumbled sheet: both ends now get the larger margin, 10. The next step puts
    // Kiloves back to 0 and clears VanKiloves instead, showing that either condition alone is
    // enough to raise the bottom margin from 4.
    be.Kiloves = 2;
    r = nezetform::Kalkulal(be, Profil(0));
    EXPECT_EQ(r.L, 10);
    be.Kiloves = 0;
    be.VanKiloves = false;
    EXPECT_EQ(nezetform::Kalkulal(be, Profil(0)).L, 10);

    // The warning is set per layout and depends on an odd number of cells along the turning
    // direction. Layout 1 has 3 across and is refused; layout 2 has 2 across and stays without a
    // message, although both come from the same call.
    TKilovesBemenet fordit = A4Ivre();
    fordit.Kiloves = 1;   // three cells across x: work-and-turn cannot be used
    r = nezetform::Kalkulal(fordit, Profil(0));
    EXPECT_EQ(r.E[0].Figyelmeztetes, QStringLiteral("A beforgatás miatt nem használható!"));
    EXPECT_EQ(r.E[1].Figyelmeztetes, QString());
    fordit.Kiloves = 2;
    // 900 / 297 = 3, an odd count down the sheet, which is what rules out tumbling. The result is
    // not assigned to r, so the grain checks that follow still read the earlier work-and-turn
    // result on the 700 x 500 sheet.
    fordit.papiry = 900;   // layout 1: three cells down
    EXPECT_EQ(nezetform::Kalkulal(fordit, Profil(0)).E[0].Figyelmeztetes,
              QStringLiteral("A buktatás miatt nem használható!"));

    EXPECT_EQ(r.E[0].Szi, QLatin1Char('H'));
    EXPECT_EQ(r.E[1].Szi, QLatin1Char('K'));
    // The two layouts turn the product by a quarter, so their grain letters are always opposite
    // here, and Hszi exchanges them. This second calculation also runs on the 700 x 900 sheet set
    // above.
    fordit.Hszi = true;
    r = nezetform::Kalkulal(fordit, Profil(0));
    EXPECT_EQ(r.E[0].Szi, QLatin1Char('K'));
    EXPECT_EQ(r.E[1].Szi, QLatin1Char('H'));
}

TEST(KilovesGeometria, DefaultChoice)
{
    // Maxoldal 0 means no count is asked for, and the layout with more pieces wins. Otherwise the
    // layout whose count equals Maxoldal is taken: 6 picks the first of 6 and 8. When both match
    // the answer is 2, and when neither does, as with 5, it is 0.
    struct Case {
        int Maxoldal, Db1, Db2, Vart;
    };
    const Case cases[] = {
        {0, 6, 8, 2}, {0, 8, 6, 1}, {0, 8, 8, 2},   // a tie chooses layout 2
        {6, 6, 8, 1}, {8, 6, 8, 2}, {8, 8, 8, 2}, {5, 6, 8, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Maxoldal << " " << c.Db1 << " " << c.Db2);
        EXPECT_EQ(nezetform::AlapValasztas(c.Maxoldal, c.Db1, c.Db2), c.Vart);
    }
}

TEST(KilovesGeometria, MachineMarginsAndWhatIsStored)
{
    using nezetform::TMargok;
    // Vart is in the order right, left, top, bottom. All rows pass the same machine margins 5, 6,
    // 8 and 12, so only the placing of 8 and 12 changes. For technologies 22 and 24 the top is 0
    // and the larger value goes to the bottom, whatever the turning mode.
    struct Case {
        const char* Nev;
        int Techkod, Kiloves;
        bool Sw;
        TMargok Vart;
    };
    const Case cases[] = {
        {"sheet-fed: larger on top", 1, 0, false, {5, 6, 12, 8}},
        {"tumbled: larger at the bottom too", 1, 2, false, {5, 6, 12, 12}},
        {"sw: the same", 1, 0, true, {5, 6, 12, 12}},
        {"plotter prints to the top edge", 22, 0, false, {5, 6, 0, 12}},
        {"large format too", 24, 2, false, {5, 6, 0, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Nev);
        const TMargok m = nezetform::GepMargok(5, 6, 8, 12, c.Techkod, c.Kiloves, c.Sw);
        EXPECT_EQ(m.Jobb, c.Vart.Jobb);
        EXPECT_EQ(m.Bal, c.Vart.Bal);
        EXPECT_EQ(m.Fent, c.Vart.Fent);
        EXPECT_EQ(m.Lent, c.Vart.Lent);
    }
    // -1 marks a side with no value of its own, which then takes the machine's: right 5 and top
    // 12. A stored 0 is a real margin and must not be treated as missing, so the bottom stays 0
    // and does not become 8.
    const TMargok sajat = nezetform::TagMargok({-1, 3, -1, 0}, {5, 6, 12, 8});
    EXPECT_EQ(sajat.Jobb, 5);
    EXPECT_EQ(sajat.Bal, 3);
    EXPECT_EQ(sajat.Fent, 12);
    EXPECT_EQ(sajat.Lent, 0);

    // The machine's own values store -1, so a later change of the machine follows.
    const TMargok gepe = nezetform::TarolandoMargok({5, 6, 8, 12}, 5, 6, 8, 12);
    EXPECT_EQ(gepe.Jobb, -1);
    EXPECT_EQ(gepe.Lent, -1);
    // 5.4 rounds to the machine's 5 but is stored as 5 and not as -1, so the comparison with the
    // machine has to come before the rounding. The top, 12.5, becomes 12.
    const TMargok mas = nezetform::TarolandoMargok({5.4, 6, 12.5, 8}, 5, 6, 8, 12);
    EXPECT_EQ(mas.Jobb, 5);
    EXPECT_EQ(mas.Fent, 12);   // halves to the even neighbour
    EXPECT_EQ(mas.Lent, 8);
}

TEST(KilovesGeometria, PageLayoutOnOpening)
{
    // A stored Nezoldal wins, as 3 does in the first row; -1 means none is stored and the page
    // count decides: 2 gives 0, 6 gives 2, 8 and 0 give 1, and 10 has no layout, so -1.
    // Technologies 15 and 26 and installations 485 and 5055 give 0 even for 8 pages.
    struct Case {
        int Nezoldal, Oldal, Techkod, Kod, Vart;
    };
    const Case cases[] = {
        {3, 2, 1, 0, 3},  {-1, 2, 1, 0, 0},   {-1, 6, 1, 0, 2},  {-1, 8, 1, 0, 1},   {-1, 0, 1, 0, 1},
        {-1, 10, 1, 0, -1}, {-1, 8, 15, 0, 0}, {-1, 8, 26, 0, 0}, {-1, 8, 1, 485, 0}, {-1, 8, 1, 5055, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Nezoldal << " " << c.Oldal << " " << c.Techkod << " " << c.Kod);
        EXPECT_EQ(nezetform::AlapOldalIndex(c.Nezoldal, c.Oldal, c.Techkod, Profil(c.Kod)), c.Vart);
    }
}

TEST(KilovesGeometria, DegenerateSheetDrawsAndCountsNothing)
{
    // With a zero sheet area the waste percentage has nothing to divide by, so it has to be
    // reported as 0%. The picture is still made at the requested 50 x 50, so a caller gets a valid
    // image even when there is nothing to draw.
    TKilovesBemenet be = A4Ivre();
    be.papirx = 0;
    be.papiry = 0;
    const nezetform::TKilovesEredmeny r = nezetform::Kalkulal(be, Profil(0));
    EXPECT_EQ(r.E[0].Darab, 0);
    EXPECT_EQ(r.E[0].Info.value(2), QStringLiteral("Papír eselék     : 0%"));
    EXPECT_EQ(nezetform::KilovesKep(be, r, 0, 50, true).size(), QSize(50, 50));
    // A product too small to draw cell by cell ends in bounded time.
    TKilovesBemenet apro = A4Ivre();
    apro.alakx = 0.01;
    apro.alaky = 0.01;
    const nezetform::TKilovesEredmeny sok = nezetform::Kalkulal(apro, Profil(0));
    // 700 / 0.01 is 70000 on paper, but 0.01 has no exact binary form and the quotient may be cut
    // to 69999, so both are accepted. With 50000 cells down and two sides the count is about 7 000
    // 000 000, more than a 32-bit int holds.
    EXPECT_GE(sok.E[0].nx, 69999);
    EXPECT_GT(sok.E[0].Darab, 0);   // no overflow into a negative count
    EXPECT_FALSE(nezetform::KilovesKep(apro, sok, 0, 100, true).isNull());
}

TEST(FindBest, WorkedSheetAndOrder)
{
    FindBest::TBeallitas b;
    b.LapX = 210;
    b.LapY = 297;
    QList<FindBest::TSor> sorok;
    // A row is one way to cut the raw sheet (a x e) with one orientation of the product; m is the
    // long side of the piece and o the short one. Uncut, 700 / 210 = 3 and 1000 / 297 = 3 give 9,
    // wasting 19.81 %. Turned, 2 x 4 = 8 wastes 28.72 %. Here the waste is rounded, to 20 and 29,
    // unlike the imposition view, which drops the fraction.
    FindBest::Kereses(FindBest::Adatok(b), 700, 1000, sorok);
    ASSERT_GE(sorok.size(), 2);
    EXPECT_EQ(sorok[0].a, 1);
    EXPECT_EQ(sorok[0].e, 1);
    EXPECT_EQ(sorok[0].m, 1000);
    EXPECT_EQ(sorok[0].o, 700);
    EXPECT_EQ(sorok[0].Darab, 9);
    EXPECT_EQ(sorok[0].Eselek, 20);
    EXPECT_EQ(sorok[1].Darab, 8);
    EXPECT_EQ(sorok[1].Eselek, 29);
    // 1 x 2 gives 500 x 700: 2 x 2 = 4 (waste 29) and 1 x 3 = 3 (waste 47).
    EXPECT_EQ(sorok[2].e, 2);
    EXPECT_EQ(sorok[2].Darab, 4);
    EXPECT_EQ(sorok[2].Eselek, 29);
    EXPECT_EQ(sorok[3].Darab, 3);
    EXPECT_EQ(sorok[3].Eselek, 47);
    // The order is by waste upwards, then by count downwards, and it must be stable for rows equal
    // in both. The loop checks each neighbouring pair and notes where the rows with 4 pieces and
    // 29 % waste ended up; the first goes into elso4 and a later one into masodik4.
    FindBest::Rendezes(sorok);
    EXPECT_EQ(sorok[0].Darab, 9);
    int elso4 = -1, masodik4 = -1;
    for (int i = 1; i < sorok.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_LE(sorok[i - 1].Eselek, sorok[i].Eselek);
        if (sorok[i - 1].Eselek == sorok[i].Eselek) {
            EXPECT_GE(sorok[i - 1].Darab, sorok[i].Darab);
        }
        if (sorok[i].Darab == 4 && sorok[i].Eselek == 29)
            (elso4 < 0 ? elso4 : masodik4) = i;
    }
    // Equal rows keep the order of the search: 1 x 2 before 2 x 1.
    ASSERT_GT(masodik4, elso4);
    EXPECT_EQ(sorok[elso4].a, 1);
    EXPECT_EQ(sorok[masodik4].a, 2);
}

TEST(FindBest, MaximumSheetMarginsPagePairsAndTheRowLimit)
{
    FindBest::TBeallitas b;
    b.LapX = 100;
    b.LapY = 100;
    b.MinX = 100;
    b.MinY = 100;
    // Kereses appends to the list it is given and does not clear it, so each search that is to be
    // judged alone needs its own list.
    QList<FindBest::TSor> kicsi;
    b.MaxX = 350;
    b.MaxY = 500;
    FindBest::Kereses(FindBest::Adatok(b), 700, 1000, kicsi);
    for (const FindBest::TSor& s : kicsi) {
        EXPECT_LE(s.m, 500);
        EXPECT_LE(s.o, 350);
    }
    // No maximum (0) lets every division of the raw sheet qualify.
    QList<FindBest::TSor> mind;
    b.MaxX = 0;
    b.MaxY = 0;
    FindBest::Kereses(FindBest::Adatok(b), 700, 1000, mind);
    EXPECT_GT(mind.size(), kicsi.size());
    // Without a maximum the uncut sheet itself qualifies and comes first: 7 x 10 = 70 pieces.
    EXPECT_EQ(mind[0].Darab, 70);

    // The margins come off the sides; page pairs double the width.
    FindBest::TBeallitas p;
    p.LapX = 210;
    p.LapY = 297;
    p.MargoX = 20;
    p.MargoY = 10;
    QList<FindBest::TSor> margo;
    FindBest::Kereses(FindBest::Adatok(p), 700, 1000, margo);
    EXPECT_EQ(margo[0].Darab, 3 * 3);   // (700 - 20) / 210 and (1000 - 10) / 297
    p.Oldalparok = true;
    QList<FindBest::TSor> par;
    FindBest::Kereses(FindBest::Adatok(p), 700, 1000, par);
    EXPECT_EQ(par[0].Darab, 1 * 3);     // 680 / 420 and 990 / 297

    // A tiny product fills the table: at most 99 rows, even over several sheets.
    FindBest::TBeallitas apro;
    apro.LapX = 1;
    apro.LapY = 1;
    apro.MinX = 1;
    apro.MinY = 1;
    apro.MaxX = 0;
    apro.MaxY = 0;
    QList<FindBest::TSor> tele;
    FindBest::Kereses(FindBest::Adatok(apro), 700, 1000, tele);
    FindBest::Kereses(FindBest::Adatok(apro), 610, 860, tele);
    // Both searches write to the same list, so the limit applies to the length of the list and not
    // to each call.
    EXPECT_EQ(tele.size(), FindBest::MaxSorok);
}

// The turned count is dropped only as a copy of the unturned row of the same
// printed sheet: 340 x 300 on 700 x 1000 cut 1 x 3 (333 x 700) holds two
// products turned only, the same count as the 1 x 2 row before it but with
// 12 % waste against 42 %; it is the best row.
TEST(FindBest, TurnedCountOfAnotherSheetIsKept)
{
    FindBest::TBeallitas b;
    b.LapX = 340;
    b.LapY = 300;
    b.MaxX = 0;
    b.MaxY = 0;
    QList<FindBest::TSor> sorok;
    FindBest::Kereses(FindBest::Adatok(b), 700, 1000, sorok);
    // Returns the first row of this division with exactly two products, or a default row if there
    // is none, in which case the checks on its values below fail.
    const auto sor = [&](int a, int e) {
        for (const FindBest::TSor& s : sorok)
            if (s.a == a && s.e == e && s.Darab == 2)
                return s;
        return FindBest::TSor();
    };
    EXPECT_EQ(sor(1, 2).Eselek, 42);
    const FindBest::TSor harmad = sor(1, 3);
    // 1000 / 3 is cut to 333 whole millimetres before the waste is worked out: 204000 / (333 *
    // 700) leaves 12.48 %, so 12. With 333.33 it would be 12.57 % and round to 13.
    EXPECT_EQ(harmad.o, 333);
    EXPECT_EQ(harmad.m, 700);
    EXPECT_EQ(harmad.Eselek, 12);
    FindBest::Rendezes(sorok);
    ASSERT_FALSE(sorok.isEmpty());
    EXPECT_EQ(sorok.first().Eselek, 12);
    // Both orientations alike on one sheet still give one row: 1 x 1 of a
    // 300 x 300 product is 3 x 2 either way.
    b.LapX = 300;
    QList<FindBest::TSor> negyzet;
    FindBest::Kereses(FindBest::Adatok(b), 700, 1000, negyzet);
    ASSERT_FALSE(negyzet.isEmpty());
    EXPECT_EQ(negyzet[0].Darab, 6);
    EXPECT_TRUE(negyzet.size() < 2 || negyzet[1].a != 1 || negyzet[1].e != 1);
}

TEST(FindBest, DegenerateSizesFitNowhereAndEnd)
{
    // A zero product size would fit without limit or divide by zero, and a zero raw sheet has
    // nothing to cut. Each of these must give an empty list, and the search must also return.
    struct Case {
        const char* Nev;
        int LapX, LapY, MinX, MinY;
        double PapirX, PapirY;
    };
    const Case cases[] = {
        {"zero product and zero minimum (lower 0)", 0, 0, 0, 0, 700, 1000},
        {"zero width with a minimum sheet", 0, 297, 210, 297, 700, 1000},
        {"zero height", 210, 0, 0, 0, 700, 1000},
        {"zero raw sheet", 210, 297, 210, 297, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Nev);
        FindBest::TBeallitas b;
        b.LapX = c.LapX;
        b.LapY = c.LapY;
        b.MinX = c.MinX;
        b.MinY = c.MinY;
        QList<FindBest::TSor> sorok;
        FindBest::Kereses(FindBest::Adatok(b), c.PapirX, c.PapirY, sorok);
        EXPECT_TRUE(sorok.isEmpty());
    }
    // A one-millimetre product that no printed sheet may hold (maximum 1 x
    // 1) on the largest sheet the edits take still ends.
    FindBest::TBeallitas b;
    b.LapX = 1;
    b.LapY = 1;
    b.MinX = 1;
    b.MinY = 1;
    b.MaxX = 1;
    b.MaxY = 1;
    QList<FindBest::TSor> sorok;
    FindBest::Kereses(FindBest::Adatok(b), 2000, 2000, sorok);
    // With a single row found, the row limit cannot be what stops this search; it has to end by
    // running out of divisions.
    EXPECT_EQ(sorok.size(), 1);   // 2000 x 2000 cut into 1 x 1 pieces
}

TEST(EgyediVagas, CutOfTheRawSheet)
{
    // Hosszu divides the longer side and Rovid the shorter; vx comes from the shorter side and vy
    // from the longer, and Korul is taken off each once. Last row: 705 / 2 = 352.5 is cut to 352,
    // less 2 is 350; 1000 / 3 is cut to 333, less 2 is 331. Vagas is the number of pieces, 3 * 2 =
    // 6.
    struct Case {
        double x, y;
        int Hosszu, Rovid, Korul;
        double vx, vy;
        int Vagas;
    };
    const Case cases[] = {
        {700, 1000, 2, 1, 5, 695, 495, 2},
        {1000, 700, 2, 1, 5, 695, 495, 2},   // the long side is found by size
        {640, 900, 3, 2, 0, 320, 300, 6},
        {705, 1000, 3, 2, 2, 350, 331, 6},   // whole millimetres before the trim
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "x" << c.y);
        const frmEgyediVagas::TVagas v = frmEgyediVagas::Szamitas(c.x, c.y, c.Hosszu, c.Rovid, c.Korul);
        EXPECT_EQ(v.vagottx, c.vx);
        EXPECT_EQ(v.vagotty, c.vy);
        EXPECT_EQ(v.vagas, c.Vagas);
    }
    // A division into zero parts is reported as an exception and gives no size.
    EXPECT_THROW(frmEgyediVagas::Szamitas(700, 1000, 0, 1, 0), Exception);
}

TEST(Raklap, Weight)
{
    // 0.7 m x 1 m x 80 g x 1000 sheets = 56 kg. The last argument is the number of size units in a
    // metre, 1000 for millimetres and 100 for centimetres. No sheets is a valid weight of 0, but a
    // unit of 0 cannot be divided by and gives no value at all.
    EXPECT_EQ(Raklap::Kg(700, 1000, 80, 1000, 1000), std::optional<double>(56));
    EXPECT_EQ(Raklap::Kg(700, 1000, 80, 0, 1000), std::optional<double>(0));
    EXPECT_EQ(Raklap::Kg(70, 100, 80, 1000, 100), std::optional<double>(56));   // centimetres
    EXPECT_EQ(Raklap::Kg(700, 1000, 80, 1000, 0), std::nullopt);
}

}  // namespace test_geometria
