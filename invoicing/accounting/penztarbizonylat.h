#pragma once
// The cash-desk voucher of a forint invoice paid in cash: a receipt (or a
// payment voucher) for the invoice's gross amount after the forint's cash
// rounding to 5, written with its number in one transaction.

#include "platform/core/datetime.h"
#include "platform/core/fmtbcd.h"

#include <QString>

#include <functional>

class TPgTransaction;

namespace SzTaska {

// The amount in whole forints: x + 0.01 (x − 0.01 below zero) rounded to
// the nearest.
qint64 PenztarEgeszre(const TBcd& Osszeg);
// The cash rounding's adjustment of a whole amount: −1, −2, +2, +1 for a
// remainder of 1 to 4 of its absolute value mod 5, negated below zero.
qint64 KeszpenzKerekites(qint64 Ertek);

// Writes a voucher (Irany 1: receipt "B" + the receipt counter, else
// payment "K" + the payment counter) of the active company for the
// partner: line 1 the whole amount with "<number> sz. készpénzes számla"
// (", sorszám: " + Sorszam when given), line 2 "Kerekítés" when the cash
// rounding changes it. The number is drawn under the counter lock inside
// the voucher's transaction, so a failure takes none. In a transaction of
// its own (inside an open one it is refused), then shows it through the
// registered printing (with the receipt offered); returns the voucher's key.
int PenztarbizonylatSzamlabol(int Irany, const QString& Szamlaszam, int Partner, const QString& Sorszam,
                              TDateTime Datum, const TBcd& Osszeg);
// The same inside the caller's transaction, without the printing; the key.
int PenztarbizonylatSzamlabol(TPgTransaction& Tr, int Irany, const QString& Szamlaszam, int Partner,
                              const QString& Sorszam, TDateTime Datum, const TBcd& Osszeg);

// The voucher printing (key, receipt offered); unassigned does nothing.
extern std::function<void(int Kod, bool Nyugta)> PenztarBizonylatNyomtatasProc;

}  // namespace SzTaska
