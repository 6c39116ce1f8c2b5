// The flexo and label geometry as tables of cases: the cylinder choice, the
// lane count (closed forms against the plain walks on random inputs), the
// two imposition alternatives and their write-back, the digital press, the
// derived values of a part, the ink weight, the cliché and tool rows, the
// cylinder picker's gaps and the product-type size formulas. Every zero
// size ends at once with "does not fit".

#include "costing/parts/flexogeometria.h"
#include "costing/parts/meretkeplet.h"

#include "platform/core/sysutils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace test_flexogeometria {

using namespace FlexoGeometria;

namespace {

// The unit text of each built cylinder is "m" and its name is H plus the code, so code 1 with size
// 300 is later shown as "H1 m (300 mm)". The order of the list is kept as given; the ascending
// sizes in the callers are what lets a tie fall to the smaller cylinder.
std::vector<THenger> Hengerek(std::initializer_list<std::pair<int, double>> h)
{
    std::vector<THenger> v;
    for (const auto& [kod, meret] : h)
        v.push_back({
            kod,
            meret,
            QStringLiteral("H%1").arg(kod),
            QStringLiteral("m"),
        });
    return v;
}

// The walk the dialogs did: add a lane while the next one still fits.
int PalyaSeta(double W, double Netto, double Koz)
{
    int n = 0;
    // The next lane needs n + 1 widths but only n gaps, because no gap follows the last lane. With
    // W 50, gap 3 and net 320, six lanes take 315 and a seventh would take 368, so the result is
    // 6. The 1e-9 keeps an exact fit from being lost to binary rounding. The loop ends only if W +
    // Koz is above zero.
    while (double(n + 1) * W + double(n) * Koz <= Netto + 1e-9)
        ++n;
    return n;
}

// The cylinder walk: i = 1, 2, ... until a gap falls below the minimum;
// a strictly smaller gap replaces the best.
THengerValasztas HengerSeta(const std::vector<THenger>& H, double L, double MinGap)
{
    // The walk relies on a default result holding Index -1, which marks that nothing has been
    // chosen yet.
    THengerValasztas v;
    for (size_t h = 0; h < H.size(); ++h)
        for (int i = 1;; ++i) {
            // The space left on the cylinder is shared equally by the i labels, then rounded up to
            // a thousandth: (300 - 3 * 98) / 3 is 2. The rounded value is what gets compared, both
            // with the minimum and with the best so far.
            const double g = FelfeleEzredre((H[h].Meret - i * L) / i);
            // Stopping at the first gap below the minimum is enough, because the gap shrinks as i
            // grows. It tends towards -L, so a MinGap at or below -L would keep the loop running
            // for ever.
            if (g < MinGap)
                break;
            // The strict comparison decides ties: the earlier cylinder and the smaller count stay.
            // For label 98 on 200 and 300 both gaps are 2, and the 200 wins with 2 labels.
            if (v.Index == -1 || g < v.Gap) {
                v = {H[h].Kod, i, g, int(h)};
            }
        }
    return v;
}

}  // namespace

TEST(FlexoGeometria, CylinderChoiceTable)
{
    // In the expected values a kod of -1 means that no cylinder fits; prod and gap are then both
    // 0.
    struct Case {
        const char* nev;
        std::vector<THenger> hengerek;
        double L, minGap;
        int kod, prod;
        double gap;
    };
    // The last row shows why rounding matters. On 1000 with label 0.5, 1996 labels leave 0.001002,
    // which rounds up to 0.002, while 1997 and 1998 both round up to 0.001. The smaller of those
    // two counts must win, and 0.001 passes the minimum of 0.0005 although the tighter unrounded
    // gaps come close to it.
    const Case cases[] = {
        {"300 and 320 with 98: 300 with 3 labels", Hengerek({{1, 300}, {2, 320}}), 98, 2, 1, 3, 2.0},
        {"320 alone with 98: 3 labels, 8.667", Hengerek({{2, 320}}), 98, 2, 2, 3, 8.667},
        {"320 with 100: 3 labels, 6.667", Hengerek({{2, 320}}), 100, 2, 2, 3, 6.667},
        {"equal smallest gaps: the smaller cylinder", Hengerek({{5, 200}, {6, 300}}), 98, 2, 5, 2, 2.0},
        {"one label longer than every cylinder", Hengerek({{1, 100}}), 99, 2, -1, 0, 0},
        {"no cylinders", {}, 98, 2, -1, 0, 0},
        {"label 0 and gap 0 end at once", Hengerek({{1, 300}}), 0, 0, -1, 0, 0},
        {"label 0 and gap below 0 end at once", Hengerek({{1, 300}}), 0, -1, -1, 0, 0},
        {"a label plus gap that does not advance", Hengerek({{1, 300}}), 1, -2, -1, 0, 0},
        {"1 mm on 300: 100 labels at 2", Hengerek({{1, 300}}), 1, 2, 1, 100, 2.0},
        {"equal rounded gaps on one cylinder: the smaller count", Hengerek({{1, 1000}}), 0.5, 0.0005, 1, 1997, 0.001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nev);
        const THengerValasztas v = GetHenger(c.hengerek, c.L, c.minGap);
        EXPECT_EQ(v.Kod, c.kod);
        EXPECT_EQ(v.Prod, c.prod);
        EXPECT_DOUBLE_EQ(v.Gap, c.gap);
    }
    // Without cylinders the machine's repeat length limits the count.
    EXPECT_EQ(GetHengerMaxY(98, 2, 500).Prod, 5);
    // There is no cylinder behind this Kod; 1 only tells a fit from the -1 of a refusal.
    EXPECT_EQ(GetHengerMaxY(98, 2, 500).Kod, 1);
    EXPECT_EQ(GetHengerMaxY(498, 2, 500).Kod, -1);  // not below MaxY
    EXPECT_EQ(GetHengerMaxY(0, 0, 500).Kod, -1);
}

