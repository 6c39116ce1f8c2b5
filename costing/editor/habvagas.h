#pragma once
// The cut sizes of a foam board: the size the picker derives on copying a
// board (by the part's cut count) and the size of the ratio buttons
// ("1:1" ... "1:16", trimmed).

namespace HabVagas {

struct TVagottMeret {
    double x = 0;
    double y = 0;
};

// The cut size for n pieces from the board papirx x papiry (sides rounded,
// halves to even; cuts rounded likewise). IvIranyban keeps the board's
// sides as given for n = 1. False for a count outside 1, 2, 3, 4, 6, 8, 9,
// 12, 16 (the cut size stays).
bool MasolasiMeret(double papirx, double papiry, int n, bool IvIranyban, TVagottMeret& Meret);

// The cut size of a ratio button (signed factor 1, -2, -3, 4, 6, -6, -8, 9,
// 12, 16): whole-mm parts of the sides less the trim; 1 is the board
// untrimmed. False for another factor.
bool AranyMeret(double papirx, double papiry, int Faktor, double Trim, TVagottMeret& Meret);

// The trim of a ratio button: the administration's trim when "Körülvágással"
// is ticked, none for fewer than four pieces at the installations that say so.
double AranyTrim(bool Korulvagassal, int Faktor, double AdmKorulvagas, bool CsakNegyedtol);

}  // namespace HabVagas
