#pragma once
// The production state, period and delivery date of a job bag made for a
// customer's SAP order, sent back to the order's item when the editor
// closes the job bag.

#include "interfaces/sap/kvs_kozos.h"
#include "platform/core/datetime.h"

#include <QString>

class TDataSet;

namespace SAPVisszajelzes {

enum TSAPSzolgaltatas { sapRendelesModositas = 0, sapRendelesLekerdezes = 1 };
enum TSAPRendszer { sapFejlesztes = 0, sapTeszt = 1, sapEles = 2 };

// The service's https address on the system (its host from the settings);
// any other service or system raises "SAP WS IF hiba: Eltérő, nem kezelt URL típus!".
QString SAPSzolgaltatasURL(int Szolgaltatas, int Rendszer);
// The address on the system in use: production on installation 364, test elsewhere.
QString SAPAktualisURL(int Szolgaltatas);

// One change of the order item through the SAP link's client (logged in
// the call's rows of Info); false with HibaSzoveg ("SAP WS IF hiba: ...")
// when the call or SAP's answer failed. Dates go as "YYYY-MM-DD" (empty
// when not set).
bool VevoiRendelesVisszajelzes(TDataSet* Query, const KVS_Kozos::TKVS_InfoRec& Info, const QString& Rendelesszam,
                               QString& HibaSzoveg, int Keszultseg, TDateTime Kiszallitas, TDateTime GyartasVege,
                               TDateTime GyartasKezdete, const QString& Pozicio);

// Reports the job bag (Taska standing on it, or none: read by Szam): true
// when sent or there was nothing to send, false on failure (shown and
// logged) and for templates.
bool TaskaKeszultsegJelentes(TDataSet* Taska, int Szam);

}  // namespace SAPVisszajelzes