TEST(FlexoGeometria, ClosedFormsEqualTheWalksOnRandomInputs)
{
    // The fixed seed repeats the same inputs on every run with the same standard library, so a
    // mismatch can be reproduced.
    std::mt19937 g(20261217);
    // In hundredths these are widths from 0.01 to 400 mm, net widths from -10 to 1500 mm and lane
    // gaps from -3 to 20 mm, so negative nets and overlapping lanes are covered too.
    std::uniform_int_distribution<int> szaz(1, 40000), netto(-1000, 150000), koz(-300, 2000);
    for (int i = 0; i < 200000; ++i) {
        // Hundredths of a millimetre, as typed, and now and then any double.
        double W = szaz(g) / 100.0, N = netto(g) / 100.0, K = koz(g) / 100.0;
        // Every fourth round uses values that are not whole hundredths, where a closed form with a
        // division is most likely to differ from the walk by one lane.
        if (i % 4 == 0) {
            std::uniform_real_distribution<double> r(0.05, 400);
            W = r(g);
            N = r(g) * 4 - 100;
            K = r(g) / 20 - 2;
        }
        // The limit also bounds the work: a net width of 1500 at a pitch just over 0.05 still
        // takes about 30000 steps.
        if (W + K <= 0.05)
            continue;  // the walk would not end
        SCOPED_TRACE(testing::Message() << "W " << W << " netto " << N << " koz " << K);
        ASSERT_EQ(PalyaSzam(W, N, K), PalyaSeta(W, N, K));
    }
    std::uniform_real_distribution<double> meret(50, 1000), hossz(0.5, 400), gap(-1, 10);
    std::uniform_int_distribution<int> darab(1, 6);
    for (int i = 0; i < 3000; ++i) {
        std::vector<THenger> h;
        const int db = darab(g);
        // Sizes are whole millimetres in odd rounds and hundredths in even ones. The codes are
        // given before the sort, so afterwards they need not follow the size order, and comparing
        // Kod really checks which cylinder was picked.
        for (int k = 0; k < db; ++k)
            h.push_back({k + 1, std::round(meret(g) * (i % 2 ? 1 : 100)) / (i % 2 ? 1 : 100), {}, {}});
        std::sort(h.begin(), h.end(), [](const THenger& a, const THenger& b) { return a.Meret < b.Meret; });
        // Short labels too, whose counts give equal rounded gaps.
        const double L = i % 5 == 0 ? 0.5 + hossz(g) / 200 : i % 3 ? std::round(hossz(g) * 100) / 100 : hossz(g);
        // The lower bound keeps L + minGap at 0.3 or more, without which the reference walk might
        // never end. With the largest cylinder of 1000 it stops after some 3300 counts.
        const double minGap = std::max(gap(g), 0.3 - L);
        SCOPED_TRACE(testing::Message() << "L " << L << " min " << minGap);
        const THengerValasztas a = GetHenger(h, L, minGap), b = HengerSeta(h, L, minGap);
        ASSERT_EQ(a.Kod, b.Kod);
        ASSERT_EQ(a.Prod, b.Prod);
        // The gaps are compared for exact equality, not with a tolerance, so GetHenger has to
        // round the same way as the walk does.
        ASSERT_EQ(a.Gap, b.Gap);
    }
}

TEST(FlexoGeometria, ZeroSizesEndAtOnceWithDoesNotFit)
{
    EXPECT_EQ(PalyaSzam(0, 320, 0), 0);
    EXPECT_EQ(PalyaSzam(0, 320, 3), 0);
    EXPECT_EQ(PalyaSzam(-5, 320, 3), 0);
    // Each width is positive here, but the gap of -5 cancels it: a pitch of 0 must be caught as
    // well as a width of 0.
    EXPECT_EQ(PalyaSzam(5, 320, -5), 0);
    EXPECT_EQ(PalyaSzam(50, 0, 3), 0);
    EXPECT_FALSE(MinimumGap(320, 0, 0).Van);
    EXPECT_FALSE(MinimumGap(320, 0, -1).Van);
    EXPECT_FALSE(NincsGap(320, 0).Van);
    EXPECT_FALSE(NincsGapLathato(320, 0));
    const TDigitKilovesEredmeny d = DigitSzamolas(330, 5, 5, 0, 0, 0);
    EXPECT_EQ(d.Futasban.Prod, 0);
    EXPECT_EQ(d.Merolegesen.Prod, 0);
    // The label sizes are left at their defaults, and the minimum gap and lane gap are zero, so
    // neither the cylinder search nor the lane count has anything to advance by.
    TKilovesBemenet be;
    be.Hengerek = Hengerek({{1, 300}});
    be.MinGap = 0;
    be.Palyakoz = 0;
    be.MaxPapirX = 330;
    const TKilovesEredmeny e = Szamolas(be);
    EXPECT_FALSE(e.Futasban.Befer);
    EXPECT_FALSE(e.Merolegesen.Befer);
    // Only the cylinder and the stored counts are set. The expected zeros show that Prody 3 and
    // Palya 2 are not passed on when the label has no size.
    TFlexoTagAdatok t;
    t.Henger = 320;
    t.Prody = 3;
    t.Palya = 2;
    const TFlexoSzarmaztatott s = Szarmaztatott(t);
    EXPECT_EQ(s.Futasprod, 0);
    EXPECT_EQ(s.Palyaszam, 0);
    EXPECT_EQ(s.Tekercsszel, 0);
}

namespace {

// The strips leave 330 - 5 - 5 = 320 mm of usable width. The label is 98 along the web and 50
// across it. The tests that start from this input change their own copy.
TKilovesBemenet Flexo300es320()
{
    TKilovesBemenet be;
    be.Meretx = 98;
    be.MeretY = 50;
    be.MJobb = 5;
    be.MBal = 5;
    be.MinGap = 2;
    be.Palyakoz = 3;
    be.MaxPapirX = 330;
    be.Hengerek = Hengerek({{1, 300}, {2, 320}});
    return be;
}

}  // namespace

