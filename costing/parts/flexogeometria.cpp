/*
 * Works out how labels lie across a web and round a cylinder, purely from its arguments and with
 * no state kept between calls. PalyaSzam supplies lane counts and UtolsoDarab the counts round a
 * cylinder; Szamolas runs both for the two orientations of a label. An imposition goes from an
 * opening function to a calculation and then to saving or preview, which need the same input the
 * calculation had. For a part, Szarmaztatott comes first because TagElonezet reads its result. The
 * remaining functions compare a part with a cliché set or tool and build the rows and messages for
 * that.
 */
#include "costing/parts/flexogeometria.h"

#include "platform/core/sysutils.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace FlexoGeometria {

namespace {

// Sizes are typed in hundredths at most; sums of them must not lose a lane
// or a label to the last bit of a double.
constexpr double Tures = 1e-9;
// The largest count the closed forms hand out.
constexpr qint64 MaxDarab = std::numeric_limits<int>::max();

// n labels have only n - 1 gaps between them: three lanes of 100 with gaps of 3 need 306, so a net
// width of exactly 306 still takes them.
bool Befer(qint64 n, double W, double Koz, double Netto)
{
    return double(n) * W + double(n - 1) * Koz <= Netto + Tures;
}

// Rounds a positive size up to a whole number, but first snaps to an integer within 1e-6, so
// 306.0000001 stays 306 while 306.2 becomes 307. Without the snap, noise in a sum would add a
// whole unit.
qint64 FelfeleEgeszre(double X)
{
    const double n = std::nearbyint(X);
    if (std::fabs(X - n) <= 1e-6)
        return qint64(n);
    return qint64(std::trunc(X)) + 1;
}

// The counts i = 1, 2, ... of labels of length L round a circumference M
// while the rounded gap (M - i * L) / i is not below MinGap: the gaps fall
// with i, so the counts that fit are 1..k. Returns k (0: not even one) and
// the smallest i whose gap equals gap(k), found by bisection instead of the
// walk, which for L + MinGap <= 0 would never end (returns 0 then).
qint64 UtolsoDarab(double M, double L, double MinGap, qint64& ElsoAzonos)
{
    ElsoAzonos = 0;
    // Written as negated comparisons so that a NaN size also ends here. L + MinGap must be
    // positive because the gap sinks towards -L as the count grows and would otherwise never drop
    // below MinGap.
    if (!(L > 0) || !(L + MinGap > 0) || !std::isfinite(M))
        return 0;
    auto gap = [&](qint64 i) { return FelfeleEzredre((M - double(i) * L) / double(i)); };
    if (gap(1) < MinGap)
        return 0;
    // Rounding up lifts a gap by less than a thousandth: the last count
    // lies below M / (L + MinGap - 0.001) + 1 when that is positive.
    qint64 jo = 1, rossz = 2;
    // The estimate only places the first upper bound; the rounded gap decides. For M = 304.8, L =
    // 50 and MinGap = 2 it is 5.86, so rossz starts at 6, whose gap 0.8 is too small, and the
    // bisection ends on 5 with a gap of 10.96.
    const double becsles = M / (L + MinGap);
    if (becsles > 2)
        rossz = qint64(std::min(becsles, double(MaxDarab))) + 1;
    // Doubles the bound until it fails, keeping in jo the last count known to pass. The bisection
    // below relies on this: gap(jo) passes and gap(rossz) does not.
    while (rossz < MaxDarab && gap(rossz) >= MinGap) {
        jo = rossz;
        rossz = std::min(MaxDarab, rossz * 2);
    }
    // If even the capped count still passes, there is no failing bound to bisect against, and the
    // cylinder is reported as not fitting.
    if (rossz >= MaxDarab && gap(rossz) >= MinGap)
        return 0;
    while (rossz - jo > 1) {
        const qint64 k = jo + (rossz - jo) / 2;
        (gap(k) >= MinGap ? jo : rossz) = k;
    }
    // The first count whose gap is already gap(jo).
    const double g = gap(jo);
    // Equal gaps arise only when neighbouring counts differ by less than a thousandth, that is,
    // with very many tiny labels; otherwise this ends on jo itself.
    qint64 lo = 0, hi = jo;  // gap(lo) > g (lo = 0 stands for "none"), gap(hi) == g
    while (hi - lo > 1) {
        const qint64 k = lo + (hi - lo) / 2;
        (gap(k) > g ? lo : hi) = k;
    }
    ElsoAzonos = hi;
    return jo;
}

// Ties go to the even neighbour under the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
double Kerek(double X)
{
    return std::nearbyint(X);
}

// A part's margin, -1 standing for the machine's.
double Sav(double Tag, double Gep)
{
    // Zero is a real margin of the part and is kept; only values of -1 or below fall back to the
    // machine.
    return Tag > -1 ? Tag : Gep;
}

}  // namespace

