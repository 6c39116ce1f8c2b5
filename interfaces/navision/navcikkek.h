#pragma once
// The NAV item master and stock: the local copy of the item master in
// navcikk (one row per NAV item number, refreshed by upsert or replaced
// whole, all or nothing), the stock entries of an item by location and
// batch, an item's remaining quantity at one location, and the table of NAV
// locations. Stock itself is never stored locally.

#include "interfaces/soap/soapregistry.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;
class TClientDataSet;
class TDataSet;

namespace NavCikkek {

// The Hungarian names of ItemLocation's entry types, in enumeration order.
const QStringList& EntryTypeNevek();
// The name of an entry type's value name; empty for an unknown or _blank_.
QString EntryTypeNev(const QString& Value);

// Downloads the whole item master into navcikk. Without ReplaceAll the
// items are upserted on No (rows NAV no longer has stay); with it the
// table is emptied first. One transaction: an error or a cancel leaves
// navcikk as it was.
bool ifTervixNav_GetItemSync(QWidget* Owner, bool ReplaceAll, bool Silent);
// The storing step of the import: the items of an answer into navcikk in
// one transaction (an upsert on No; with ReplaceAll the table emptied
// first). Pont runs before each item and may raise to stop; Beszurva counts
// the rows stored and Leiras holds the last item's description. Raises,
// with everything rolled back, on any failure.
void CikktorzsTarolas(const QList<TSoapRecord>& Cikkek, bool ReplaceAll, int& Beszurva, QString& Leiras,
                      const std::function<void(int Index)>& Pont);
// The same items stored by one upsert per item, one after the other (the
// way that names a failing item).
void CikktorzsTarolasSoronkent(const QList<TSoapRecord>& Cikkek, bool ReplaceAll, int& Beszurva, QString& Leiras);
// Appends one row per NAV stock entry of the item to Target (fields ItemNo,
// EntryType, LocationCode, LocationName, LotNo, Quantity).
bool ifTervixNav_GetItemLocSync(const QString& ItemNo, TDataSet* Target, QWidget* Owner);
// The remaining quantity of the item at the location (its first 10
// characters), of the batch when one is given; never shows the window.
bool ifTervixNav_GetItemQuantity(const QString& ItemNo, const QString& LotNo, const QString& LocationCode,
                                 double& Quantity, double& SecondaryQuantity, QString& BatchNo);
// The NAV locations (Code "Raktárkód", Name "Raktár neve"), read once per
// run or on Refresh; "GYÁRTÓ" / "Gyártói raktár" alone when NAV cannot be read.
TClientDataSet* aWSLocation(bool Refresh);
// Drops the location table (program end, tests).
void FreeWSLocation();

}  // namespace NavCikkek
