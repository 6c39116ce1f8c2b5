#pragma once
// The modification of a finished-goods receipt voucher: its head texts and
// its lines' prices, package dates and suppliers, saved in one transaction
// with the history row that keeps the reason and the voucher as it was.

#include <QDate>
#include <QString>
#include <QVector>

namespace KaruBizonylat_BeszallitasItemForm {

struct TFej {
    QString Szallito, Taskaszam, Szamlaszam, Megjegyzes;
};

struct TTetel {
    int Kod = 0;          // the voucher line
    int ListaarDb = 1;
    double ListaarHuf = 0;
    double BeszarHuf = 0;
    QDate CsomagDatum;    // of the line's package
    int Beszallito = 0;   // of the line's package; 0: none
};

// Saves the changes and the history row; raises the refusals (unknown
// voucher, not a receipt, no reason); false after a failed save, which is
// logged and shown, with every table as it was.
bool Mentes(int aFej, const TFej& aUjFej, const QVector<TTetel>& aTetelek, const QString& aOk);

}  // namespace KaruBizonylat_BeszallitasItemForm
