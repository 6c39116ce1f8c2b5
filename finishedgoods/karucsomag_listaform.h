#pragma once
// The stock operations of the finished-goods package list over a set of
// selected packages: merging them into one new package, and requalifying
// them (or part of one) as raw material of the stock engine. Each books its
// finished-goods voucher, releases the packages' allocations and, for the
// requalification, saves the raw-material voucher, all in one transaction.

#include <QVector>

namespace karucsomag_listaform {

bool Keszaru_Csomag_Osszevonas(const QVector<int>& aCsomagok);
bool Keszaru_Csomag_AlapanyaggaMinosites(const QVector<int>& aCsomagok);
// Switches one allocation off and takes its quantity off the order line's
// and the item's allocated quantity, in the running transaction.
void KiutalasFelszabaditas(int aNaploKod);

}  // namespace karucsomag_listaform
