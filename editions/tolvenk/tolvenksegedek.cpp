/*
 * Computes the figures and texts of the quote dialogs as free functions over plain values, with no
 * dataset, widget or state kept between calls. Callers fill the small structs or pass numbers and
 * get back a result struct, a text or a list of warnings. Zero quantities and cut counts are
 * caught before they could become divisors.
 */
#include "editions/tolvenk/tolvenksegedek.h"

#include "platform/core/sysutils.h"

#include <algorithm>
#include <cmath>

namespace TolvenkSegedek {

namespace {

// Up to the next whole number, after the last bits of a binary quotient
// (90 000 x 10 / 90 is 10 000, not 10 001).
double Felfele(double X)
{
    // Rounding to six decimals first drops the binary noise: 10000.0000000001 becomes 10000 and
    // stays there, while 10000.2 still goes up to 10001.
    return std::ceil(std::round(X * 1e6) / 1e6);
}

double PerPeldany(double Osszeg, double Pld)
{
    return Pld > 0 ? std::nearbyint(Osszeg / Pld * 100) / 100 : 0;
}

}  // namespace

TJutalekok JutalekSzamitas(double Sajat, double Jut1, double Jut2, double Jut3, double Jut4, double Pld,
                           double MaxJutalek)
{
    const double p = Jut1 + Jut3;
    const double b = Jut2 + Sajat + Jut4;
    // The percentages are meant of the price that already contains them, hence p / (100 - p). With
    // Sajat 90 000, Jut1 6 and Jut3 4 the two share 10 000, split into 6 000 and 4 000, which is
    // 10% of the offered 100 000.
    const double d = p != 0 ? Felfele(b * p / (100 - p) * Jut1 / p) : 0;
    const double g = p != 0 ? Felfele(b * p / (100 - p) * Jut3 / p) : 0;
    double c = Jut2 + d + g + Jut4;
    // The limit lowers just the offered price; the rows of d and g keep their full amounts.
    if (MaxJutalek > 0 && c > MaxJutalek)
        c = MaxJutalek;
    TJutalekok j;
    auto sor = [&](double Osszeg) { return TJutalekSor{Osszeg, PerPeldany(Osszeg, Pld)}; };
    j.Sajat = sor(Sajat);
    j.CegesFix = sor(d);
    j.CegesValtozo = sor(Jut2);
    j.MaganFix = sor(g);
    j.MaganValtozo = sor(Jut4);
    j.Kiajanlott = sor(c + Sajat);
    return j;
}

TMasSuly MasPapirsulyAr(const TMasSulyTag& Tag, double G, double Afedezet, double Pld)
{
    TMasSuly m;
    if (Tag.Vagas == 0)
        return m;
    // Raw sheets times area in m² times the weight change in kg gives the kilos. Biv 1000, Vagas
    // 2, 700 x 1000 mm, 100 to 120 g: 350 m², 7 kg; at 400 per kg and 25% margin 3 500. A lighter
    // G gives a negative difference.
    m.Kulonbseg = Tag.Biv / Tag.Vagas * Tag.PapirX / 1000 * Tag.PapirY / 1000 * (G - Tag.Papirsuly) / 1000 *
                  Tag.Papirar * (Afedezet + 100) / 100;
    if (Pld > 0) {
        // x counts tenths; the 0.01 away from zero keeps 34.9999 from being cut to 34. 3 500 over
        // 1 000 copies gives 35, so 3.5 a copy.
        const double x = m.Kulonbseg / Pld * 10;
        m.Peldany = std::trunc(x >= 0 ? x + 0.01 : x - 0.01) / 10;
        m.VanPeldany = true;
    }
    return m;
}

QString MasSulyMondat(const QString& Tipus, const QString& Papirnev, const QString& Suly, const QString& G,
                      const QString& PeldanyText)
{
    QString s = (Tipus + QString::fromUtf8(": Alapár ") + Papirnev + QLatin1Char(' ') + Suly +
                 QString::fromUtf8(" grammra számolva, ") + G + QStringLiteral(" grammra "))
                    .trimmed();
    if (!PeldanyText.contains(QLatin1Char('-')))
        s += QLatin1Char('+');
    return s;
}

double GerincVastagsag(const TGerincSor& Sor)
{
    // Two pages make a leaf: one copy of 200 pages at 80 g and volume 1.25 gives 100 x 80 x
    // 0.00125 = 10 mm.
    if (Sor.Volumen > 0)
        return Sor.Db * (Sor.Oldal / 2.0) * Sor.Papirsuly * (Sor.Volumen / 1000);
    return Sor.Volumen;
}

double GerincOsszeg(const QList<TGerincSor>& Sorok)
{
    double s = 0;
    for (const TGerincSor& r : Sorok)
        s += GerincVastagsag(r);
    return s;
}

TGerincSor RagasztottKotesSor()
{
    return TGerincSor{QString::fromUtf8("Ragasztőkötés"), 2, 1, -1, 1};
}

bool IvMeret(int Vagas, double PapirX, double PapirY, double& VagottX, double& VagottY)
{
    const double a = std::nearbyint(PapirX), b = std::nearbyint(PapirY);
    const double l = std::max(a, b), s = std::min(a, b);
    // A piece is cut to whole mm and loses 2 mm more. Count 4 of a 1000 x 700 sheet gives 498 x
    // 348; 6 and -6 cut the same count in two directions, 231 x 498 and 331 x 348.
    auto t = [](double Oldal, int Oszto) { return std::trunc(Oldal / Oszto) - 2; };
    double x = 0, y = 0;
    switch (Vagas) {
    case 1: x = l; y = s; break;
    case 2: x = s; y = std::trunc(l / 2) - 1; break;
    case 3: x = s; y = t(l, 3); break;
    case 4: x = t(l, 2); y = t(s, 2); break;
    case 6: x = t(s, 3); y = t(l, 2); break;
    case -6: x = t(l, 3); y = t(s, 2); break;
    case 8: x = t(s, 2); y = t(l, 4); break;
    case 9: x = t(s, 3); y = t(l, 3); break;
    case 10: x = t(s, 2); y = t(l, 5); break;
    case 12: x = t(s, 3); y = t(l, 4); break;
    case -12: x = t(s, 4); y = t(l, 3); break;
    default: return false;
    }
    VagottX = x;
    VagottY = y;
    return true;
}

QString IsmeretlenVagasszam()
{
    return QString::fromUtf8("Nem kezelhető vágásszám, a papír méretet manuálisan kell megadni!");
}

int BontasMaradek(int Maxoldal, int Oldal, bool Dupla)
{
    if (Maxoldal == 0)
        return 0;
    // 40 pages at 16 a sheet leave 8; with Dupla the unit is 8 and nothing is left. 12 pages of 16
    // return 4, while 8 or the full 16 return 0.
    const int g = Dupla ? (Maxoldal + 1) / 2 : Maxoldal;
    if (Maxoldal < Oldal)
        return g != 0 ? Oldal % g : 0;
    if (Oldal != Maxoldal && double(Oldal) / Maxoldal > 0.5)
        return int(std::nearbyint(Oldal - Maxoldal * 0.5));
    return 0;
}

QStringList TagEllenorzes(const TTagMeretek& T, const TGepMeretek& G)
{
    QStringList w;
    auto sz = [](double X) { return FloatToStr(X); };
    const QString x = QString::fromUtf8("×");
    // Maxoldal counts both sides of the sheet, so half the pages' area lies on one side: 16 pages
    // of 210 x 297 cover 498 960 mm².
    const double oldalak = T.Maxoldal * T.MeretX * T.MeretY / 2;
    const double ivTerulet = T.VagottX * T.VagottY;
    if (std::trunc(oldalak) > ivTerulet)
        w << QString::fromUtf8("A kirakott oldalak területe nagyobb, mint a nyomott ív területe!");
    const double nagyobb = std::max(T.VagottX, T.VagottY), kisebb = std::min(T.VagottX, T.VagottY);
    if (T.MeretX > nagyobb || T.MeretY > nagyobb)
        w << QString::fromUtf8("A termék nagyobb, mint az ív!");
    if (ivTerulet * T.Vagas > T.PapirX * T.PapirY)
        w << sz(T.PapirX) + x + sz(T.PapirY) + QString::fromUtf8(" ívet nem lehet ") + sz(T.Vagas) +
                 QStringLiteral(" db, ") + sz(T.VagottX) + x + sz(T.VagottY) + QString::fromUtf8(" ívre vágni!");
    if (T.Sf && T.Nonsf)
        w << QString::fromUtf8("Az alapanyag nem használható saját formánál!");
    // Long side is compared with long and short with short, so the orientation does not matter; a
    // limit of 0 switches the check off.
    if (G.MaxX > 0 && G.MaxY > 0 &&
        !(std::max(G.MaxX, G.MaxY) >= nagyobb && std::min(G.MaxX, G.MaxY) >= kisebb))
        w << sz(T.VagottX) + x + sz(T.VagottY) + QString::fromUtf8(" ív túl nagy az adott géphez! (Max.: ") +
                 sz(G.MaxX) + x + sz(G.MaxY) + QStringLiteral(" mm)");
    if (G.MinX > 0 && G.MinY > 0 &&
        !(std::max(G.MinX, G.MinY) <= nagyobb && std::min(G.MinX, G.MinY) <= kisebb))
        w << sz(T.VagottX) + x + sz(T.VagottY) + QString::fromUtf8(" ív túl kicsi az adott géphez! (Min.: ") +
                 sz(G.MinX) + x + sz(G.MinY) + QStringLiteral(" mm)");
    const double vagott = T.Vagas * ivTerulet;
    if (vagott > 0 && T.PapirX * T.PapirY / vagott > 1.41)
        w << QString::fromUtf8("A nyersívméret és a nyomott ívek mérete között több, mint 40% különbség van."
                               "Esetleg próbáljon meg más papírméretet!");
    if (ivTerulet > 0) {
        const double u = oldalak / ivTerulet;
        if (u < 0.6)
            w << QString::fromUtf8("40%-nál nagyobb (") + QString::number(qint64(std::trunc(100 - u * 100))) +
                     QString::fromUtf8("%) eselék. Esetleg próbáljon meg más papírméretet vagy kilövést!");
    }
    return w;
}

}  // namespace TolvenkSegedek