TEST(FlexoGeometria, ImpositionAlternativesAlongAndAcrossTheWeb)
{
    const TKilovesBemenet be = Flexo300es320();
    const TKilovesEredmeny e = Szamolas(be);
    const TKilovesAlternativa& f = e.Futasban;
    EXPECT_TRUE(f.Befer);
    EXPECT_EQ(f.HengerKod, 1);
    EXPECT_EQ(f.HengerSzoveg, QStringLiteral("H1 m (300 mm)"));
    EXPECT_EQ(f.Prod, 3);
    EXPECT_DOUBLE_EQ(f.Gap, 2.0);
    EXPECT_DOUBLE_EQ(f.Ismetles, 300);
    EXPECT_EQ(f.Palya, 6);
    EXPECT_DOUBLE_EQ(f.NettoX, 318);  // 6 * 50 + 6 * 3 without the bleed field
    EXPECT_DOUBLE_EQ(f.PapirX, 328);
    // 100 m of web holds 100000 / 300 repeats, each with 3 labels in 6 lanes, which makes 6000
    // products.
    EXPECT_DOUBLE_EQ(f.Termek100m, 6000);
    // Turned: 50 along the web; 300 gives 5 at 10, 320 gives 6 at 3.334.
    const TKilovesAlternativa& m = e.Merolegesen;
    // Cylinder 300 comes first in the list but loses, since its best gap of 10 is larger than the
    // 3.334 on 320. The choice works with the gap rounded up, while the alternative shows it
    // rounded to nearest.
    EXPECT_EQ(m.HengerKod, 2);
    EXPECT_EQ(m.Prod, 6);
    EXPECT_DOUBLE_EQ(m.Gap, 3.333);  // the shown gap is rounded, not rounded up
    EXPECT_EQ(m.Palya, 3);
    // Three lanes of 98 with a gap of 3 counted after each, the last included, make 303, and the
    // strips add 10. A fourth lane would need 401 of the 320 usable.
    EXPECT_DOUBLE_EQ(m.PapirX, 313);

    // A label wider than the usable width: no lane, the printed width 0 and
    // the roll width the two strips; OK refuses.
    TKilovesBemenet szeles = be;
    szeles.MeretY = 400;
    const TKilovesEredmeny s = Szamolas(szeles);
    EXPECT_EQ(s.Futasban.Palya, 0);
    EXPECT_DOUBLE_EQ(s.Futasban.NettoX, 0);
    EXPECT_DOUBLE_EQ(s.Futasban.PapirX, 10);
    EXPECT_FALSE(MentesTagba(szeles, s, true, 5, 5, 40).has_value());
    EXPECT_FALSE(NemFerElUzenet().isEmpty());
}

TEST(FlexoGeometria, ImpositionWriteBack)
{
    TKilovesBemenet be = Flexo300es320();
    // With this direction the alternative along the web is not calculated at all: its cylinder
    // text is dashes and its figures stay zero, although the label would fit that way.
    be.Irany = 2;  // perpendicular only
    const TKilovesEredmeny e = Szamolas(be);
    EXPECT_EQ(e.Futasban.HengerSzoveg, QStringLiteral("- - - - "));
    EXPECT_EQ(e.Futasban.Prod, 0);
    EXPECT_EQ(e.Futasban.Palya, 0);
    EXPECT_DOUBLE_EQ(e.Futasban.PapirX, 0);
    // OK on the alternative that does not fit writes nothing (it wrote zeros).
    EXPECT_FALSE(MentesTagba(be, e, true, 5, 5, 40).has_value());

    // The flag selects the alternative: true takes Futasban, false Merolegesen. The two numbers
    // after it are the strips as the dialog first showed them, and the last one is the technology
    // code.
    const std::optional<TKilovesTagErtekek> t = MentesTagba(be, e, false, 5, 5, 40);
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->Palya, 3);
    EXPECT_EQ(t->Prody, 6);
    // Saving the turned alternative swaps the label sizes: 98 by 50 becomes 50 by 98.
    EXPECT_DOUBLE_EQ(t->Meretx, 50);
    EXPECT_DOUBLE_EQ(t->Merety, 98);
    EXPECT_DOUBLE_EQ(t->Papirx, 313);
    EXPECT_DOUBLE_EQ(t->Vagottx, 313);
    EXPECT_DOUBLE_EQ(t->Palyakoz, 3);
    // The value written back is the size of the cylinder, 320, and not its code, 2.
    EXPECT_EQ(t->Henger, std::optional<double>(320));
    // The machine's strips shown untouched stay un-overridden (nezj -1).
    EXPECT_FALSE(t->Nezj.has_value());
    EXPECT_FALSE(t->Nezb.has_value());
    EXPECT_FALSE(t->Nezf.has_value());
    EXPECT_FALSE(t->Maxoldal.has_value());
    EXPECT_FALSE(t->Futo.has_value());

    // A strip is written only when it differs from the one first shown. Here 6 against 5 sets
    // Nezj, while the untouched left strip stays empty.
    be.MJobb = 6;
    const std::optional<TKilovesTagErtekek> v = MentesTagba(be, Szamolas(be), false, 5, 5, 42);
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->Nezj, std::optional<double>(6));
    EXPECT_FALSE(v->Nezb.has_value());
    EXPECT_EQ(v->Maxoldal, std::optional<int>(v->Palya));  // technology 42 copies the lanes

    // The label-gap launcher: no cylinders, the repeat under MaxY, the bleed.
    TKilovesBemenet c = Flexo300es320();
    c.Hengeres = false;
    c.Hengerek.clear();
    c.MaxY = 500;
    c.MinGap = 3;
    c.KifutoLathato = true;
    c.Kifuto = 2;
    const TKilovesEredmeny ce = Szamolas(c);
    EXPECT_EQ(ce.Futasban.Prod, 4);  // 500 / 101
    EXPECT_DOUBLE_EQ(ce.Futasban.Gap, 3);
    // The repeat is built from the labels and not from a cylinder: 4 * (98 + 3) = 404, the largest
    // whole number of labels within MaxY 500.
    EXPECT_DOUBLE_EQ(ce.Futasban.Ismetles, 404);
    // With the bleed field visible the gap is counted only between the lanes and a bleed of 2 is
    // added on both sides. That gives 319, against 318 without the field.
    EXPECT_DOUBLE_EQ(ce.Futasban.NettoX, 6 * 50 + 5 * 3 + 4);
    const std::optional<TKilovesTagErtekek> ct = MentesTagba(c, ce, true, 5, 5, 43);
    ASSERT_TRUE(ct.has_value());
    // For the label-gap case the gap goes to Futo and the bleed to Nezf. Henger stays empty
    // because no cylinder was chosen.
    EXPECT_EQ(ct->Futo, std::optional<double>(3));
    EXPECT_EQ(ct->Nezf, std::optional<double>(2));
    EXPECT_FALSE(ct->Henger.has_value());
    c.Meretx = 600;  // over the repeat length
    EXPECT_FALSE(Szamolas(c).Futasban.Befer);

    // The preview of a label-gap alternative shows its repeat length.
    const TTekercsElonezetBemenet p = KilovesElonezet(c, ce, true);
    // c.Meretx has been 600 since the check above, yet the repeat is still 404: it is taken from
    // the result ce, not worked out again from the input.
    EXPECT_DOUBLE_EQ(p.TekercsH, 404);
    EXPECT_DOUBLE_EQ(KilovesElonezet(be, e, false).TekercsH, 320);
}

