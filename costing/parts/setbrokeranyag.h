#pragma once
// The broker's material picker: the sheet material master copied into a
// job material line (munkaany_) or an RFQ material line (keroany_) by the
// one material picker engine, one picker per prefix.

#include "costing/editor/anyagvalaszto.h"

#include <QString>

class TDataSet;
class TNyomdaProfil;

namespace SetBrokerAnyag {

// The flags of the line's fields.
enum TBrokerVedelem { bvNev = 0, bvX, bvY, bvSuly, bvAr };

// The picker's description (price rules, currency by installation).
TAnyagValasztoLeiras BrokerAnyagLeiras();
// Whether a material priced per sheet (ivesar) gives the unit code.
int ArTipus(bool IvesAr);

// The picker of a prefix, made on first use and kept.
TAnyagValaszto& KeroAnyagValaszto();
TAnyagValaszto& MunkaAnyagValaszto();

// The picker as shown on a line (insert or edit state) in a mode: bound to
// the line, flags from the mode, the weight filter preset (not for
// pmSemmi), the list filtered and the current material copied.
void Megjelenites(TAnyagValaszto& Valaszto, TDataSet* Sor, Tpapirmodositvedett Mod);

}  // namespace SetBrokerAnyag
