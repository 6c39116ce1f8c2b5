// The figures of the Tolvenk quote's small dialogs: commissions with and
// without a cap, the other paper weight and its job text, the spine; the
// cut sheet, the part split and the part checks.
#include "editions/tolvenk/tolvenksegedek.h"

#include <gtest/gtest.h>

namespace test_tolvenksegedek {

using namespace TolvenkSegedek;

namespace {

TEST(TolvenkJutalek, PercentagesGrossedUpAndCapped)
{
    // In the first row 100000 / 0.9 = 111111.11 goes up to 111112 and the commission is the
    // remaining 11112. The cap of 5000 limits the offered price but not the CegesFix figure. With
    // 5 % on both sides, 5 % of 111112 is 5555.6, so both get 5556.
    const struct {
        double Sajat, Jut1, Jut2, Jut3, Jut4, Max;
        double CegesFix, MaganFix, Kiajanlott, KiajanlottPld;
    } esetek[] = {
        {100000, 10, 0, 0, 0, 0, 11112, 0, 111112, 111.11},
        {100000, 10, 0, 0, 0, 5000, 11112, 0, 105000, 105},
        {100000, 0, 300, 0, 200, 0, 0, 0, 100500, 100.5},
        {100000, 5, 0, 5, 0, 0, 5556, 5556, 111112, 111.11},
        {90000, 10, 0, 0, 0, 0, 10000, 0, 100000, 100},  // an exact quotient is not raised
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Kiajanlott);
        const TJutalekok j = JutalekSzamitas(e.Sajat, e.Jut1, e.Jut2, e.Jut3, e.Jut4, 1000, e.Max);
        EXPECT_DOUBLE_EQ(j.CegesFix.Osszeg, e.CegesFix);
        EXPECT_DOUBLE_EQ(j.MaganFix.Osszeg, e.MaganFix);
        EXPECT_DOUBLE_EQ(j.CegesValtozo.Osszeg, e.Jut2);
        EXPECT_DOUBLE_EQ(j.MaganValtozo.Osszeg, e.Jut4);
        EXPECT_DOUBLE_EQ(j.Kiajanlott.Osszeg, e.Kiajanlott);
        EXPECT_DOUBLE_EQ(j.Kiajanlott.Peldany, e.KiajanlottPld);
        EXPECT_DOUBLE_EQ(j.Sajat.Peldany, e.Sajat / 1000);
    }
    // Without a quantity the totals stand and the per-copy values are 0.
    const TJutalekok j = JutalekSzamitas(100000, 10, 0, 0, 0, 0, 0);
    // The dialog shows zeros when the quantity is 0, so these totals are not what the user sees in
    // that case.
    EXPECT_DOUBLE_EQ(j.Kiajanlott.Osszeg, 111112);
    EXPECT_DOUBLE_EQ(j.Kiajanlott.Peldany, 0);
}

TEST(TolvenkMasSuly, DifferenceCutToOneDecimalAndItsSentence)
{
    // Weight difference * sheet area * raw sheets * price, plus margin: 0.01 kg * 0.7 m2 * (1000 /
    // 2) * 300 = 1050, and 20 % more is 1260.
    const TMasSulyTag tag{1000, 2, 700, 1000, 80, 300};
    TMasSuly m = MasPapirsulyAr(tag, 90, 20, 1000);
    EXPECT_NEAR(m.Kulonbseg, 1260, 1e-9);
    EXPECT_TRUE(m.VanPeldany);
    EXPECT_DOUBLE_EQ(m.Peldany, 1.2);  // 1.26 cut, not rounded
    // The amount is not part of the sentence. A positive one adds the closing plus sign, and the
    // negative one further down leaves it out.
    EXPECT_EQ(MasSulyMondat(QString::fromUtf8("Belív"), QStringLiteral("Offset"), QStringLiteral("80"),
                            QStringLiteral("90"), QStringLiteral("1.20")),
              QString::fromUtf8("Belív: Alapár Offset 80 grammra számolva, 90 grammra+"));

    m = MasPapirsulyAr(tag, 70, 20, 1000);
    EXPECT_NEAR(m.Kulonbseg, -1260, 1e-9);
    // Cutting goes towards zero: -1.26 becomes -1.2, where rounding down would give -1.3.
    EXPECT_DOUBLE_EQ(m.Peldany, -1.2);
    EXPECT_EQ(MasSulyMondat(QString::fromUtf8("Belív"), QStringLiteral("Offset"), QStringLiteral("80"),
                            QStringLiteral("70"), QStringLiteral("-1.20")),
              QString::fromUtf8("Belív: Alapár Offset 80 grammra számolva, 70 grammra"));

    // Quantity and cut count are both divisors, so a zero in either of them yields no per-copy
    // value.
    m = MasPapirsulyAr(tag, 90, 20, 0);
    EXPECT_FALSE(m.VanPeldany);
    EXPECT_FALSE(MasPapirsulyAr({1000, 0, 700, 1000, 80, 300}, 90, 20, 1000).VanPeldany);
}

TEST(TolvenkGerinc, RowsAndTheirSum)
{
    const TGerincSor konyv{QString::fromUtf8("Belív"), 200, 80, 1.2, 1};
    // Half the pages times weight times volume, in thousandths: 200 / 2 * 80 * 1.2 / 1000 = 9.6.
    EXPECT_NEAR(GerincVastagsag(konyv), 9.6, 1e-9);
    EXPECT_NEAR(GerincOsszeg({konyv, konyv}), 19.2, 1e-9);
    EXPECT_DOUBLE_EQ(GerincVastagsag({QString(), 200, 80, 0, 1}), 0);
    // The glued-binding row counts its volume, -1 mm, as the button adds it.
    const TGerincSor rag = RagasztottKotesSor();
    EXPECT_EQ(rag.Tipusnev, QString::fromUtf8("Ragasztőkötés"));
    EXPECT_NEAR(GerincOsszeg({konyv, rag}), 8.6, 1e-9);
}

TEST(TolvenkTagEllenorzes, WarningsInTheirOrder)
{
    const QString terulet = QString::fromUtf8("A kirakott oldalak területe nagyobb, mint a nyomott ív területe!");
    const QString nyers = QString::fromUtf8("A nyersívméret és a nyomott ívek mérete között több, mint 40% különbség van."
                                            "Esetleg próbáljon meg más papírméretet!");
    const QString nagyTermek = QString::fromUtf8("A termék nagyobb, mint az ív!");
    const QString sajat = QString::fromUtf8("Az alapanyag nem használható saját formánál!");
    // The machine sizes are the maximum x and y, then the minimum x and y, and zeros mean no
    // limit. Half the pages lie on one side: 16 pages of 210 x 297 need 8 * 62370 = 498960 mm2,
    // more than the 288000 of a 640 x 450 sheet, while 8 pages need 249480. A 380 x 290 sheet
    // misses 400 x 300 because its shorter side is below 300. Waste of exactly 40 % raises no
    // warning.
    const struct {
        const char* Nev;
        TTagMeretek T;
        TGepMeretek G;
        QStringList Vart;
    } esetek[] = {
        {"16 pages on 640 x 450", {16, 210, 297, 640, 450, 1, 700, 1000}, {}, {terulet, nyers}},
        {"8 pages on 640 x 450", {8, 210, 297, 640, 450, 1, 640, 450}, {}, {}},
        {"cut twice from 700 x 1000", {8, 210, 297, 640, 450, 2, 700, 1000}, {}, {}},
        {"cut twice from 700 x 800",
         {8, 210, 297, 640, 450, 2, 700, 800},
         {},
         {QString::fromUtf8("700×800 ívet nem lehet 2 db, 640×450 ívre vágni!")}},
        {"product wider than the sheet", {6, 700, 100, 640, 450, 1, 640, 450}, {}, {nagyTermek}},
        {"own form paper", {8, 210, 297, 640, 450, 1, 640, 450, true, true}, {}, {sajat}},
        {"machine takes 700 x 500", {7, 300, 330, 700, 500, 1, 700, 500}, {720, 520}, {}},
        {"machine takes 500 x 700", {7, 300, 330, 500, 700, 1, 500, 700}, {720, 520}, {}},
        {"machine refuses 730 x 400",
         {5, 300, 330, 730, 400, 1, 730, 400},
         {720, 520},
         {QString::fromUtf8("730×400 ív túl nagy az adott géphez! (Max.: 720×520 mm)")}},
        {"machine minimum met", {3, 300, 330, 350, 500, 1, 350, 500}, {0, 0, 400, 300}, {}},
        {"machine minimum missed",
         {2, 300, 330, 380, 290, 1, 380, 290},
         {0, 0, 400, 300},
         {QString::fromUtf8("380×290 ív túl kicsi az adott géphez! (Min.: 400×300 mm)")}},
        {"half the sheet used",
         {2, 500, 600, 1000, 600, 1, 1000, 600},
         {},
         {QString::fromUtf8("40%-nál nagyobb (50%) eselék. Esetleg próbáljon meg más papírméretet vagy kilövést!")}},
        {"60 % of the sheet used", {2, 600, 600, 1000, 600, 1, 1000, 600}, {}, {}},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Nev);
        const QStringList w = TagEllenorzes(e.T, e.G);
        EXPECT_EQ(w, e.Vart) << w.join(QLatin1Char('|')).toStdString();
    }
}

