#pragma once
// Values of an invoice made fit for the reporting document: the unit code
// of an item's unit, item names and free texts without the characters the
// document must not carry, the exchange rate as text.

#include <QString>
#include <QStringList>

namespace Tervix_NAV_2018 {

// The unit code of a unit text ("db" gives PIECE, "óra" HOUR); "OWN" when
// no code fits.
QString NAVMennyisegiEgyseg(const QString& Egyseg);
// Characters 0 to 31 removed, both ends trimmed.
QString NAVTetelNevTisztitas(const QString& Szoveg);
// Only letters of the Hungarian alphabet, digits, " .,!/-()" kept, trimmed.
QString NAVSzovegSzures(const QString& Szoveg, bool& Valtozott);
// The rate with a point and six decimals, whatever the locale.
QString NAVArfolyamSzoveg(double Arfolyam);
// Control characters removed except TAB, LF and CR; Valtozott tells
// whether anything went.
QString SzovegTisztitas(const QString& Szoveg, bool& Valtozott);

// The digits of a tax number: the first 8, the 9th, the 10th and 11th;
// missing digits give shorter or empty parts.
void AdoszamMegbontas(const QString& Adoszam, QString& Torzs, QString& AfaKod, QString& MegyeKod);
// Three groups of eight digits joined by "-"; a 16-digit account gets a
// third group of zeros. Empty for no digits.
QString BankszamlaszamFormazas(const QString& Szamla);
// The memo filtered for the document and cut into lines of 250.
QStringList MegjegyzesSorokra(const QString& Megjegyzes);
// The payment method's code of the document for a payment-mode code;
// codes of 9 and above are OTHER, 0 and below raise.
QString NAVFizetesiMod(int Kod);
// Letters A to Z, a to z and digits of a postal code, in order.
QString IranyitoszamSzures(const QString& Irsz);

}  // namespace Tervix_NAV_2018