double FelfeleEzredre(double X)
{
    // The tolerance is applied after scaling, so it is 1e-6 of a thousandth, or 1e-9 in the unit
    // of X. A gap of 5.33333 becomes 5.334.
    const double v = X * 1000;
    const double n = std::nearbyint(v);
    return (std::fabs(v - n) <= 1e-6 ? n : std::ceil(v)) / 1000;
}

double EzredreKerekit(double X)
{
    // The 0.01 pushes halves away from zero before rounding: 1.2345 scales to 1234.5, becomes
    // 1234.51 and gives 1.235, where plain ties-to-even would give 1.234.
    const double v = X * 1000;
    return std::nearbyint(v >= 0 ? v + 0.01 : v - 0.01) / 1000;
}

int PalyaSzam(double W, double Netto, double Koz)
{
    // Past this guard the divisor below is positive and one label is known to fit, which is why
    // the estimate may be clamped to at least 1.
    if (!(W > 0) || !(W + Koz > 0) || !Befer(1, W, Koz, Netto))
        return 0;
    // Adding one gap to the width gives each lane a gap of its own, so a division is enough: with
    // W = 100, Koz = 3 and Netto = 320, 323 / 103 = 3.13 gives 3 lanes.
    const double becsles = std::floor((Netto + Koz) / (W + Koz));
    qint64 n = qint64(std::clamp(becsles, 1.0, double(MaxDarab)));
    // The quotient can miss by one either way in the last bit.
    while (n > 1 && !Befer(n, W, Koz, Netto))
        --n;
    while (n < MaxDarab && Befer(n + 1, W, Koz, Netto))
        ++n;
    return int(n);
}

THengerValasztas GetHenger(const std::vector<THenger>& Hengerek, double L, double MinGap)
{
    THengerValasztas v;
    for (size_t h = 0; h < Hengerek.size(); ++h) {
        qint64 elso = 0;
        const qint64 k = UtolsoDarab(Hengerek[h].Meret, L, MinGap, elso);
        if (k < 1)
            continue;
        // Uses the smallest count that shares the best gap, not the last one; the rounded gap is
        // the same for both.
        const double g = FelfeleEzredre((Hengerek[h].Meret - double(elso) * L) / double(elso));
        // The strict comparison makes the earlier cylinder win a tie, so the list has to arrive in
        // ascending order for that to be the smaller one. For L = 50 and MinGap = 2, 317.5 (6
        // labels, gap 2.917) beats 304.8 (5 labels, gap 10.96).
        if (v.Index == -1 || g < v.Gap) {
            v.Kod = Hengerek[h].Kod;
            v.Prod = int(elso);
            v.Gap = g;
            v.Index = int(h);
        }
    }
    return v;
}

THengerValasztas GetHengerMaxY(double L, double MinGap, double MaxY)
{
    THengerValasztas v;
    const double s = L + MinGap;
    // Index stays -1 on this path, which tells Alternativa that there is no cylinder to look up.
    if (s > 0 && s < MaxY) {
        v.Kod = 1;
        v.Prod = int(std::min(std::trunc(MaxY / s), double(MaxDarab)));
        v.Gap = MinGap;
    }
    return v;
}

bool FutasbanEngedett(int Irany)
{
    return Irany == 0 || Irany == 1;
}
bool MerolegesenEngedett(int Irany)
{
    return Irany == 0 || Irany == 2;
}