TEST(FlexoGeometria, OpeningFromThePartAndItsMachine)
{
    // The machine gives the two strips, the web width 330 and the repeat length 500. The
    // expectations below find them again as MJobb, MaxPapirX and MaxY.
    const TKilovesGep gep{5, 5, 330, 500};
    // nezj -1: the machine's 5 is shown, and OK without touching it leaves -1.
    TKilovesBemenet be = KilovesNyitas({3, -1, 4, -1, 2.5}, gep, 0, 50, 98, true, false, false, Hengerek({{1, 300}}));
    EXPECT_DOUBLE_EQ(be.Meretx, 98);  // the product's Y along the web
    EXPECT_DOUBLE_EQ(be.MeretY, 50);
    EXPECT_DOUBLE_EQ(be.MJobb, 5);
    // The part has its own left strip of 4, which takes precedence over the machine's 5; -1 in
    // that place would mean no value of its own.
    EXPECT_DOUBLE_EQ(be.MBal, 4);
    EXPECT_DOUBLE_EQ(be.MinGap, 2);
    // Half of the lane gap of 3, with the fraction kept. The label-gap launcher further down gets
    // 1 from the same gap.
    EXPECT_DOUBLE_EQ(be.Kifuto, 1.5);
    EXPECT_DOUBLE_EQ(be.MaxPapirX, 330);
    const std::optional<TKilovesTagErtekek> t = MentesTagba(be, Szamolas(be), true, be.MJobb, be.MBal, 40);
    ASSERT_TRUE(t.has_value());
    EXPECT_FALSE(t->Nezj.has_value());
    // Empty although the part's own strip is 4: the opening value passed in is also 4, so nothing
    // counts as changed.
    EXPECT_FALSE(t->Nezb.has_value());
    EXPECT_DOUBLE_EQ(KilovesNyitas({3}, gep, 0, 50, 98, true, true, false, {}).MinGap, 0);  // the flexo edition

    // The label-gap launcher: the part's gap, the machine's repeat, the bleed
    // as a whole half of the lane gap.
    be = KilovesNyitas({3, -1, -1, -1, 2.5}, gep, 0, 50, 98, false, false, true, {});
    EXPECT_DOUBLE_EQ(be.MinGap, 2.5);
    EXPECT_DOUBLE_EQ(be.MaxY, 500);
    EXPECT_DOUBLE_EQ(be.Kifuto, 1);
    EXPECT_TRUE(be.KifutoLathato);
    EXPECT_FALSE(be.Hengeres);

    // The digital press opens on the machine's width when the part has none.
    EXPECT_DOUBLE_EQ(DigitKilovesNyitas({3}, 0, gep, 50, 98).PapirX, 330);
    EXPECT_DOUBLE_EQ(DigitKilovesNyitas({3}, 250, gep, 50, 98).PapirX, 250);
    EXPECT_DOUBLE_EQ(DigitKilovesNyitas({3}, 250, gep, 50, 98).Meretx, 98);
}

TEST(FlexoGeometria, DigitalFlexoLanesAndWaste)
{
    const TDigitKilovesEredmeny e = DigitSzamolas(330, 5, 5, 3, 100, 100);
    EXPECT_DOUBLE_EQ(e.Netto, 320);
    EXPECT_EQ(e.Futasban.Prod, 3);
    // Three lanes of 100 with two gaps of 3 use 306 of the net 320. The remaining 14 mm are 4.375
    // % of the net width.
    EXPECT_DOUBLE_EQ(e.Futasban.Mm, 14);
    EXPECT_DOUBLE_EQ(e.Futasban.Perc, 4.375);
    // Wider than netto: no lane, 100 %, the waste width as shown before.
    const TDigitKilovesEredmeny w = DigitSzamolas(330, 5, 5, 3, 100, 400, 7, 8);
    EXPECT_EQ(w.Futasban.Prod, 0);
    EXPECT_DOUBLE_EQ(w.Futasban.Perc, 100);
    EXPECT_DOUBLE_EQ(w.Futasban.Mm, 7);
    EXPECT_EQ(w.Merolegesen.Prod, 3);
    EXPECT_FALSE(DigitMentesTagba(w, true, 100, 400, 5, 5, 5, 5, 3, 330).has_value());
    // The strips are passed twice, first as they are now (5 and 4) and then as they were shown (5
    // and 5). Only the left one differs, so only Nezb is written.
    const std::optional<TDigitTagErtekek> t = DigitMentesTagba(w, false, 100, 400, 5, 4, 5, 5, 3, 330);
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->Maxoldal, 3);
    EXPECT_DOUBLE_EQ(t->Meretx, 400);
    EXPECT_DOUBLE_EQ(t->Merety, 100);
    EXPECT_FALSE(t->Nezj.has_value());
    EXPECT_EQ(t->Nezb, std::optional<double>(4));
    EXPECT_EQ(DigitSzamolas(0, 5, 5, 3, 100, 100).Futasban.Prod, 0);
    EXPECT_EQ(DigitSzamolas(10, 5, 5, 3, 1, 1).Futasban.Prod, 0);  // netto 0
}

