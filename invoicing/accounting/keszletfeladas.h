#pragma once
// The stock accounts of stock-voucher lines for the tax-accounting posting:
// the line template (article, category, movement, job bag, partner and the
// stock and counter account of the article's group and movement, with the
// debit and credit amounts) and the per-account summary of a period. Each
// template carries its selection conditions between two marker lines.

#include <QString>

class TDataSet;

namespace KeszletFeladasKozos {

extern const char* const WhereJel;   // "--- WHERE FELTETELEK"
extern const char* const ExtraJel;   // "--- EXTRA FELTETELEK"

// The line template and the summary template of a period (:tol, :ig).
QString TetelesSablon();
QString OsszesitettSablon();

// Sablon with the text between the markers replaced by Feltetel; empty when
// a marker is missing.
QString FeltetelCsere(const QString& Sablon, const QString& Feltetel);

// The debit (oKontir1) and credit (oKontir2) account of an incoming
// invoice's line taken from a stock voucher (adattipus 3, adat the stock
// line's id); both empty otherwise or when the line has no accounts.
void Bejovo_Szamla_Tetel_Kontirozas_Keszlettel(TDataSet* aSzamlaDS, TDataSet* aTetelDS, QString& oKontir2,
                                               QString& oKontir1);
// The line template over the vouchers dated :tol to :ig; empty when a
// marker is missing.
QString Tetel_SQL_NTAX_Vegyes_Feladashoz();

}  // namespace KeszletFeladasKozos