namespace {

// Computes one orientation: Hossz runs along the web and picks the cylinder or repeat, Szel runs
// across and sets the lanes.
TKilovesAlternativa Alternativa(const TKilovesBemenet& Be, bool Engedett, double Hossz, double Szel)
{
    TKilovesAlternativa a;
    const THengerValasztas h =
        Be.Hengeres ? GetHenger(Be.Hengerek, Hossz, Be.MinGap) : GetHengerMaxY(Hossz, Be.MinGap, Be.MaxY);
    // Set before the early return, so a direction that is not allowed can still carry a cylinder
    // code. Befer is what tells whether the alternative may be used.
    a.HengerKod = h.Kod;
    if (!Engedett || h.Kod <= 0) {
        a.HengerSzoveg = QStringLiteral("- - - - ");
        return a;
    }
    a.Prod = h.Prod;
    if (Be.Hengeres && h.Index >= 0) {
        const THenger& c = Be.Hengerek[size_t(h.Index)];
        a.HengerMeret = c.Meret;
        a.HengerSzoveg = c.Nev + QLatin1Char(' ') + c.Megjegyzes + QStringLiteral(" (") + FloatToStr(c.Meret)
                         + QStringLiteral(" mm)");
        // Rounded to the nearest thousandth, unlike the choice's own gap, which is rounded up: 332
        // with 6 labels of 50 gives 5.333 here and 5.334 there.
        a.Gap = EzredreKerekit((c.Meret - a.Prod * Hossz) / a.Prod);
    } else {
        a.Gap = Be.MinGap;
    }
    // Built from the rounded gap, so it can differ slightly from the circumference: 6 * 55.333 is
    // 331.998 for a cylinder of 332.
    a.Ismetles = a.Prod * (a.Gap + Hossz);
    // With the bleed shown there is one gap fewer than lanes and a bleed on both outer edges;
    // without it each lane brings a full gap. Three lanes of 100 with gaps of 3 give 306 plus
    // twice Kifuto, or 309.
    const double kv = Be.KifutoLathato ? 1 : 0;
    a.Palya = PalyaSzam(Szel, Be.MaxPapirX - (Be.MJobb + Be.MBal), Be.Palyakoz);
    a.NettoX = a.Palya * Szel + (a.Palya - kv) * Be.Palyakoz;
    if (Be.KifutoLathato)
        a.NettoX += 2 * Be.Kifuto;
    a.PapirX = a.NettoX + Be.MJobb + Be.MBal;
    // Labels per metre times 100 metres times lanes: a pitch of 50 on 3 lanes gives 20 * 100 * 3 =
    // 6000. The test keeps a zero pitch out of the division.
    a.Termek100m = Hossz + a.Gap > 0 ? 100 * (1000 / (Hossz + a.Gap)) * a.Palya : 0;
    a.Befer = a.Palya > 0;
    return a;
}

}  // namespace

TKilovesEredmeny Szamolas(const TKilovesBemenet& Be)
{
    TKilovesEredmeny e;
    // The two calls differ only in the permitted direction and in the swapped sizes, so each
    // orientation may end up on a different cylinder.
    e.Futasban = Alternativa(Be, FutasbanEngedett(Be.Irany), Be.Meretx, Be.MeretY);
    e.Merolegesen = Alternativa(Be, MerolegesenEngedett(Be.Irany), Be.MeretY, Be.Meretx);
    return e;
}

TKilovesBemenet KilovesNyitas(const TKilovesTag& Tag, const TKilovesGep& Gep, int Irany, double X, double Y,
                              bool Hengeres, bool FlexoProgram, bool KifutoLathato, std::vector<THenger> Hengerek)
{
    TKilovesBemenet b;
    b.Irany = Irany;
    // The axes change names here: the product's X becomes the width across the web and its Y the
    // length along it.
    b.MeretY = X;
    b.Meretx = Y;
    b.Palyakoz = Tag.Palyakoz;
    b.MJobb = Sav(Tag.Nezj, Gep.MJobb);
    b.MBal = Sav(Tag.Nezb, Gep.MBal);
    b.MaxPapirX = Gep.Maxx;
    // Without a bleed of its own the part gets half the lane gap, cut to whole units in the
    // label-gap launcher: a gap of 5 gives 2.5 with cylinders and 2 without.
    b.Kifuto = Sav(Tag.Nezf, Hengeres ? Tag.Palyakoz / 2 : std::trunc(Tag.Palyakoz / 2));
    b.Hengeres = Hengeres;
    // With cylinders the KifutoLathato argument is ignored and the field keeps its default of
    // false, so no bleed enters the width.
    if (Hengeres) {
        b.MinGap = FlexoProgram ? 0 : 2;
        b.Hengerek = std::move(Hengerek);
    } else {
        b.KifutoLathato = KifutoLathato;
        b.MaxY = Gep.Maxy;
        b.MinGap = Tag.Futo;
    }
    return b;
}

