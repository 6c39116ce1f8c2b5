#pragma once
// The SAP materials-management service on the SAP link: its addresses,
// the material query, the liveness test and the download of SAP's
// material master into kvsap_cikkek with its change history, and the
// conversion of the program's units into SAP's.

#include "interfaces/sap/kvs_kozos.h"
#include "platform/core/datetime.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace KVS_Keszlet {

// The service's address for system type 0 (development), 1 (test) or 2
// (production, port 443); the link must be on; another type raises
// "SAP WS IF hiba: Eltérő, nem kezelt URL típus!".
QString ZMMURL(int Type);
// The address of the current mode.
QString ZMMAktualisURL();

// One ZMM_GET_MATERIAL call for the numbers (the whole plant when empty) on
// the client of Info; false with Hiba ("SAP WS IF hiba: ...") on failure.
bool SAPCikkLekeres(KVS_Kozos::TKVS_InfoRec& Info, const QStringList& Cikkek, QString& Hiba, QList<TSoapRecord>& Valasz,
                    TDateTime Idopont);

// Progress of the download: the material's number, its position (from 1)
// and the count; false cancels.
using TSAPLetoltesJelzo = std::function<bool(const QString& Matnr, int Szam, int Darab)>;

// The logged download into kvsap_cikkek. New materials are inserted, changed
// ones updated with a line of history per changed field, unchanged rows are
// left untouched. One transaction: a failing material or a cancel leaves the
// table as it was, and the result is false with Hiba listing the failures.
bool SAPCikktorzsFrissites(const QStringList& Cikkek, int& Darab, QString& Hiba, TDateTime Idopont,
                           const TSAPLetoltesJelzo& Jelzo = {});

// The storing part of the download: the answer's materials into
// kvsap_cikkek in one transaction, every failing material's text into
// TetelHibak (the table then left as it was); a cancel raises
// "Felhasználói megszakítás!".
void SAPCikkekTarolasa(const QList<TSoapRecord>& Anyagok, QStringList& TetelHibak, const TSAPLetoltesJelzo& Jelzo = {});

// The liveness test: ZMM_AKTIV with a random number answered with the
// number plus the agreed offset (setting [sap] aktiv_eltolas, default 0).
bool SAPAktivitasEllenorzes(KVS_Kozos::TKVS_InfoRec& Info, QString& Hiba);
bool SAPAktiv();

// Option KORAVEX.KESZLET.SAP.MEVALTO: "unit=SAP unit" lines.
QString SAPMertekegysegValto();
void MertekegysegValtas(const QString& Lista, const QString& Egyseg, const QString& Preferalt, QString& Eredmeny);

}  // namespace KVS_Keszlet
