/*
 * Works out sizes, prices and volumes from plain numbers, with no database or form behind it. A
 * case with no answer comes back as an empty optional, or as the caller's own volume in the two
 * weight tables.
 */
#include "editions/tolvenk/tolvenkpapir.h"

#include "framework/tervixutils.h"

#include <algorithm>
#include <cmath>

namespace TolvenkPapir {

std::optional<TVagott> VagottMeret(double X, double Y, int Vagas)
{
    // Both sides are rounded to whole numbers and sorted first, so X and Y may come in either
    // order. The divisions below then drop fractions: 1000 x 700 cut in 3 gives 700 x 331, from
    // 333 - 2.
    const int hosszu = int(std::nearbyint(std::max(X, Y)));
    const int rovid = int(std::nearbyint(std::min(X, Y)));
    const int n = std::abs(Vagas);
    switch (Vagas) {
    case 1: return TVagott{n, hosszu, rovid};
    case 2: return TVagott{n, rovid, hosszu / 2 - 1};
    case 3: return TVagott{n, rovid, hosszu / 3 - 2};
    case 4: return TVagott{n, hosszu / 2 - 2, rovid / 2 - 2};
    // The sign picks the layout: 6 splits the short side in three and the long side in two, -6 the
    // reverse. For 1000 x 700 that is 231 x 498 and 331 x 348.
    case 6: return TVagott{n, rovid / 3 - 2, hosszu / 2 - 2};
    case -6: return TVagott{n, hosszu / 3 - 2, rovid / 2 - 2};
    case 8: return TVagott{n, rovid / 2 - 2, hosszu / 4 - 2};
    case 9: return TVagott{n, rovid / 3 - 2, hosszu / 3 - 2};
    case 10: return TVagott{n, rovid / 2 - 2, hosszu / 5 - 2};
    case 12: return TVagott{n, rovid / 3 - 2, hosszu / 4 - 2};
    case -12: return TVagott{n, rovid / 4 - 2, hosszu / 3 - 2};
    default: return std::nullopt;
    }
}

QString NemKezelhetoVagas()
{
    return QString::fromUtf8("Nem kezelhető vágásszám, a papír méretet manuálisan kell megadni!");
}

std::vector<TVagott> VagasLista(double X, double Y)
{
    std::vector<TVagott> r;
    // The dereference needs every count listed here to have a case in VagottMeret.
    for (int v : {1, 2, 3, 4, 6, -6, 8, 9, 10, 12, -12})
        r.push_back(*VagottMeret(X, Y, v));
    return r;
}

int AlapVagasSor()
{
    // Must follow any reordering of VagasLista.
    return 1;
}

std::optional<double> KgAr(double IvAr, double X, double Y, double Suly)
{
    // Sides in mm, weight in g/m2: 1000 x 700 at 100 g is 0.07 kg, so a sheet at 21 Ft costs 300
    // Ft/kg.
    const double kg = X / 1000 * Y / 1000 * Suly / 1000;
    if (kg == 0)
        return std::nullopt;
    return std::nearbyint(IvAr / kg);
}

double IvAr(double KgAr, double Suly, double X, double Y)
{
    return std::nearbyint(KgAr * Suly / 1000 * X / 1000 * Y / 1000 * 100) / 100;
}

double FenyesVolumen(double Suly, double Vol)
{
    // Rounded first, so 89.6 counts as 90. Weights between the bands, such as 110, keep Vol.
    const qint64 g = qint64(std::nearbyint(Suly));
    if (g >= 90 && g <= 100)
        return 0.79;
    if (g >= 115 && g <= 200)
        return 0.77;
    if (g >= 250 && g <= 300)
        return 0.8;
    if (g == 350)
        return 0.85;
    return Vol;
}

double MattVolumen(double Suly, double Vol)
{
    const qint64 g = qint64(std::nearbyint(Suly));
    if (g >= 90 && g <= 100)
        return 0.87;
    if (g == 115)
        return 0.82;
    if (g >= 130 && g <= 170)
        return 0.85;
    switch (g) {
    case 200: return 0.82;
    case 250: return 0.9;
    case 300: return 0.91;
    case 350: return 0.92;
    default: return Vol;
    }
}

std::optional<double> Volumen(double Vastagsag, double Suly)
{
    if (Suly == 0)
        return std::nullopt;
    // 100 micron at 90 g gives 1.111, cut to 1.11.
    return double(TervixUtils::BiztonsagosTrunc(Vastagsag / Suly * 100)) / 100;
}

QString HozottNev(const QString& Irany, const QString& Nev)
{
    return QStringLiteral("Hozott [") + Irany.left(1) + QStringLiteral("] ") + Nev.trimmed();
}

}  // namespace TolvenkPapir
