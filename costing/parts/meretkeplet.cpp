/*
 * Turns the size formulas of a product type into numbers and, for the drawing, into segments.
 * Callers pass a formula through Nagybetus and then to MeretKepletKiertekeles, which checks the
 * characters, splits the text into terms and factors, and adds up the products. GetKiteritettMeret
 * wants just the totals, while KiteritettRajz hands the segments on to TNFKR_Rajzolo. Failures
 * travel as a false result or a cleared Ok flag with the reason in Hiba.
 */
#include "costing/parts/meretkeplet.h"

#include "platform/db/dataset.h"
#include "platform/db/fields.h"

#include <QImage>
#include <QRegularExpression>

#include <cmath>

namespace MeretKeplet {

// Accented letters pass through unchanged, which toUpper would not guarantee.
QString Nagybetus(const QString& Keplet)
{
    QString s = Keplet;
    for (QChar& c : s)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return s;
}

namespace {

// Digits with at most one decimal separator, "," or ".".
bool Szam(const QString& Tenyezo, double& Ertek)
{
    // The lookahead demands a digit before the separator: "12,5" and "12." match, ",5" and "1,2,5"
    // do not.
    static const QRegularExpression minta(QStringLiteral("^(?=[^,.]*[0-9])[0-9]*([,.][0-9]*)?$"));
    if (!minta.match(Tenyezo).hasMatch())
        return false;
    QString t = Tenyezo;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    Ertek = t.toDouble(&ok);  // QString::toDouble reads the C locale
    return ok;
}

}  // namespace

// Only capital X and Y count as sizes, so callers upper-case the formula first. Example: "2*X+A"
// with Jel1 "A", X = 100 and P1 = 15 gives the terms 200 and 15, so Osszeg is 215 and there are
// two segments, the first marked E and X, the second 1.
bool MeretKepletKiertekeles(double& Osszeg, const QString& Keplet, const QString& Jel1, const QString& Jel2, double X,
                            double Y, double P1, double P2, TNFKR_SzegmensTomb& Szegmensek, QString& Hiba)
{
    Osszeg = 0;
    Szegmensek.clear();
    Hiba.clear();
    // Just the first letter of a mark counts. An empty mark becomes a null character, which the
    // tests below skip so that it matches nothing.
    const QChar j1 = Jel1.isEmpty() ? QChar() : Jel1.at(0);
    const QChar j2 = Jel2.isEmpty() ? QChar() : Jel2.at(0);
    // The whole text is checked before anything is evaluated, so "2*Q" is reported as a wrong
    // character and not as a wrong number.
    for (const QChar c : Keplet) {
        const bool jo = c == QLatin1Char(' ') || c == QLatin1Char('*') || c == QLatin1Char('+') || c == QLatin1Char(',')
                        || c == QLatin1Char('.') || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                        || c == QLatin1Char('X') || c == QLatin1Char('Y') || (!j1.isNull() && c == j1)
                        || (!j2.isNull() && c == j2);
        if (!jo) {
            Hiba = QStringLiteral("Érvénytelen karakter: ") + c;
            return false;
        }
    }
    QString tiszta = Keplet;
    // Spaces vanish everywhere, even inside a number: "1 2" is read as 12.
    tiszta.remove(QLatin1Char(' '));
    // A blank formula is a success with total 0 and no segments.
    if (tiszta.isEmpty())
        return true;
    double osszeg = 0;
    TNFKR_SzegmensTomb szegmensek;
    for (const QString& tag : tiszta.split(QLatin1Char('+'))) {
        TNFKR_Szegmens sz;
        double ertek = 0;
        // An empty term, as in "X++Y" or after a trailing "+", yields a segment of size 0. An
        // empty factor, as in "2**X", is an error, because Szam rejects the empty text.
        if (!tag.isEmpty()) {
            const QStringList tenyezok = tag.split(QLatin1Char('*'));
            for (qsizetype i = 0; i < tenyezok.size(); ++i) {
                const QString& t = tenyezok.at(i);
                double v = 0;
                // X and Y are tested before the marks and so win over a mark with the same letter.
                // A letter counts only as a whole factor: "2A" ends up in Szam and fails, "2*A" is
                // right.
                if (t.size() == 1 && t.at(0) == QLatin1Char('X')) {
                    v = X;
                    sz.AddParam(QStringLiteral("X"));
                } else if (t.size() == 1 && t.at(0) == QLatin1Char('Y')) {
                    v = Y;
                    sz.AddParam(QStringLiteral("Y"));
                } else if (t.size() == 1 && ((!j1.isNull() && t.at(0) == j1) || (!j2.isNull() && t.at(0) == j2))) {
                    // Both marks the same letter: parameter 2, both kinds.
                    if (!j1.isNull() && t.at(0) == j1) {
                        v = P1;
                        sz.AddParam(QStringLiteral("1"));
                    }
                    if (!j2.isNull() && t.at(0) == j2) {
                        v = P2;
                        sz.AddParam(QStringLiteral("2"));
                    }
                } else if (Szam(t, v)) {
                    sz.AddParam(QStringLiteral("E"));
                } else {
                    Hiba = t + QStringLiteral(" nem érvényes szám!");
                    return false;
                }
                // The first factor is assigned, since multiplying into the initial 0 would keep
                // the product at 0.
                ertek = i == 0 ? v : ertek * v;
            }
        }
        sz.Meret = ertek;
        szegmensek.append(sz);
        osszeg += ertek;
    }
    // The outputs are written after the last term has succeeded; an earlier return leaves them in
    // the cleared state set at the top.
    Osszeg = osszeg;
    Szegmensek = szegmensek;
    return true;
}

bool MeretKepletErtek(double& Osszeg, const QString& Keplet, const QString& Jel1, const QString& Jel2, double X,
                      double Y, double P1, double P2, QString& Hiba)
{
    TNFKR_SzegmensTomb s;
    return MeretKepletKiertekeles(Osszeg, Keplet, Jel1, Jel2, X, Y, P1, P2, s, Hiba);
}

// Reads the current row without moving the dataset, which must be open and contain the columns
// with the tertip_ prefix.
TTermekTipus TermekTipusSorbol(TDataSet* Sor)
{
    const auto sz = [Sor](const char* m) { return Sor->FieldByName(QLatin1String(m))->AsString(); };
    const auto b = [Sor](const char* m) { return Sor->FieldByName(QLatin1String(m))->AsBoolean(); };
    TTermekTipus t;
    t.Kod = Sor->FieldByName(QStringLiteral("tertip_kod"))->AsInteger();
    t.Param1Nev = sz("tertip_param1nev");
    t.Param2Nev = sz("tertip_param2nev");
    t.Param1Jel = sz("tertip_param1jel");
    t.Param2Jel = sz("tertip_param2jel");
    t.Param1Kell = b("tertip_param1kell");
    t.Param2Kell = b("tertip_param2kell");
    t.XKeplet = sz("tertip_x_keplet");
    t.YKeplet = sz("tertip_y_keplet");
    t.Nyomasirany = Sor->FieldByName(QStringLiteral("tertip_nyomasirany"))->AsInteger();
    return t;
}

TKiteritettMeret GetKiteritettMeret(const TKalkMeretek& M, const TTermekTipus* Tipus)
{
    TKiteritettMeret k;
    // nearbyint rounds halves to the even neighbour in the default mode: 210.5 becomes 210, 211.5
    // becomes 212. The formulas below get the unrounded sizes, and their totals are not rounded
    // either.
    k.X = std::nearbyint(M.Meretx);
    k.Y = std::nearbyint(M.Merety);
    if (!Tipus)
        return k;
    double t = 0;
    if (!MeretKepletErtek(t, Nagybetus(Tipus->XKeplet), Tipus->Param1Jel, Tipus->Param2Jel, M.Meretx, M.Merety,
                          M.Meretz, M.Meretz2, k.Hiba)) {
        k.Ok = false;
        return k;
    }
    k.X = t;
    // If this formula fails, k.X already holds the X total while k.Y is still the rounded finished
    // size.
    if (!MeretKepletErtek(t, Nagybetus(Tipus->YKeplet), Tipus->Param1Jel, Tipus->Param2Jel, M.Meretx, M.Merety,
                          M.Meretz, M.Meretz2, k.Hiba)) {
        k.Ok = false;
        return k;
    }
    k.Y = t;
    return k;
}

TTermekTipusParam SetTermekTipusParam(const TTermekTipus* Tipus)
{
    TTermekTipusParam p;
    // Without a type the defaults stand: both parameters disabled but not cleared, both directions
    // allowed.
    if (!Tipus)
        return p;
    // A needed parameter with no mark is captioned "--:", one that is not needed keeps the default
    // "--".
    auto felirat = [](const QString& jel) { return (jel.isEmpty() ? QStringLiteral("--") : jel) + QLatin1Char(':'); };
    p.P1Engedett = Tipus->Param1Kell;
    p.P1Torles = !Tipus->Param1Kell;
    if (Tipus->Param1Kell)
        p.P1Felirat = felirat(Tipus->Param1Jel);
    p.P2Engedett = Tipus->Param2Kell;
    p.P2Torles = !Tipus->Param2Kell;
    if (Tipus->Param2Kell)
        p.P2Felirat = felirat(Tipus->Param2Jel);
    // 0 allows both directions, 1 just Futasban, 2 just Merolegesen, and another value neither.
    p.Futasban = Tipus->Nyomasirany == 0 || Tipus->Nyomasirany == 1;
    p.Merolegesen = Tipus->Nyomasirany == 0 || Tipus->Nyomasirany == 2;
    return p;
}

bool KiteritettRajz(QImage& Kep, const TTermekTipus& Tipus, const TKalkMeretek& M, double& X, double& Y, QString& Hiba)
{
    X = 0;
    Y = 0;
    TNFKR_Rajzolo r;
    // The segments go straight into the drawer. If the Y formula fails afterwards, X keeps its
    // total and Kep is left untouched.
    if (!MeretKepletKiertekeles(X, Nagybetus(Tipus.XKeplet), Tipus.Param1Jel, Tipus.Param2Jel, M.Meretx, M.Merety,
                                M.Meretz, M.Meretz2, r.SzegmensTombX, Hiba))
        return false;
    if (!MeretKepletKiertekeles(Y, Nagybetus(Tipus.YKeplet), Tipus.Param1Jel, Tipus.Param2Jel, M.Meretx, M.Merety,
                                M.Meretz, M.Meretz2, r.SzegmensTombY, Hiba))
        return false;
    r.RajzVaszon = &Kep;
    r.RajzMod = 0;
    // Mode 0 does not look at this direction flag; Rajzolas reads it in mode 2.
    r.RajzIranyX = false;
    r.VaszonW = Kep.width();
    r.VaszonH = Kep.height();
    r.Szin = 0xF0FBFF;
    r.SzinB1 = 0xF0CAA6;
    r.SzinB2 = 0x80FFFF;
    r.SzinB1B2 = 0x0000FF;
    r.HatterSzin = 0xFFFFFF;
    // Can be false with Hiba empty, for instance when a blank formula left no segments or a total
    // is 0.
    return r.Rajzolas();
}

}  // namespace MeretKeplet