QString NemFerElUzenet()
{
    return QStringLiteral("A kiválasztott kilövés nem fér el, a tag nem módosult!");
}

std::optional<TKilovesTagErtekek> MentesTagba(const TKilovesBemenet& Be, const TKilovesEredmeny& E, bool Futasban,
                                              double NyitoMJobb, double NyitoMBal, int TechKod)
{
    const TKilovesAlternativa& a = Futasban ? E.Futasban : E.Merolegesen;
    if (!a.Befer)
        return std::nullopt;
    TKilovesTagErtekek t;
    t.Palyakoz = Be.Palyakoz;
    if (Be.KifutoLathato)
        t.Nezf = Be.Kifuto;
    t.Palya = a.Palya;
    t.Prody = a.Prod;
    // The turned alternative stores the sizes swapped, so Meretx in the part is again the length
    // along the web.
    t.Meretx = Futasban ? Be.Meretx : Be.MeretY;
    t.Merety = Futasban ? Be.MeretY : Be.Meretx;
    t.Papirx = a.PapirX;
    t.Vagottx = a.PapirX;
    // An unchanged margin is left empty instead of being written, so a part that follows the
    // machine's value (-1) is not pinned to today's number.
    if (Be.MJobb != NyitoMJobb)
        t.Nezj = Be.MJobb;
    if (Be.MBal != NyitoMBal)
        t.Nezb = Be.MBal;
    // This technology's editor reads its lanes from Maxoldal (see TagPalyaSzam), so the count goes
    // there as well as into Palya.
    if (TechKod == 42)
        t.Maxoldal = a.Palya;
    if (Be.Hengeres) {
        if (a.HengerKod > 0)
            t.Henger = a.HengerMeret;
    } else {
        t.Futo = Be.MinGap;
    }
    return t;
}

TTekercsElonezetBemenet KilovesElonezet(const TKilovesBemenet& Be, const TKilovesEredmeny& E, bool Futasban)
{
    const TKilovesAlternativa& a = Futasban ? E.Futasban : E.Merolegesen;
    TTekercsElonezetBemenet b = TekercsElonezetAlap();
    b.PalyaKoz = Be.Palyakoz;
    b.GAP_CimkeKoz = a.Gap;
    b.TekercsH = a.HengerMeret > 0 ? a.HengerMeret : a.Ismetles;
    b.CimkeH = Futasban ? Be.Meretx : Be.MeretY;
    b.CimkeW = Futasban ? Be.MeretY : Be.Meretx;
    b.TekercsW = a.PapirX;
    b.PalyaSzam = a.Palya;
    b.FotoJel_Helye = 0;
    b.BalNemNyomtathatoSzegely = Be.MBal;
    b.JobbNemNyomtathatoSzegely = Be.MJobb;
    b.Cimke_Irany = 0;
    b.Felso_Margo = 0;
    return b;
}

TDigitNyitas DigitKilovesNyitas(const TKilovesTag& Tag, double Papirx, const TKilovesGep& Gep, double X, double Y)
{
    TDigitNyitas n;
    n.Meretx = Y;
    n.MeretY = X;
    // In the digital dialog Futo carries the part's lane gap, and DigitMentesTagba writes it back
    // to Palyakoz.
    n.Futo = Tag.Palyakoz;
    n.MJobb = Sav(Tag.Nezj, Gep.MJobb);
    n.MBal = Sav(Tag.Nezb, Gep.MBal);
    n.MaxPapirX = Gep.Maxx;
    n.PapirX = Papirx != 0 ? Papirx : Gep.Maxx;
    return n;
}

TDigitKilovesEredmeny DigitSzamolas(double PapirX, double MJobb, double MBal, double Futo, double Meretx, double MeretY,
                                    double ElozoMm1, double ElozoMm2)
{
    TDigitKilovesEredmeny e;
    // Must be set before the lambda runs, since both alternatives read it by reference.
    e.Netto = PapirX - (MJobb + MBal);
    auto alt = [&](double w, double elozoMm) {
        TDigitAlternativa a;
        a.Mm = elozoMm;
        // A positive net width is also what makes the percentage below safe to divide. With no
        // lane, Perc stays at its default of 100.
        if (PapirX > 0 && e.Netto > 0)
            a.Prod = PalyaSzam(w, e.Netto, Futo);
        if (a.Prod != 0) {
            // Waste is what the lanes and the gaps between them leave over: a net width of 320
            // with 3 lanes of 100 and gaps of 3 leaves 14, or 4.375 percent.
            a.Mm = e.Netto - (a.Prod * w + (a.Prod - 1) * Futo);
            a.Perc = a.Mm / e.Netto * 100;
        }
        return a;
    };
    e.Futasban = alt(MeretY, ElozoMm1);
    e.Merolegesen = alt(Meretx, ElozoMm2);
    return e;
}