TEST(FlexoGeometria, DerivedValuesOfAFlexoPart)
{
    // The common base part: 320 / 3 - 100 gives the gap 6.667, and 6 * (50 + 3) + 10 gives the
    // roll width 328. Each case below changes only what it is about.
    TFlexoTagAdatok a;
    a.L = 100;
    a.W = 50;
    a.Prody = 3;
    a.Henger = 320;
    a.Vagottx = 330;
    a.GepMJobb = 5;
    a.GepMBal = 5;
    a.Palyakoz = 3;
    a.Palya = 6;
    struct Case {
        const char* nev;
        // A plain function pointer is enough because none of the lambdas captures anything; each
        // one edits the part it is handed.
        void (*beallit)(TFlexoTagAdatok&);
        double gap;
        int futasprod, palyaszam, tekercsszel;
    };
    // In the pregkoz row the 6 mm reduce the net from 320 to 314. Six lanes need 315, so the lane
    // count drops to 5, while the roll width still follows the stored Palya of 6 and remains 328.
    const Case cases[] = {
        {"cylinder 320, 3 labels of 100", [](TFlexoTagAdatok&) {}, 6.667, 3, 6, 328},
        {"cylinder 300, label 98",
         [](TFlexoTagAdatok& t) {
             t.Henger = 300;
             t.L = 98;
         },
         2.0, 3, 6, 328},
        {"bleed at 5048",
         [](TFlexoTagAdatok& t) {
             // With bleed the gaps lie only between the lanes: 6 * 50 + 5 * 3 + 2 * 2 + 10 = 329.
             t.Kifutos = true;
             t.Nezf = 2;
         },
         6.667, 3, 6, 329},
        {"a tube", [](TFlexoTagAdatok& t) { t.Tomlo = 2; }, 6.667, 3, 6, 318},
        {"continuous printing", [](TFlexoTagAdatok& t) { t.Szonyeg = true; }, 0, 1, 6, 328},
        {"part strips over the machine's",
         [](TFlexoTagAdatok& t) {
             // A zero is a real strip of the part and not a missing value, so it replaces the
             // machine's 5 and the width falls by 10 to 318.
             t.Nezj = 0;
             t.Nezb = 0;
         },
         6.667, 3, 6, 318},
        {"machine strips as whole numbers",
         [](TFlexoTagAdatok& t) {
             // The strips are rounded to 5 and 5. Cutting the fractions off would give 5 and 4,
             // and a roll width of 327.
             t.GepMJobb = 5.4;
             t.GepMBal = 4.6;
         },
         6.667, 3, 6, 328},
        {"roll net of pregkoz", [](TFlexoTagAdatok& t) { t.Pregkoz = 6; }, 6.667, 3, 5, 328},
        {"technology 42: maxy and the typed gap, lanes from maxoldal",
         [](TFlexoTagAdatok& t) {
             // The repeat is now limited by GepMaxY: 500 / (100 + 2) gives 4 labels at the typed
             // gap of 2. The width uses Maxoldal, 5 * 53 + 10 = 275, while the derived lane count
             // stays 6.
             t.TechKod = 42;
             t.Szerkeszto42 = true;
             t.Futo = 2;
             t.GepMaxY = 500;
             t.Maxoldal = 5;
         },
         2, 4, 6, 275},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nev);
        // A fresh copy for every case keeps one row's changes out of the next.
        TFlexoTagAdatok t = a;
        c.beallit(t);
        const TFlexoSzarmaztatott s = Szarmaztatott(t);
        EXPECT_DOUBLE_EQ(s.Gap, c.gap);
        EXPECT_EQ(s.Futasprod, c.futasprod);
        EXPECT_EQ(s.Palyaszam, c.palyaszam);
        EXPECT_EQ(s.Tekercsszel, c.tekercsszel);
    }
    EXPECT_DOUBLE_EQ(Szarmaztatott(a).Jobbsav, 5);

    // Pieces: 1000 m on a 320 mm cylinder with 3 labels x 4 lanes.
    TFlexoTagAdatok d = a;
    d.Palya = 4;
    // In this order mode the 1000 is a length in metres: 1000000 / 320 = 3125 turns, times 3
    // labels and 4 lanes, is 37500 pieces.
    d.Rendelt = 1000;
    EXPECT_EQ(Szarmaztatott(d).Darab, 37500);
    // Mode 1 takes the ordered quantity itself as the pieces, and mode 2 below takes Db instead.
    d.Rendelesme = 1;
    EXPECT_EQ(Szarmaztatott(d).Darab, 1000);
    d.Rendelesme = 2;
    d.Db = 777;
    EXPECT_EQ(Szarmaztatott(d).Darab, 777);
    d.Rendelesme = 0;
    // Without a cylinder the metres cannot be converted to turns, so the count is 0 rather than
    // the result of a division by zero.
    d.Henger = 0;
    EXPECT_EQ(Szarmaztatott(d).Darab, 0);
    // Technology 42 takes the pieces from Pld, so the missing cylinder no longer matters.
    d.TechKod = 42;
    d.Pld = 5000;
    EXPECT_EQ(Szarmaztatott(d).Darab, 5000);
}

