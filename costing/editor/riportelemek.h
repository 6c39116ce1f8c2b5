#pragma once
// The labels the calculation's printouts are laid out with, and the names
// they look up.

#include <QString>

#include <functional>

class TQRBand;
class TQRLabel;

namespace RiportElemek {

// A fixed text on the band (report pixels, points).
TQRLabel* Felirat(TQRBand* Band, double X, double Y, double W, const QString& Szoveg, double Meret = 9,
                  bool Felkover = false);
// A value worked out when the band prints.
TQRLabel* Ertek(TQRBand* Band, double X, double Y, double W, std::function<QString()> Szoveg, double Meret = 9,
                bool Felkover = true);
// The label as a framed cell: its frame drawn on the cell's edges by a
// shape of the band, its text Beljebb pixels inside them on the left and the
// right, so no letter stands on a frame line.
TQRLabel* Keretes(TQRLabel* Cimke, double Beljebb = 3);
// The company of a partner and the name of a user; empty when not found.
QString PartnerCeg(int Kod);
QString FelhasznaloNev(int Kod);

}  // namespace RiportElemek