std::optional<TDigitTagErtekek> DigitMentesTagba(const TDigitKilovesEredmeny& E, bool Futasban, double Meretx,
                                                 double MeretY, double MJobb, double MBal, double NyitoMJobb,
                                                 double NyitoMBal, double Futo, double PapirX)
{
    const TDigitAlternativa& a = Futasban ? E.Futasban : E.Merolegesen;
    if (a.Prod <= 0)
        return std::nullopt;
    // The sizes, margins and roll width are passed in separately from E, so they must be the ones
    // E was calculated from.
    TDigitTagErtekek t;
    t.Maxoldal = a.Prod;
    t.Meretx = Futasban ? Meretx : MeretY;
    t.Merety = Futasban ? MeretY : Meretx;
    if (MJobb != NyitoMJobb)
        t.Nezj = MJobb;
    if (MBal != NyitoMBal)
        t.Nezb = MBal;
    t.Palyakoz = Futo;
    t.Papirx = PapirX;
    return t;
}

int TagPalyaSzam(const TFlexoTagAdatok& T)
{
    return T.Szerkeszto42 ? T.Maxoldal : T.Palya;
}

TFlexoSzarmaztatott Szarmaztatott(const TFlexoTagAdatok& T)
{
    TFlexoSzarmaztatott s;
    // Only the machine's margins are rounded to whole numbers; a margin set on the part is used as
    // it is.
    s.Jobbsav = Sav(T.Nezj, Kerek(T.GepMJobb));
    s.Balsav = Sav(T.Nezb, Kerek(T.GepMBal));

    // With cylinders the gap follows from the stored count: 304.8 with 5 labels of 50 gives 10.96.
    // If the count or the circumference is missing, the part's own Futo is used.
    if (T.Szonyeg)
        s.Gap = 0;
    else if (T.TechKod == 40 && T.Prody > 0 && T.Henger > 0)
        s.Gap = FelfeleEzredre((T.Henger - T.Prody * T.L) / T.Prody);
    else
        s.Gap = T.Futo;

    // On a cylinder this ignores the gap and so is an upper limit, 6 for 304.8 and labels of 50,
    // whereas the other technologies count label plus gap against the machine's length. With no
    // usable length it stays 0.
    if (T.Szonyeg)
        s.Futasprod = 1;
    else if (T.L > 0 && T.TechKod == 40)
        s.Futasprod = int(std::min(std::trunc(T.Henger / T.L), double(MaxDarab)));
    else if (T.L > 0 && T.L + T.Futo > 0)
        s.Futasprod = int(std::min(std::trunc(T.GepMaxY / (T.L + T.Futo)), double(MaxDarab)));

    // The lane count the cut width would hold, independent of the count stored in the part, which
    // the roll width below uses.
    if (T.W > 0)
        s.Palyaszam = PalyaSzam(T.W, Kerek(T.Vagottx - s.Jobbsav - s.Balsav - T.Pregkoz), T.Palyakoz);

    const int n = TagPalyaSzam(T);
    if (T.W > 0 && n >= 1) {
        // The tube test comes first and leaves out the side strips. For 3 lanes of 100, gaps of 3
        // and strips of 5 each, the results are 309 for a tube, 316 plus twice the rounded bleed
        // with Kifutos, and 319 otherwise. A bleed of -1 adds nothing.
        if (T.Tomlo == 2)
            s.Tekercsszel = int(FelfeleEgeszre(T.Palyakoz * n + T.W * n));
        else if (T.Kifutos)
            s.Tekercsszel = int(FelfeleEgeszre(T.Palyakoz * (n - 1) + T.W * n + s.Jobbsav + s.Balsav)
                                + (T.Nezf > 0 ? 2 * qint64(Kerek(T.Nezf)) : 0));
        else
            s.Tekercsszel = int(FelfeleEgeszre(T.Palyakoz * n + T.W * n + s.Jobbsav + s.Balsav));
    }

    // Direct quantities lose their fraction, while metres converted through the cylinder are
    // rounded up: 1000 m on 320 mm with 3 lanes of 6 labels gives 3125 * 18 = 56250. An order in
    // metres without a circumference leaves 0, unless printing is continuous.
    if (T.TechKod != 40)
        s.Darab = qint64(T.Pld);
    else if (T.Rendelesme == 1)
        s.Darab = qint64(T.Rendelt);
    else if (T.Rendelesme == 2)
        s.Darab = qint64(T.Db);
    else if (T.Rendelesme == 0 && T.Szonyeg)
        s.Darab = qint64(T.Rendelt);
    else if (T.Rendelesme == 0 && T.Henger > 0)
        // Metres over the circumference in metres times the labels per
        // repeat, taken as metres * 1000 / mm so that 1000 / 0.32 stays 3125.
        s.Darab = FelfeleEgeszre(T.Rendelt * 1000 / T.Henger * double(FelfeleEgeszre(double(T.Palya) * T.Prody)));
    return s;
}

