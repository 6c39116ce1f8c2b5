#pragma once
// Splitting a street line into the name of the public place, its kind and
// the house number by the list of Hungarian public-place words ("Fő utca
// 12." gives "Fő", "utca", "12."). The longest word wins; among words of one
// length the rightmost, then the earlier in the list.

#include <QString>

namespace cimbontas {

struct TCim {
    QString IranyitoSzam, Telepules, Kerulet;
    QString Kozterulet_Nev, Kozterulet_Jellege, HazSzam;
    QString Epulet, Lepcsohaz, Szint, Ajto;
};

// Splits Kozterulet_Nev in place; runs only for a 4-character postal code
// (a Budapest code also gives the district). Without a match the record
// stays as it was.
void Utca_Bontogatas(TCim& Cim);

}  // namespace cimbontas