TEST(TolvenkIvMeret, CutSheetTable)
{
    // A divided side loses 2 mm, or 1 mm when the sheet is cut in two: 1000 / 2 - 1 = 499, 700 / 3
    // - 2 = 231. A negative count is another layout with the same number of pieces: 6 gives 231 x
    // 498, -6 gives 331 x 348.
    const struct {
        int Vagas;
        double X, Y;
    } esetek[] = {{1, 1000, 700}, {2, 700, 499}, {3, 700, 331}, {4, 498, 348}, {6, 231, 498}, {-6, 331, 348},
                  {8, 348, 248}, {9, 231, 331}, {10, 348, 198}, {12, 231, 248}, {-12, 173, 331}};
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Vagas);
        double x = 0, y = 0;
        ASSERT_TRUE(IvMeret(e.Vagas, 700, 1000, x, y));
        EXPECT_EQ(x, e.X);
        EXPECT_EQ(y, e.Y);
        ASSERT_TRUE(IvMeret(e.Vagas, 1000.4, 699.6, x, y));  // either order, rounded first
        EXPECT_EQ(x, e.X);
        EXPECT_EQ(y, e.Y);
    }
    for (int v : {0, 5, 7, -4}) {
        // Preset values show that a refused count leaves the outputs as they were.
        double x = 11, y = 22;
        EXPECT_FALSE(IvMeret(v, 700, 1000, x, y)) << v;
        EXPECT_EQ(x, 11);
        EXPECT_EQ(y, 22);
    }
}

TEST(TolvenkBontas, RestPagesOfAPart)
{
    // The expected rests are taken over maxoldal, or over its half for double production or a part
    // smaller than one sheet: 28 over 16 leaves 12, 28 over 8 leaves 4, 12 over 8 leaves 4. A
    // maxoldal of 0 gives 0 instead of a division by zero.
    const struct {
        int Maxoldal, Oldal;
        bool Dupla;
        int R;
    } esetek[] = {{16, 20, false, 4}, {16, 36, false, 4}, {16, 12, false, 4}, {16, 8, false, 0},
                  {16, 28, false, 12}, {16, 28, true, 4}, {16, 32, false, 0}, {16, 16, false, 0},
                  {0, 20, false, 0},   {7, 20, true, 0}};  // 7 with double production: halves of 4
    for (const auto& e : esetek)
        EXPECT_EQ(BontasMaradek(e.Maxoldal, e.Oldal, e.Dupla), e.R) << e.Maxoldal << "/" << e.Oldal << " " << e.Dupla;
}

}  // namespace

}  // namespace test_tolvenksegedek
