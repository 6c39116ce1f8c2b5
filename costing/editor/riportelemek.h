#pragma once
// The labels the calculation's printouts are laid out with, and the names
// they look up.

#include "platform/report/qrelemek.h"

#include <QString>

class TDataSet;
class TField;
class TQRLabel;

namespace RiportElemek {

// A fixed text on the band, and a value worked out when the band prints
// (report pixels, points): 1.8 times the size high, at least 17 pixels;
// values bold.
inline constexpr QrElemek::TKoordinatan Felirat{.Legalabb = 17};
inline constexpr QrElemek::TKoordinatan Ertek{.Felkover = true, .Legalabb = 17};
// The label as a framed cell: its frame drawn on the cell's edges by a
// shape of the band, its text Beljebb pixels inside them on the left and the
// right, so no letter stands on a frame line.
TQRLabel* Keretes(TQRLabel* Cimke, double Beljebb = 3);
// The field's date as "yyyy.mm.dd.", empty when it has none.
QString Datum(TField* Mezo);
// Printed values of field Mezo of D: its text and its date as Datum gives it.
QrElemek::TKoordinatan::TSzoveg MezoSzoveg(TDataSet* D, const char* Mezo);
QrElemek::TKoordinatan::TSzoveg MezoDatum(TDataSet* D, const char* Mezo);
// The company of a partner and the name of a user; empty when not found.
QString PartnerCeg(int Kod);
QString FelhasznaloNev(int Kod);

}  // namespace RiportElemek
