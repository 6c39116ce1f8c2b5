#pragma once
// The central bank's rate of a currency for an invoice's fulfilment date.

#include "platform/core/datetime.h"

#include <QString>

#include <memory>

class IArfolyamok;

namespace mnb_arfolyam_funkciok {

// The function name under which the service's envelopes are logged.
inline constexpr const char* MNBFunkcioNev = "MNBA";

// The contract over the logging SOAP client, which writes each request and
// answer envelope to a file of the log folder (<time>_MNBA_BEFORE.xml.log /
// _AFTER); the time-outs are those of the service's settings.
std::unique_ptr<IArfolyamok> GetMNBArfolyamService();

// Asks the service for the quotation days from the earlier to the later of
// the fulfilment date and the server time, and takes the day nearest to the
// fulfilment date (the later one of two equally near). The rate is the
// value divided by the quotation unit. False with an error box when the
// answer has no day; transport, SOAP and conversion errors are raised. The
// log text always receives the query log, which also goes to the program log.
bool MNBArfolyamLekeres(const QString& Deviza, double& Arfolyam, TDateTime& JegyzesDatum, TDateTime SzerverIdo,
                        TDateTime TeljesitesDatum, QString& LogSzoveg);

}  // namespace mnb_arfolyam_funkciok
