#pragma once
// The state of a portal order reported back to the portal. A state set
// here is first marked unreported in the same transaction that sets it;
// the report goes after the commit and clears the mark only when the
// portal took it, so an order whose report failed stays listed and is
// sent again, once per resend.

#include <QList>
#include <QString>
#include <QStringList>

class TPgTransaction;

namespace QWRendelesAllapot {

// Marks the order's state as to be reported, inside the caller's transaction.
void JelentesFelvetel(TPgTransaction& Tr, int Szam);
// The report document of the order's current state (iso-8859-2): the
// print shop, the order, its state, the job bag's internal number (-1:
// none) and its number.
QByteArray AllapotXML(int Szam);
// Sends the order's state; true when the portal took it (the mark goes),
// otherwise the service's error text stays with the order and in Hiba.
bool AllapotKuldes(int Szam, QString& Hiba);
// The orders whose state the portal has not confirmed, by number.
QList<int> JelentetlenRendelesek();
// Sends each unreported state once; the number the portal took.
int JelentetlenekKuldese(QStringList& Hibak);

}  // namespace QWRendelesAllapot
