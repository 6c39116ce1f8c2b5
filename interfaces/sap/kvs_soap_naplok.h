#pragma once
// The SAP call log's report for the developers: everything about one call
// of kvsap_naplo packed into "<call id>.zip" in the report folder, and the
// period queries of the call-log viewer.

#include <QString>

namespace KVS_SOAP_Naplok {

// The report title of a call: eljaras + " (" + iface_azo + "." + iface_fn + ") probléma ".
QString JelentesCim(const QString& Eljaras, const QString& IfaceAzo, const QString& IfaceFn);

// Writes the report of the kvsap_naplo row into Mappa: ADATOK.txt, and when
// not empty SOAP_CALL.xml, SOAP_RESULT.xml and SAP_FELDOLGOZATLAN.txt. The
// archive is written beside the target and renamed over it; returns the
// target's path and the title in Cim. Raises for an unknown row.
QString JelentesKeszites(int Kod, const QString& Mappa, QString& Cim);

// The viewer's queries of a period, its bounds the parameters :tol and :ig
// (a null one drops that bound); the envelopes cut to 4096 characters.
QString NaploSQL();
QString AltalanosNaploSQL();

}  // namespace KVS_SOAP_Naplok