TEST(FlexoGeometria, PreviewInputsOfAPart)
{
    TFlexoTagAdatok t;
    t.L = 100;
    t.W = 50;
    t.Futo = 2;
    t.Prody = 4;
    t.Henger = 320;
    t.Vagottx = 330;
    t.Palya = 6;
    t.Maxoldal = 5;
    // At a pitch of 100 + 2 the repeat 408 holds four labels and 306 holds three. Technology 42
    // shows the fourth only when szinenkent is set; 46 gives 306 and 43 gives 408 without it.
    struct Case {
        int tech;
        bool szinenkent;
        double tekercsH, gap;
    };
    const Case cases[] = {
        {40, false, 320, 6.667}, {42, false, 306, 2}, {42, true, 408, 2}, {46, false, 306, 2}, {43, false, 408, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tech);
        TFlexoTagAdatok a = t;
        a.TechKod = c.tech;
        a.Prody = c.tech == 40 ? 3 : 4;
        const TTekercsElonezetBemenet b = TagElonezet(a, Szarmaztatott(a), c.szinenkent, {}, {});
        EXPECT_DOUBLE_EQ(b.TekercsH, c.tekercsH);
        EXPECT_DOUBLE_EQ(b.GAP_CimkeKoz, c.gap);
        // The lanes come out as 6, in line with Palya, and not as the 5 in Maxoldal, for
        // technology 42 as well.
        EXPECT_EQ(b.PalyaSzam, 6);
    }
    // The marks are case-sensitive, so "b" gives 0 just as an empty text does.
    const std::pair<const char*, int> jelek[] = {{"B", 1}, {"J", 2}, {"BJ", 3}, {"K", 4}, {"", 0}, {"b", 0}};
    for (const auto& [s, v] : jelek)
        EXPECT_EQ(FotoJelHelye(QString::fromLatin1(s)), v) << s;
    const std::pair<const char*, int> modok[] = {{"A1", 2}, {"A5", 2}, {"A3", 1}, {"A7", 1},
                                                 {"A4", 3}, {"A8", 3}, {"A2", 0}, {"", 0}};
    for (const auto& [s, v] : modok)
        EXPECT_EQ(CimkeIrany(QString::fromLatin1(s)), v) << s;
}

TEST(FlexoGeometria, InkWeightPerSquareMetre)
{
    // The inks add 2.31, which is 0.77 * (50 * 2 + 100 * 2) / 100, to the 80. The final 30 counts
    // only when the flag before it is true, as in the next check.
    EXPECT_NEAR(FestekSuly({{50, 2}, {100, 2}}, 1, {}, 80, false, 30), 82.31, 1e-9);
    EXPECT_NEAR(FestekSuly({{100, 2}}, 2, {{12, 3}}, 80, true, 30), 3.08 + 15 + 80 + 30, 1e-9);
}

TEST(FlexoGeometria, ClicheSetAndToolRows)
{
    EXPECT_DOUBLE_EQ(KorGap(320, 3, 100).value(), 6.667);
    // A zero count or a zero cylinder gives no value at all, so a caller cannot take it for a real
    // gap of 0.
    EXPECT_FALSE(KorGap(320, 0, 100).has_value());
    EXPECT_FALSE(KorGap(0, 3, 100).has_value());

    const TKliseset set{QStringLiteral("K-12"), 100, 80, 3, 3, 3, 320};
    const TKliseTag egyezo{3, 320, 100, 80, 3, 3};
    QString k;
    // The return value is true when something differs, so false with an empty text means that the
    // part matches the set.
    EXPECT_FALSE(CheckKlise(egyezo, set, k));
    EXPECT_TRUE(k.isEmpty());

    TKliseTag t = egyezo;
    t.Palya = 4;
    EXPECT_TRUE(CheckKlise(t, set, k));
    EXPECT_EQ(k, QStringLiteral("\r\nPályaszám: 4 <> 3"));
    // Both messages carry the list with a bare \r wherever k itself has \r\n.
    EXPECT_EQ(KliseElteresUzenet(k),
              QStringLiteral("A klisé garnitúra és a tag paraméterei nem egyeznek!\rPályaszám: 4 <> 3"));
    EXPECT_EQ(KliseAtvetelKerdes(k), QStringLiteral("A klisé garnitúra és a tag paraméterei nem egyeznek. \r"
                                                    "Pályaszám: 4 <> 3\rMódosítja a tag beállításait?"));
    // Every pair differing: the lines in the table's order.
    EXPECT_TRUE(CheckKlise({1, 2, 3, 4, 5, 6}, set, k));
    // k still held the line of the previous call, so this exact match also shows that CheckKlise
    // starts its text anew instead of appending.
    EXPECT_EQ(k, QStringLiteral("\r\nPályaszám: 1 <> 3\r\nHenger méret: 2 <> 320\r\nTermék x: 3 <> 100"
                                "\r\nTermék y: 4 <> 80\r\nProd. Y: 5 <> 3\r\nPályaköz: 6 <> 3"));

    const TEllenorSor kalk = KalkSor(egyezo, 6.667);
    EXPECT_EQ(kalk.Tipus, QStringLiteral("kalk"));
    EXPECT_EQ(kalk.Nev, QStringLiteral("Kalkuláció"));
    const TEllenorSor klise = KliseSor(set);
    EXPECT_EQ(klise.Nev, QStringLiteral("Klisé - K-12"));
    // The gap runs along the set's Y size: 320 / 3 - 80 rounded up to a thousandth is 26.667.
    EXPECT_DOUBLE_EQ(klise.Gap, FelfeleEzredre(320.0 / 3 - 80));
    // A part without a cliché set still gets its row, with a name that says so and zero values,
    // and no optional has to be unwrapped by the caller.
    const TEllenorSor nincs = KliseSor(std::nullopt);
    EXPECT_EQ(nincs.Nev, QStringLiteral("Klisé - Nincs megadva"));
    EXPECT_EQ(nincs.Palya, 0);
    EXPECT_DOUBLE_EQ(nincs.X, 0);
    const TEllenorSor sz = SzerszamSor({17, QStringLiteral("Stanc"), 100, 100, 4, 3, 320, 3});
    EXPECT_EQ(sz.Tipus, QStringLiteral("szerszam"));
    EXPECT_EQ(sz.Nev, QStringLiteral("Szerszám - 17. Stanc"));
    EXPECT_DOUBLE_EQ(sz.Gap, 6.667);
}

