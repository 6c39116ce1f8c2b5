/*
 * Works out cut sizes from the two sides of a board and keeps no state between calls. Both size
 * functions round the sides and sort them into long L and short S, so the order of the sides
 * matters only for n = 1 with IvIranyban. AranyTrim yields a value fit for the Trim of AranyMeret.
 */
#include "costing/editor/habvagas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace HabVagas {

namespace {

// Whole number, halves to the even neighbour.
double R(double v)
{
    const double f = std::floor(v);
    const double d = v - f;
    if (d > 0.5)
        return f + 1;
    if (d < 0.5)
        return f;
    // Only an exact half gets here: 2.5 has the even floor 2 and gives 2, while 3.5 has floor 3
    // and gives 4.
    return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

}  // namespace

bool MasolasiMeret(double papirx, double papiry, int n, bool IvIranyban, TVagottMeret& Meret)
{
    const double L = std::max(R(papirx), R(papiry));
    const double S = std::min(R(papirx), R(papiry));
    switch (n) {
    case 1:
        Meret = IvIranyban ? TVagottMeret{papirx, papiry} : TVagottMeret{S, L};
        return true;
    case 2: Meret = {R(L / 2), S}; return true;
    // A 1000 x 700 board gives 333 x 700 here and 350 x 500 for n = 4.
    case 3: Meret = {R(L / 3), S}; return true;
    case 4: Meret = {R(S / 2), R(L / 2)}; return true;
    case 6: Meret = {R(S / 3), R(L / 2)}; return true;
    case 8: Meret = {R(L / 4), R(S / 2)}; return true;
    case 9: Meret = {R(S / 3), R(L / 3)}; return true;
    case 12: Meret = {R(S / 3), R(L / 4)}; return true;
    case 16: Meret = {R(S / 4), R(L / 4)}; return true;
    default: return false;
    }
}

bool AranyMeret(double papirx, double papiry, int Faktor, double Trim, TVagottMeret& Meret)
{
    const double L = std::max(R(papirx), R(papiry));
    const double S = std::min(R(papirx), R(papiry));
    // Truncates, then takes off the trim; undivided sides skip it. 1000 x 700 with Trim 5 gives
    // 228 x 495 for factor 6 and 345 x 328 for -6.
    auto t = [Trim](double v) { return std::trunc(v) - Trim; };
    switch (Faktor) {
    case 1: Meret = {S, L}; return true;
    case -2: Meret = {t(L / 2), S}; return true;
    case -3: Meret = {t(L / 3), S}; return true;
    case 4: Meret = {t(S / 2), t(L / 2)}; return true;
    case -6: Meret = {t(S / 2), t(L / 3)}; return true;
    case 6: Meret = {t(S / 3), t(L / 2)}; return true;
    case -8: Meret = {t(L / 4), t(S / 2)}; return true;
    case 9: Meret = {t(S / 3), t(L / 3)}; return true;
    case 12: Meret = {t(S / 3), t(L / 4)}; return true;
    case 16: Meret = {t(S / 4), t(L / 4)}; return true;
    default: return false;
    }
}

double AranyTrim(bool Korulvagassal, int Faktor, double AdmKorulvagas, bool CsakNegyedtol)
{
    // The sign of the factor does not count: with CsakNegyedtol, -3 gets no trim and -6 does.
    if (!Korulvagassal || (CsakNegyedtol && std::abs(Faktor) < 4))
        return 0;
    return AdmKorulvagas;
}

}  // namespace HabVagas
