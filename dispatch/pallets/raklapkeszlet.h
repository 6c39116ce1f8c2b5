#pragma once
// The pallets of each kind handed over and taken back with a document:
// one szallitraklap row per kind, the customer's balance per pallet
// article, and the stock vouchers that move the pallet articles; and the
// insert list of a dispatch instruction.

#include <QString>

class TDataSet;
class TPgTransaction;

namespace RaklapKeszlet {

// The names of the instruction's inserts joined by ",", in their order;
// empty when it has none.
QString DiszpoInzertLista(int Diszpo);

// Books the pallet kinds of K (kod, nev, oda, vissza, cikk) for document
// Kulcs of kind Tipus ("SZL", "KÁKI"; numbered Szam on the voucher texts)
// and customer Partner, inside Tr: the rows, the balances by relative
// updates, then unless NincsBizonylat the issue voucher of the handed-over
// pallets and the receipt voucher of those taken back. Any error raises and
// leaves Tr to roll everything back. A kind short of stock for the issue is
// left out of the voucher with its row marked. Returns the keys of the
// szallitraklap rows written.
QList<int> RaklapKeszletModositas(TPgTransaction& Tr, TDataSet* K, const QString& Tipus, const QString& Szam,
                                  bool NincsBizonylat, int Partner, int Kulcs);

// The marking of a row left out of the issue for too little stock.
QString KeszlethianySzoveg(double Keszlet, const QString& Cikkszam);

}  // namespace RaklapKeszlet