TEST(FlexoGeometria, CylinderPickerGaps)
{
    // The entries are the gaps for 1 to 4 labels of 100 on a cylinder of 320. The fourth is
    // negative because the labels need 80 mm more than there is.
    const double gaps[] = {220, 60, 6.667, -20};
    for (int n = 1; n <= 4; ++n)
        EXPECT_DOUBLE_EQ(FelfeleEzredre((320 - n * 100.0) / n), gaps[n - 1]) << n;
    struct Case {
        const char* nev;
        double M, L, minGap;
        bool van;
        int prod;
        double gap;
    };
    // The largest count whose rounded gap is not below the minimum wins. For 100 / 33.3331, three
    // labels leave 0.0002 each, which rounds up to 0.001 and passes a minimum of 0. With a minimum
    // of 2 the answer falls back to two labels at 16.667.
    const Case cases[] = {
        {"320 / 100, minimum 2", 320, 100, 2, true, 3, 6.667},
        {"100 / 33.3331, minimum 0", 100, 33.3331, 0, true, 3, 0.001},
        {"100 / 33.3331, minimum 2", 100, 33.3331, 2, true, 2, 16.667},
        {"gap(1) below the minimum", 100, 99, 2, false, 0, 0},
        {"minimum below zero lists a negative gap", 320, 100, -25, true, 4, -20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nev);
        const TProdGap r = MinimumGap(c.M, c.L, c.minGap);
        EXPECT_EQ(r.Van, c.van);
        EXPECT_EQ(r.Prod, c.prod);
        EXPECT_DOUBLE_EQ(r.Gap, c.gap);
    }
    // Only a cylinder that is a whole multiple of the label counts as gapless: 320 / 100 is not,
    // 300 / 100 is exactly 3.
    EXPECT_FALSE(NincsGapLathato(320, 100));
    EXPECT_TRUE(NincsGapLathato(300, 100));
    EXPECT_EQ(NincsGap(300, 100).Prod, 3);
    EXPECT_DOUBLE_EQ(NincsGap(300, 100).Gap, 0);
}

// --- Size formulas --------------------------------------------------------------

TEST(MeretKeplet, FormulaTable)
{
    struct Case {
        const char* nev;
        const char* keplet;
        bool ok;
        double osszeg;
        // One entry is expected for each term between plus signs, with its value and the codes of
        // its factors: E for a number, X and Y for the sizes, 1 and 2 for the two marks.
        std::vector<std::pair<double, const char*>> szegmensek;
        const char* hiba;
    };
    // The rows are worked out with X 100, Y 50, P 7 and Q 3. A trailing plus adds an empty segment
    // of 0, while an empty formula has no segments. After an error the sum is 0 and no segment is
    // left, even when an earlier term was valid.
    const Case cases[] = {
        {"2*X+40", "2*X+40", true, 240, {{200, " E X"}, {40, " E"}}, ""},
        {"X*Y", "X*Y", true, 5000, {{5000, " X Y"}}, ""},
        {"empty", "", true, 0, {}, ""},
        {"blanks only", "  ", true, 0, {}, ""},
        {"X+", "X+", true, 100, {{100, " X"}, {0, ""}}, ""},
        {"2,5*X", "2,5*X", true, 250, {{250, " E X"}}, ""},
        {"2.5*X reads the same", "2.5*X", true, 250, {{250, " E X"}}, ""},
        {"blanks dropped", " 2 * X + P ", true, 207, {{200, " E X"}, {7, " 1"}}, ""},
        {"both marks", "P*Q", true, 21, {{21, " 1 2"}}, ""},
        {"X-10", "X-10", false, 0, {}, "Érvénytelen karakter: -"},
        {"brackets", "(X)", false, 0, {}, "Érvénytelen karakter: ("},
        {"two separators", "1.2.3*X", false, 0, {}, "1.2.3 nem érvényes szám!"},
        {"a separator alone", "X+,", false, 0, {}, ", nem érvényes szám!"},
        {"a missing factor", "2**X", false, 0, {}, " nem érvényes szám!"},
        {"a mark used as a number", "2P", false, 0, {}, "2P nem érvényes szám!"},
    };
    // The whole table runs under both decimal separators, because "2,5" and "2.5" have to read the
    // same whichever one is in force.
    for (const TFormatSettings& fs : {TFormatSettings::Hungarian(), TFormatSettings::Invariant()}) {
        TFormatSettingsScope scope(fs);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.nev << " with '" << QString(fs.DecimalSeparator).toStdString() << "'");
            // Starting at -1 shows that the function sets the sum itself, also where 0 is
            // expected.
            double osszeg = -1;
            TNFKR_SzegmensTomb sz;
            QString hiba;
            EXPECT_EQ(MeretKeplet::MeretKepletKiertekeles(osszeg, QString::fromUtf8(c.keplet), QStringLiteral("P"),
                                                          QStringLiteral("Q"), 100, 50, 7, 3, sz, hiba),
                      c.ok);
            EXPECT_DOUBLE_EQ(osszeg, c.osszeg);
            EXPECT_EQ(hiba, QString::fromUtf8(c.hiba));
            // This has to be an ASSERT: with a differing size the loop below would index past the
            // end of sz.
            ASSERT_EQ(sz.size(), qsizetype(c.szegmensek.size()));
            for (size_t i = 0; i < c.szegmensek.size(); ++i) {
                EXPECT_DOUBLE_EQ(sz[qsizetype(i)].Meret, c.szegmensek[i].first);
                EXPECT_EQ(sz[qsizetype(i)].Parameterek, QString::fromLatin1(c.szegmensek[i].second));
            }
        }
    }
}

