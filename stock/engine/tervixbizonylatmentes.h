#pragma once
// Saving a voucher of the stock editor, with or without the editor: the
// head and the lines as values, checked and written inside the caller's
// transaction object. A window, an import and a test call it alike:
//
//     TPgTransaction tr(GlobalPgConnection);
//     TervixBizonylatMentes::TMentettBizonylat m = TervixBizonylatMentes::Mentes(tr, bizonylat);
//     tr.Commit();
//     m.Utomuveletek();

#include "stock/engine/tervixbizonylatgenerator.h"

#include <QDate>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

class TPgTransaction;

namespace TervixBizonylatMentes {

// The head of a voucher.
struct TFej {
    int Mozgas_Kod = 0;
    // The direction and purchase kind the lines were entered for: a
    // movement changed since is refused.
    int Irany = 0;
    bool Beszerzes = false;
    int Partner_Kod = 0;
    // The job bag's number as entered; required when the movement asks for one.
    QString Taskaszam;
    int KtgHely_Kod = 0;
    QDate Datum;
    QString Megjegyzes;
    QString Szallito;
    QString Szamla;
    // Booking again the lines of an old voucher: lines of no quantity are
    // dropped, packages in an automatic store are refused.
    int Regi_Bizfo_Kod = 0;
};

struct TBizonylat {
    TFej Fej;
    std::vector<TKeszletTetel> Tetelek;
};

// The vouchers a save wrote (the counter voucher of an internal movement
// second) and the steps that follow their commit.
class TMentettBizonylat {
public:
    TMentettBizonylat();
    TMentettBizonylat(TMentettBizonylat&&) noexcept;
    TMentettBizonylat& operator=(TMentettBizonylat&&) noexcept;
    ~TMentettBizonylat();
    const QList<int>& Kodok() const { return FKodok; }
    // The number of the first voucher.
    QString Szam() const;
    // Prints, labels, putaway lists and the reports of the closing, once the
    // caller committed; they never undo the vouchers.
    void Utomuveletek();

private:
    friend struct TMentesIro;
    std::unique_ptr<TTervixBizonylatGenerator> FGen, FEllen;
    QList<int> FKodok;
    int FMozgas_Kod = 0;
};

// Checks and writes the voucher inside aTranzakcio, joining it: through the
// voucher generator on batch-level installations (an internal movement with
// its counter voucher on the articles' pairs), else through the simple
// voucher routines (the pair of an internal article as a line of the same
// voucher). Raises on any refusal (EAbort when the user was already told);
// the caller's transaction object then rolls back whatever was written.
TMentettBizonylat Mentes(TPgTransaction& aTranzakcio, TBizonylat aBizonylat);

// False, after showing the error, when a barcode repeats among the lines
// (compared as package codes, case and blanks aside).
bool Vonalkod_Ismetlodes_Ellenorzes(const std::vector<TKeszletTetel>& aTetelek);

// The job bag's internal number for its number as entered, 0 for none;
// raises for an unknown number, and for a missing one when required.
int Taska_Belso_Szam(const QString& aTaskaszam, bool aKotelezo);

}  // namespace TervixBizonylatMentes
