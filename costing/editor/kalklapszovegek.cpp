/*
 * Turns costing figures and part rows into the strings and weights the sheets print. Most
 * functions work on plain values, keep no state and can be called in any order; TagSor instead
 * reads the current row of the dataset it is given. The divisors that the functions check end in a
 * dash, an empty text, a zero or nullopt, while TagSor throws on a zero page count. Rounding
 * differs by figure, so the helpers are not interchangeable.
 */
#include "kalklapszovegek.h"

#include "costing/engine/techobjektum.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixutils.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"

#include <cmath>
#include "platform/core/utf8.h"

using TervixCommonTools::CrossTrans;
using TervixUtils::BiztonsagosTrunc;
using TervixUtils::EzresTagoltEgesz;
using TervixUtils::SzamFormazas;

namespace KalkLapSzoveg {

namespace {

// The integer part grouped by thousands.
QString Egesz(double X) { return EzresTagoltEgesz(std::trunc(X)); }

TField* Mezo(TDataSet* d, const char* Nev) { return d->FieldByName(L(Nev)); }
double F(TDataSet* d, const char* Nev) { return Mezo(d, Nev)->AsFloat(); }
int I(TDataSet* d, const char* Nev) { return Mezo(d, Nev)->AsInteger(); }
QString S(TDataSet* d, const char* Nev) { return Mezo(d, Nev)->AsString(); }

// Divides without a check, so the caller must rule out a zero whole; Eselek does so by calling it
// only for a gross weight of at least 1. 45 of 60 gives 75 with one decimal.
QString Kerekit1(double Resz, double Egesz) { return SzamFormazas(1, Resz / Egesz * 100); }

}  // namespace

QString KtgNev(const QString& Nev, double PerDb)
{
    return PerDb > 1 ? Nev + L(" (") + FloatToStr(PerDb) + L(")") : Nev;
}

QString PerDbMennyiseg(double Mennyiseg, double PerDb)
{
    // Written as a negation so that a NaN count also gives the empty suffix. A quantity of 2500
    // with PerDb 4 gives " (625)".
    if (!(PerDb > 1))
        return QString();
    return L(" (") + FormatFloat(L("# ### ##0.##"), Mennyiseg / PerDb).trimmed() + L(")");
}

QString DbAr(double Total, double Pld)
{
    return Pld < 1 ? L("-") : SzamFormazas(2, Total / Pld);
}

QString Lablec(int Oldal, const QString& Taskaszam, int Ajanlat, int Verzio)
{
    QString s = QString::number(Oldal) + L(". ") + CrossTrans(L("oldal"));
    // The job bag wins when both a bag and a quote are given; the version is printed only together
    // with a quote number.
    if (!Taskaszam.isEmpty())
        s += L(" (") + Taskaszam + L(")");
    else if (Ajanlat > 0)
        s += L(" (") + QString::number(Ajanlat) + L("/") + QString::number(Verzio) + L(")");
    return s;
}

QString Eur(double Ertek, double Arfolyam, int Tizedes)
{
    if (!(Arfolyam > 0))
        return L("---");
    // The quotient is scaled up, made whole and scaled back: 1000 at a rate of 350 with two
    // decimals reaches BiztonsagosTrunc as about 285.71, and its whole result is divided by 100
    // again.
    const double szorzo = std::pow(10.0, Tizedes);
    return SzamFormazas(Tizedes, double(BiztonsagosTrunc(Ertek / Arfolyam * szorzo)) / szorzo);
}

QString FtKg(double Total, double Suly) { return Suly == 0 ? L("-") : SzamFormazas(2, Total / Suly); }

QString Margo(const QString& Szoveg, double Ertek, bool SajatMargo, double PartnerErtek)
{
    // The comparison is exact, so even a tiny difference adds the star. PartnerErtek is ignored
    // when SajatMargo is false.
    return SajatMargo && Ertek != PartnerErtek ? Szoveg + L("*") : Szoveg;
}

QString Penznem(const QString& Felirat, const QString& Dev)
{
    if (Dev.isEmpty() || Dev == L("Ft"))
        return Felirat;
    QString s = Felirat;
    // The replacement is case-sensitive and also hits "Ft" inside a longer word.
    return s.replace(L("Ft"), Dev);
}

QString AnyagSor(const TTervixTechAnyagRec& A, bool Kg, bool Meterben, const QString& Papirnev)
{
    const QString egyseg = Meterben ? L("m") : CrossTrans(L("ív"));
    // The total comes from the record and is not summed here. Egesz cuts each figure separately,
    // so 10.6, 5.6 and 0 would print as 10, 5 and 0 beside a total of 16.
    QString s = Egesz(A.NyomottNetto) + L(" ") + CrossTrans(L("nettó")) + L(" ") + A.Me;
    s += Kg ? L(" (") + Egesz(A.NyomottNettokg) + L(" kg) + ") : L(" + ");
    s += Egesz(A.Gepteremzu) + L(" ") + CrossTrans(L("gépt.hoz."));
    s += Kg ? L(" (") + Egesz(A.Gepteremzukg) + L(" kg)+") : L(" + ");
    s += Egesz(A.Kotzu) + L(" ") + CrossTrans(A.KotzuNev);
    s += Kg ? L(" (") + Egesz(A.Kotzukg) + L(" kg)=") : L("  = ");
    s += Egesz(A.NyomottBrutto) + L(" ") + egyseg;
    if (Kg)
        s += L(" (") + Egesz(A.NyomottBruttokg) + L(" kg)");
    return (s + L(" (") + A.NyomottMeret + L(") ") + Papirnev + L(" ") + A.SulyAdat).trimmed();
}

QString TagSor(TDataSet* Tag, const QString& TipusSzoveg)
{
    const int tk = I(Tag, "techkod");
    QString s = TipusSzoveg + L(": ");
    // An empty type text leaves a lone colon, which is dropped so that the line starts with the
    // part's own data.
    if (s.trimmed() == L(":"))
        s.clear();
    // Replaces the type text instead of extending it, so it must come before anything else is
    // appended.
    if (TervixCommonTools::IsNyomda488() && I(Tag, "tag_parent") > 0)
        s = L(">>>>");
    // Without a technology object the line simply goes on without extent and colours.
    if (TTervixAltalanosTech* t = TechObjektum::TechObjektumGyar(Tag)) {
        const TTervixTechNyomasRec p = t->Param();
        s = (s + p.Terjedelem + L(" ") + p.Szin).trimmed();
    }
    if (tk == 104)
        s += L(" ") + S(Tag, "rendelt") + L(" m x") + S(Tag, "merety") + L(" mm");
    if (tk == 10 && F(Tag, "palya") > 1)
        s += L(" ") + S(Tag, "palya") + L(" ") + CrossTrans(L("pálya"));
    if (tk == 1 || tk == 15 || tk == 28) {
        s += L(" ") + CrossTrans(KilovesNev(I(Tag, "kiloves")));
        if (Mezo(Tag, "sw")->AsBoolean())
            s += L(" ") + TervixCommonTools::Nyomda.SWcimke;
    }
    if (tk == 14) {
        s += L(" ") + S(Tag, "ivpalya") + L("  prod/ív, ") + S(Tag, "hajtascoll") + L(" \"");
    } else if (tk == 42) {
        s += L(" ") + S(Tag, "maxoldal") + L("  pálya");
    } else {
        const double oldal = F(Tag, "oldal");
        // Checked before the division below. Codes 14 and 42 took their own branches, so a zero
        // page count does not stop them.
        if (oldal == 0)
            throw Exception(CrossTrans(L("A tag oldalszáma 0.")));
        // The products per sheet are rounded up: maxoldal 32 with oldal 12 gives 2.67, printed as
        // 3.
        s += L(" ") + QString::number(TervixCommonTools::IvSzam(Tag)) + L(" f./ ")
             + QString::number(TervixUtils::FelfeleKerekit(F(Tag, "maxoldal") / oldal)) + L(" ")
             + CrossTrans(L("prod.")) + L(" ");
    }
    if (tk == 10)
        s += L("(Ny: ") + S(Tag, "tnyomasmod") + L(" F: ") + S(Tag, "tfestekmod") + L(" H: ") + S(Tag, "thozmod")
             + L(")");
    // FindField returns null for a missing column, so cszin and felulet are optional in the row,
    // unlike the fields read through Mezo.
    if (TField* c = Tag->FindField(L("cszin")); c && !c->AsString().isEmpty())
        s = s.trimmed() + L(" - ") + c->AsString();
    if (TField* f = Tag->FindField(L("felulet")); f && !f->AsString().isEmpty())
        s = s.trimmed() + L(" - ") + f->AsString();
    return s;
}

TEselek Eselek(const TEselekBe& b)
{
    TEselek e;
    // With fewer than one cut the weights stay 0, which also leads to the dashes below.
    if (b.Vagas >= 1) {
        const double a = b.Papirx / 1000 * (b.Papiry / 1000);
        const double g = b.Papirsuly / 1000;
        const double prod = double(qint64(b.Niv) * qint64(b.Maxoldal));
        // Sizes go from mm to m and grammage from g to kg. Niv 1000, Maxoldal 16, a 200 x 300 page
        // and 100 g give 16000 / 2 * 0.06 * 0.1 = 48 kg. On 700 x 1000 sheets with Vagas 1, Biv
        // 1100 and allowances of 100, the gross is 77, the allowance 7 and the waste 70 - 48 = 22.
        const double netto = prod / 2 * (b.Meretx / 1000) * (b.Merety / 1000) * g;
        e.Netto = BiztonsagosTrunc(netto);
        e.Brutto = BiztonsagosTrunc(b.Biv / b.Vagas * a * g);
        e.Hozzalek = BiztonsagosTrunc((b.NHozalek + b.KHozalek) / b.Vagas * a * g);
        // Subtracts the net weight before it was made whole, so the printed whole weights need not
        // add up to the gross.
        e.Eselek = BiztonsagosTrunc(b.Niv / b.Vagas * a * g - netto);
    }
    // Catches both the skipped calculation and a gross weight under 1 kg, and keeps Kerekit1 from
    // dividing by zero.
    if (e.Brutto < 1) {
        e.NettoSzazalek = e.HozzalekSzazalek = e.EselekSzazalek = L("-");
    } else {
        e.NettoSzazalek = Kerekit1(double(e.Netto), double(e.Brutto));
        e.HozzalekSzazalek = Kerekit1(double(e.Hozzalek), double(e.Brutto));
        e.EselekSzazalek = Kerekit1(double(e.Eselek), double(e.Brutto));
    }
    return e;
}

qint64 AnyagPapirKg(double Nyersiv, double Papirx, double Papiry, double Papirsuly, double MeretValto)
{
    if (!(MeretValto > 0))
        return 0;
    // Sheets and sizes are made whole before multiplying; in the default rounding mode halves go
    // to the even number, so 250.5 sheets count as 250. 1000 sheets of 700 x 1000 with MeretValto
    // 1000 and 100 g weigh 70 kg.
    const double kg = std::nearbyint(Nyersiv) * (std::nearbyint(Papirx) / MeretValto)
                      * (std::nearbyint(Papiry) / MeretValto) * Papirsuly / 1000;
    return TervixUtils::FelfeleKerekit(kg, 1e-9);
}

bool MinimumAlatt(int Techkod, double Nyersiv, double PapirKg, double Minimum)
{
    // Both comparisons are strict: an amount equal to the minimum is not under it.
    switch (Techkod) {
    case 1: case 15: case 20: case 23: case 30: return Nyersiv < Minimum;
    default: return PapirKg < Minimum;
    }
}

TDbk Dbk(const TDbkBe& b)
{
    TDbk d;
    // EgyebAr2 leaves the sales figure first, so it affects both D1 and the base of the
    // percentages.
    const double s = b.Total - b.EgyebAr2;
    d.S = s / 1000;
    d.Anyag = b.Anyag / 1000;
    d.D1 = (s - b.Anyag - b.Alvall) / 1000;
    // The three cost levels differ only in the share of printing and preparation they take. With
    // Nyomas 200000, Elokeszit 100000 and Koteszet 50000, K1 is 120 + 57 + 50 = 227, K2 is 245 and
    // K3 is 350.
    d.K1 = (b.Nyomas * 0.6 + b.Elokeszit * 0.57 + b.Koteszet) / 1000;
    d.K2 = (b.Nyomas * 0.66 + b.Elokeszit * 0.63 + b.Koteszet) / 1000;
    d.K3 = (b.Nyomas + b.Elokeszit + b.Koteszet) / 1000;
    const auto t = [](double x) { return FormatFloat(L("# ##0.00"), x).trimmed(); };
    // The lists are positional, so reordering them would put figures under the wrong captions; K3
    // stands between the two margins D1 - K2 and D1 - K1.
    d.Szovegek = {t(d.S), t(d.Anyag), t(d.D1), t(d.K1), t(d.K2), t(d.D1 - d.K1), t(d.K3), t(d.D1 - d.K2),
                  t(d.D1 - d.K3)};
    // A zero value or zero sales prints a bare "0" without the percent sign, which also avoids
    // dividing by zero.
    const auto p = [&](double x) { return x == 0 || d.S == 0 ? L("0") : t(x / d.S * 100) + L(" %"); };
    d.Szazalekok = {p(d.D1), p(d.D1 - d.K1), p(d.D1 - d.K2), p(d.D1 - d.K3)};
    return d;
}

std::optional<double> TolvenkPapirKg(double Biv, double Vagas, double Papirx, double Papiry, double Papirsuly)
{
    // nullopt keeps an unknown weight apart from a real 0 kg.
    if (Vagas == 0)
        return std::nullopt;
    return Biv / Vagas * (Papirx / 1000) * (Papiry / 1000) * (Papirsuly / 1000);
}

QString KilovesNev(int Kiloves)
{
    // Returns the untranslated word; TagSor passes it through CrossTrans.
    switch (Kiloves) {
    case 1: return L("beforgatás");
    case 2: return L("buktatás");
    default: return QString();
    }
}

QString RendeltMennyiseg(double Rendelt, int Rendelesme)
{
    const char* egysegek[] = {" m", " pld", " kg"};
    // The range check guards the array index, so an unknown unit code prints the bare number.
    return EzresTagoltEgesz(Rendelt) + (Rendelesme >= 0 && Rendelesme <= 2 ? L(egysegek[Rendelesme]) : QString());
}

}  // namespace KalkLapSzoveg
