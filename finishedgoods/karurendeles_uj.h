#pragma once
// A customer order with one line, made by the bulk intake of finished
// goods for a row that asks for one.

#include <QDate>
#include <QString>

class TPgTransaction;

namespace karurendeles_itemform {

// Head, number, line and dispatch row in the caller's transaction; raises
// "A keresett cikk nem található!" for an unknown item before anything is
// written. True when the order has a key (vKod).
bool KaruRendeles_Uj(TPgTransaction& aTr, int& vKod, int aPartner, int aCikk, qint64 aSorszamIg, qint64 aSorszamTol,
                     const QString& aSorszamElotag, const QString& aPartnerPO, const QDate& aDatum, double aMennyiseg);
// The same in a transaction of its own (refused inside an open one).
bool KaruRendeles_Uj(int& vKod, int aPartner, int aCikk, qint64 aSorszamIg, qint64 aSorszamTol,
                     const QString& aSorszamElotag, const QString& aPartnerPO, const QDate& aDatum, double aMennyiseg);

}  // namespace karurendeles_itemform
