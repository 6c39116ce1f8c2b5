/*
 * Turns the numeric field codes of a bundle label into printed text and works out bundle counts
 * and piece weights. Ertek picks the value for a code from the data held in FA, often falling back
 * from article to job-bag data. It is not a pure lookup: codes that print free text advance a
 * shared position, so the order of the calls affects the result.
 */
#include "dispatch/labels/kotegcimkeadat.h"

#include "framework/tervixutils.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"

#include <algorithm>
#include <cmath>
#include "platform/core/utf8.h"

namespace KotegCimkeAdat {

namespace {

QString Vagy(const QString& A, const QString& B) { return A.isEmpty() ? B : A; }

// Up to 15 significant digits without trailing zeros, so 210.0 prints as "210" and 0.1 + 0.2 as
// "0.3".
QString Szam(double X) { return QString::number(X, 'g', 15); }

QString Meret(double X, double Y, double Z)
{
    QString s = Szam(X) + L("x") + Szam(Y);
    // A third dimension of 0 is left out: 210, 297 and 0 give "210x297mm".
    if (Z > 0)
        s += L("x") + Szam(Z);
    return s + L("mm");
}

}  // namespace

double DarabSuly(const TAdatok& A)
{
    // The result is in grams per piece, as code 45 divides by 1000 to print kilograms. A given
    // EkaerSuly is used as it is and overrides the calculation.
    if (A.EkaerSuly != 0)
        return A.EkaerSuly;
    if (A.TaskaPld <= 0)
        return 0;
    const double t = A.TdSuly > 0 ? A.TdSuly : A.Suly;
    // Cut, not rounded, to three decimals. 2.5 kg over 1000 pieces is 2.5 g, and the 0.01 keeps a
    // product such as 2499.9999 from being cut to 2499.
    return std::trunc(t * 1000 / A.TaskaPld * 1000 + 0.01) / 1000;
}

QString TErtekek::KovetkezoSor()
{
    if (FA.Szabadszoveg.isEmpty())
        return QString();
    // Once the lines run out the last one repeats: with two lines, the third call returns the
    // second line again.
    const QString s = FA.Szabadszoveg.value(std::min(FPozicio, int(FA.Szabadszoveg.size()) - 1));
    ++FPozicio;
    return s;
}

QString TErtekek::Ertek(int Kod, const QString& DatumFormatum, const QString& FixSzoveg)
{
    const TAdatok& a = FA;
    const QString cikkNev = a.VanCikk ? a.CikkNev : QString();
    switch (Kod) {
    case 1: return a.Megrendelo;
    // The label's own title wins, then the article's name, then the job bag's title. cikkNev is
    // empty without an article, so that step drops out by itself.
    case 2: return Vagy(a.CimkeCim, Vagy(cikkNev, a.TaskaCim));
    case 3:
        if (!a.CimkeCim.isEmpty())
            return a.Taskaszam + L(". ") + a.CimkeCim;
        if (!cikkNev.isEmpty())
            return a.Taskaszam + L(". ") + cikkNev;
        return a.Taskaszam + L(" ") + a.TaskaCim;
    case 4: return Vagy(a.VanCikk ? a.CikkRendszam : QString(), a.TaskaRendszam);
    case 5: return TervixUtils::EzresTagoltEgesz(a.Pld);
    case 6: return TervixUtils::EzresTagoltEgesz(a.Koteg);
    case 7: case 8: case 9: case 10: case 11: return a.Sorszam;
    case 12: return a.Koteg > 0 ? QString::number(static_cast<qint64>(std::ceil(a.Pld / a.Koteg - 1e-9))) : L("-");
    case 13: case 14: return L("000");
    case 15: case 33: return FormatDateTime(DatumFormatum, QDateToDateTime(a.Ma));
    case 16: return a.Taskaszam;
    case 17: return KovetkezoSor();
    // A missing article EAN uses up the next free-text line, as in code 24. Both share the
    // position with code 17, so such a fallback shifts the lines printed by later cells.
    case 19: return a.VanCikk && !a.CikkEan.isEmpty() ? a.CikkEan : KovetkezoSor();
    case 20: return FixSzoveg;
    case 21: case 27: return a.VanCikk ? a.CikkCikkszam : a.TaskaCikkszam;
    case 22: return a.Ceg;
    case 23: return a.CegCim;
    case 24: return a.VanCikk && !a.CikkEan2.isEmpty() ? a.CikkEan2 : KovetkezoSor();
    case 25: case 32: return a.VanCikk ? a.CikkInfo : a.TaskaCikkszam;
    case 26:
        return a.VanCikk ? Meret(a.CikkMeretX, a.CikkMeretY, a.CikkMeretZ) : Meret(a.MeretX, a.MeretY, a.MeretZ);
    case 28: return a.Raklapjel;
    case 29: return a.Megjegyzes;
    case 30: return a.ISBN;
    case 31: return a.Felhasznalo;
    case 34: return QString::number(a.Koteg);
    case 35: return a.Azonosito1;
    case 36: return a.Azonosito2;
    case 37: return a.FSC ? (L("FSC ") + a.FSCTipus).trimmed() : QString();
    case 44: return Vagy(a.VanCikk ? a.CikkMeret : QString(), Szam(a.MeretX) + L(" x ") + Szam(a.MeretY));
    // A piece of 2.5 g in bundles of 400 gives 1 kg. An unknown weight prints nothing instead of a
    // zero.
    case 45: {
        const double w = DarabSuly(a);
        if (w <= 0)
            return QString();
        return FormatFloat(QStringLiteral(",0.00"), w * a.Koteg / 1000) + L(" kg");
    }
    case 56: return a.Grafikaszam;
    default: return QString();
    }
}

TKotegek Kotegek(double Pld, int Koteg)
{
    if (Pld == 0)
        throw Exception(L("Nincs példányszám!"));
    if (Koteg == 0)
        throw Exception(L("Nincs csomagolás!"));
    TKotegek k;
    // Osszes counts full bundles, OsszesCimke also the started one: 1000 copies in bundles of 300
    // give 3 and 4. The small subtraction keeps a quotient a hair above a whole number from adding
    // a label.
    k.Osszes = static_cast<int>(std::trunc(Pld / Koteg));
    k.OsszesCimke = static_cast<int>(std::ceil(Pld / Koteg - 1e-9));
    return k;
}

}  // namespace KotegCimkeAdat