TEST(MeretKeplet, MarksAndUpperCase)
{
    double o = 0;
    QString hiba;
    // Equal marks: parameter 2 with both kinds.
    TNFKR_SzegmensTomb sz;
    EXPECT_TRUE(MeretKeplet::MeretKepletKiertekeles(o, QStringLiteral("P"), QStringLiteral("P"), QStringLiteral("P"), 1,
                                                    1, 7, 3, sz, hiba));
    // When both marks are the same letter the second value is used, 3 and not 7, but the segment
    // still names both parameters.
    EXPECT_DOUBLE_EQ(o, 3);
    EXPECT_EQ(sz.at(0).Parameterek, QStringLiteral(" 1 2"));
    // A mark X is read as X.
    EXPECT_TRUE(MeretKeplet::MeretKepletErtek(o, QStringLiteral("X"), QStringLiteral("X"), {}, 100, 1, 7, 3, hiba));
    EXPECT_DOUBLE_EQ(o, 100);
    // Callers upper-case a to z only; a lower-case mark never matches.
    EXPECT_EQ(MeretKeplet::Nagybetus(QStringLiteral("2*x+p+é")), QStringLiteral("2*X+P+é"));
    EXPECT_FALSE(MeretKeplet::MeretKepletErtek(o, MeretKeplet::Nagybetus(QStringLiteral("2*p")), QStringLiteral("p"),
                                               {}, 1, 1, 7, 3, hiba));
    // The formula became 2*P while the mark stayed p, so the message complains about the
    // upper-case letter.
    EXPECT_EQ(hiba, QStringLiteral("Érvénytelen karakter: P"));

    TNFKR_Szegmens s;
    s.AddParam(QStringLiteral("a"));
    s.AddParam(QStringLiteral("a"));
    // AddParam upper-cases the name and ignores one that is already listed, so two calls leave a
    // single entry.
    EXPECT_EQ(s.Parameterek, QStringLiteral(" A"));
}

TEST(MeretKeplet, UnrolledSizeOfTheProduct)
{
    const MeretKeplet::TKalkMeretek m{100.4, 50.6, 7, 3};
    MeretKeplet::TKiteritettMeret k = MeretKeplet::GetKiteritettMeret(m, nullptr);
    EXPECT_TRUE(k.Ok);
    EXPECT_DOUBLE_EQ(k.X, 100);  // whole millimetres
    EXPECT_DOUBLE_EQ(k.Y, 51);

    MeretKeplet::TTermekTipus t;
    t.Param1Jel = QStringLiteral("P");
    // The formulas are given in lower case and still work, so GetKiteritettMeret upper-cases them
    // itself. Their results are not rounded, unlike the sizes used without a product type.
    t.XKeplet = QStringLiteral("2*x+2*y+p");
    t.YKeplet = QStringLiteral("y+2*p");
    k = MeretKeplet::GetKiteritettMeret(m, &t);
    EXPECT_TRUE(k.Ok);
    EXPECT_DOUBLE_EQ(k.X, 2 * 100.4 + 2 * 50.6 + 7);
    EXPECT_DOUBLE_EQ(k.Y, 50.6 + 14);

    // An invalid number is an error now: the sizes stay the finished ones.
    t.XKeplet = QStringLiteral("2..5*X");
    k = MeretKeplet::GetKiteritettMeret(m, &t);
    EXPECT_FALSE(k.Ok);
    EXPECT_EQ(k.Hiba, QStringLiteral("2..5 nem érvényes szám!"));
    EXPECT_DOUBLE_EQ(k.X, 100);
    // The Y formula is still valid here, yet Y also stays at the finished 51: an error in X
    // prevents the use of Y.
    EXPECT_DOUBLE_EQ(k.Y, 51);
    t.XKeplet = QStringLiteral("X");
    t.YKeplet = QStringLiteral("Y-1");
    k = MeretKeplet::GetKiteritettMeret(m, &t);
    EXPECT_FALSE(k.Ok);
    // The other way round X keeps its formula value of 100.4 and only Y falls back to 51. After a
    // failure the two sizes can therefore come from different sources, and a caller has to look at
    // Ok first.
    EXPECT_DOUBLE_EQ(k.X, 100.4);
    EXPECT_DOUBLE_EQ(k.Y, 51);
}

TEST(MeretKeplet, ParameterCaptionsAndDirections)
{
    MeretKeplet::TTermekTipusParam p = MeretKeplet::SetTermekTipusParam(nullptr);
    EXPECT_FALSE(p.P1Engedett);
    EXPECT_FALSE(p.P2Engedett);
    EXPECT_EQ(p.P1Felirat, QStringLiteral("--"));
    MeretKeplet::TTermekTipus t;
    t.Param1Kell = true;
    t.Param1Jel = QStringLiteral("F");
    t.Param2Kell = true;
    t.Nyomasirany = 1;
    p = MeretKeplet::SetTermekTipusParam(&t);
    EXPECT_EQ(p.P1Felirat, QStringLiteral("F:"));
    // Parameter 2 is required but has no mark, so dashes stand in for the letter and the field is
    // still enabled.
    EXPECT_EQ(p.P2Felirat, QStringLiteral("--:"));
    EXPECT_TRUE(p.P1Engedett && p.P2Engedett);
    EXPECT_FALSE(p.P1Torles || p.P2Torles);
    EXPECT_TRUE(p.Futasban);
    EXPECT_FALSE(p.Merolegesen);
    t.Param2Kell = false;
    t.Nyomasirany = 2;
    p = MeretKeplet::SetTermekTipusParam(&t);
    // A parameter the type does not need is flagged for clearing as well as disabled, so an old
    // value does not linger in a field that can no longer be edited.
    EXPECT_TRUE(p.P2Torles);
    EXPECT_FALSE(p.P2Engedett);
    EXPECT_FALSE(p.Futasban);
    EXPECT_TRUE(p.Merolegesen);
}

}  // namespace test_flexogeometria