int FotoJelHelye(const QString& Fotojel)
{
    // Matching is exact and case-sensitive, so "JB" or "b" falls through to 0.
    if (Fotojel == QLatin1String("B"))
        return 1;
    if (Fotojel == QLatin1String("J"))
        return 2;
    if (Fotojel == QLatin1String("BJ"))
        return 3;
    if (Fotojel == QLatin1String("K"))
        return 4;
    return 0;
}

int CimkeIrany(const QString& Tekmod)
{
    if (Tekmod == QLatin1String("A1") || Tekmod == QLatin1String("A5"))
        return 2;
    if (Tekmod == QLatin1String("A3") || Tekmod == QLatin1String("A7"))
        return 1;
    if (Tekmod == QLatin1String("A4") || Tekmod == QLatin1String("A8"))
        return 3;
    return 0;
}

TTekercsElonezetBemenet TagElonezet(const TFlexoTagAdatok& T, const TFlexoSzarmaztatott& S, bool GepSzinenkent,
                                    const QString& Fotojel, const QString& Tekmod)
{
    TTekercsElonezetBemenet b = TekercsElonezetAlap();
    if (T.TechKod == 40) {
        b.GAP_CimkeKoz = S.Gap;
        b.TekercsH = T.Henger;
    } else {
        b.GAP_CimkeKoz = T.Futo;
        // Without a cylinder the roll length shown is a number of label pitches: with L = 50, Futo
        // = 3 and a factor of 3 it is 159.
        const double szorzo = T.TechKod == 42 ? (GepSzinenkent ? T.Prody : 3) : (T.TechKod == 46 ? 3 : T.Prody);
        b.TekercsH = (T.L + T.Futo) * szorzo;
    }
    b.TekercsW = T.Vagottx;
    b.CimkeH = T.L;
    b.CimkeW = T.W;
    b.PalyaKoz = T.Palyakoz;
    b.PalyaSzam = TagPalyaSzam(T);
    b.FotoJel_Helye = FotoJelHelye(Fotojel);
    // Szarmaztatott leaves a part's own margin unrounded, so it is rounded here for the preview.
    b.BalNemNyomtathatoSzegely = Kerek(S.Balsav);
    b.JobbNemNyomtathatoSzegely = Kerek(S.Jobbsav);
    b.Cimke_Irany = CimkeIrany(Tekmod);
    b.Felso_Margo = 0;
    return b;
}

double FestekSuly(const QList<TFestekSor>& Festekek, double FestekMod, const QList<TReteg>& Retegek, double Papirsuly,
                  bool Laminalas, double Papirsuly2)
{
    double s = 0;
    // Coverage is a percentage, hence the division by 100: 50 percent of 2 g/m2 with FestekMod 1
    // adds 0.77.
    for (const TFestekSor& f : Festekek)
        s += f.Telitett / 100 * f.Terulet * FestekMod * 0.77;
    for (const TReteg& r : Retegek)
        s += r.Papirsuly + r.Ragasztosuly;
    s += Papirsuly;
    if (Laminalas)
        s += Papirsuly2;
    return s;
}

