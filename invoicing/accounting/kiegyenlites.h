#pragma once
// Payments after the invoice: a payment recorded, corrected or deleted on
// an outgoing invoice and a transfer on an incoming one, each in one
// transaction with the head's settlement and the partner's debt, so that a
// failure leaves the invoice, its payments and the partner as they were;
// the unsettled outgoing invoices and the payment query.

#include "platform/core/fmtbcd.h"
#include "platform/core/sysutils.h"

#include <QString>

#include <functional>

class TDataSet;
class TTervixQuery;
class TTervixSzamlaData;

namespace Kiegyenlites {

// One payment as the payment form enters it, in the invoice currency.
struct TFizetes {
    TDateTime Datum = 0;
    TBcd DErtek;
    QString Szam;
    bool Banki = true;
    QString Memo;
};

// Runs Muvelet, which posts or deletes rows of the head's payments, in one
// transaction with the settlement it starts. After a failure the
// transaction is rolled back, the head and its payments are read again and
// the error passes on.
void Tranzakcioban(TTervixSzamlaData* Szamla, const std::function<void()>& Muvelet);

// Appends a payment of the logged-on user to the open head and posts it.
void FizetesFelvitel(TTervixSzamlaData* Szamla, const TFizetes& F);
// Posts the payments' current row, put into edit or insert state by the caller.
void FizetesMentes(TTervixSzamlaData* Szamla);
// Deletes the payments' current row.
void FizetesTorles(TTervixSzamlaData* Szamla);

// A bank payment dated on or before the last accounting posting
// (utolsofeladas) of installation family 1 can no longer be corrected.
bool FizetesFeladva(const TDataSet* Fizetesek);

// The unsettled outgoing invoices of the company :aktivceg (neither
// cancelling nor cancelled, currency gross above currency paid), each head
// column with partnerkod, total and tart, by customer name.
QString KiegyenlitetlenSQL();

// The filters of the payment query; each one switched on adds one condition.
struct TLekerdezesSzuro {
    bool Bejovo = false;
    TDateTime Tol = 0, Ig = 0;
    bool SzamSzures = false;
    QString Szam;
    bool PartnerSzures = false;
    int Partner = 0;
    bool DevSzures = false;
    QString Dev;
    bool BankiSzures = false;
    bool Banki = true;
};

// Sets the payment query of the mode with its filters on Q, every value a
// parameter (aktivceg, tol, ig and one per filter), dates cut to whole days.
void LekerdezesBeallitas(TTervixQuery* Q, const TLekerdezesSzuro& Sz, int AktivCeg);

}  // namespace Kiegyenlites
