#pragma once
// Semi-finished pallets lying in the high-bay store turned into
// finished-goods packages where they lie: the pallet leaves its location
// and the pallet register, a package of the chosen finished-goods article
// takes its place and enters the finished-goods stock on one voucher.

#include <QList>
#include <QString>

class QObject;

namespace MRFelkeszbolKeszaru {

// One selected row of a location's stored items.
struct TFelkeszSor {
    int Tartalom = 0;    // the contents row
    int Paletta = 0;     // the pallet (package code)
    QString Csomagszam;  // "-" when empty
    double Mennyiseg = 0;
    QString Taskaszam;   // "-" when empty
    int Raktar = 0;      // the high-bay store
    int Cikktipus = 0;
};

// The finished-goods store linked to the high bay and its first location;
// false when either is missing.
bool KapcsoltKeszaruRaktar(int& aRaktar, int& aRakhely);
// Raises "A kijelölt elemek között csak félkész termék szerepelhet!" when a
// row is not a semi-finished pallet.
void Ellenorzes(const QList<TFelkeszSor>& aSorok);
// Converts every row to a package of aKaruCikk in one transaction; returns
// the voucher head. Raises on any error, writing nothing.
int Atminosites(const QList<TFelkeszSor>& aSorok, int aKaruCikk);
// "Félkészből készáru..." of a location's stored items (Sender: its list).
void _mrFelkeszbolKeszaru(QObject* Sender);

}  // namespace MRFelkeszbolKeszaru