bool CheckKlise(const TKliseTag& Tag, const TKliseset& Set, QString& Kulonbseg)
{
    Kulonbseg.clear();
    // Values are compared exactly, without tolerance, so both sides must already be rounded alike
    // or a last-digit difference is listed.
    auto sor = [&](const char* cimke, double tag, double set) {
        if (tag != set)
            Kulonbseg += QStringLiteral("\r\n") + QString::fromUtf8(cimke) + QStringLiteral(": ") + FloatToStr(tag)
                         + QStringLiteral(" <> ") + FloatToStr(set);
    };
    sor("Pályaszám", Tag.Palya, Set.Palya);
    sor("Henger méret", Tag.Henger, Set.KliseY);
    sor("Termék x", Tag.Meretx, Set.X);
    sor("Termék y", Tag.Merety, Set.Y);
    sor("Prod. Y", Tag.Prody, Set.Prod);
    sor("Pályaköz", Tag.Palyakoz, Set.Palyakoz);
    return !Kulonbseg.trimmed().isEmpty();
}

QString KliseElteresUzenet(const QString& Kulonbseg)
{
    // Each line from CheckKlise begins with a line break; trimming removes the first one so that
    // the list follows directly on the heading.
    return QStringLiteral("A klisé garnitúra és a tag paraméterei nem egyeznek!\r") + Kulonbseg.trimmed();
}

QString KliseAtvetelKerdes(const QString& Kulonbseg)
{
    return QStringLiteral("A klisé garnitúra és a tag paraméterei nem egyeznek. \r") + Kulonbseg.trimmed()
           + QStringLiteral("\r") + QStringLiteral("Módosítja a tag beállításait?");
}

std::optional<double> KorGap(double Hossz, int Prod, double Y)
{
    // The pitch minus the label: 304.8 / 5 - 50 gives 10.96. The result is negative when the
    // labels are longer than their pitch.
    if (Prod > 0 && Hossz > 0)
        return FelfeleEzredre(Hossz / Prod - Y);
    return std::nullopt;
}

TEllenorSor KalkSor(const TKliseTag& Tag, double Gap)
{
    return {QStringLiteral("kalk"), Tag.Meretx, Tag.Merety, Tag.Palya, Tag.Palyakoz, Gap, QStringLiteral("Kalkuláció")};
}

TEllenorSor KliseSor(const std::optional<TKliseset>& Set)
{
    if (!Set)
        return {QStringLiteral("klise"), 0, 0, 0, 0, 0, QStringLiteral("Klisé - Nincs megadva")};
    // A gap that cannot be computed is shown as 0, the same as a real gap of 0.
    return {QStringLiteral("klise"),
            Set->X,
            Set->Y,
            Set->Palya,
            Set->Palyakoz,
            KorGap(Set->KliseY, Set->Prod, Set->Y).value_or(0),
            QStringLiteral("Klisé - ") + Set->Nev};
}

TEllenorSor SzerszamSor(const TSzerszam& Sz)
{
    return {QStringLiteral("szerszam"),
            Sz.X,
            Sz.Y,
            Sz.Palya,
            Sz.Palyakoz,
            KorGap(Sz.LemezY, Sz.ProdY, Sz.Y).value_or(0),
            QStringLiteral("Szerszám - ") + QString::number(Sz.Kod) + QStringLiteral(". ") + Sz.Nev};
}

TProdGap MinimumGap(double M, double L, double MinGap)
{
    TProdGap r;
    qint64 elso = 0;
    // The count that first reaches the gap is required by the call but not used here.
    const qint64 k = UtolsoDarab(M, L, MinGap, elso);
    if (k < 1)
        return r;
    // The walk keeps the last count, not the first of equal gaps.
    r.Van = true;
    r.Prod = int(k);
    r.Gap = FelfeleEzredre((M - double(k) * L) / double(k));
    return r;
}

bool NincsGapLathato(double M, double L)
{
    if (!(L > 0))
        return false;
    // The tolerance applies to the quotient, not to millimetres: 300 / 50 is whole, while 304.8 /
    // 50 = 6.096 is not.
    const double q = M / L;
    return std::fabs(q - std::nearbyint(q)) <= Tures;
}

TProdGap NincsGap(double M, double L)
{
    TProdGap r;
    if (!(L > 0))
        return r;
    r.Van = true;
    // Adding the tolerance keeps a quotient just under 6 from being cut to 5. The clamp comes
    // before the conversion because casting a double outside the range of int is undefined.
    r.Prod = int(std::clamp(std::trunc(M / L + Tures), double(std::numeric_limits<int>::min()), double(MaxDarab)));
    r.Gap = 0;
    return r;
}

}  // namespace FlexoGeometria
