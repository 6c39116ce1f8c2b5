#pragma once
// The head computations of the new-invoice editor: the due date from its
// base, the mark of a fulfilment in an earlier month, and the partner's
// overdue and open advance invoices (values bound as parameters).

#include "platform/core/datetime.h"

namespace UjSzamlaSzamitas {

// The due date by its base: 0 the issue date (the fulfilment date with
// FizhatTeljesiteshez), 1 the issue date, 2 the fulfilment date, 3 the last
// day of the month of Ma; each plus Nap days.
TDateTime FizetesiHatarido(int Alap, TDateTime Kelt, TDateTime Teljesites, TDateTime Ma, int Nap,
                           bool FizhatTeljesiteshez);

// The fulfilment falls in a month before the month of Ma (year and month
// compared, so December is before January).
bool TeljesitesElozoHonapra(TDateTime Teljesites, TDateTime Ma);

// The partner has an active invoice unpaid more than LejartNap days past
// its due date (by the server's date).
bool VanLejartSzamla(int Partner, int LejartNap);
// The partner has an active advance invoice not yet used up.
bool VanNyitottEloleg(int Partner);

}  // namespace UjSzamlaSzamitas
