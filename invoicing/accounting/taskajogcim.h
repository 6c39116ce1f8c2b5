#pragma once
// The revenue ledger code of a job bag, for invoice lines of job bags whose
// tariff code has no ledger code of its own: "9", "1" for a domestic and "3"
// for any other ordering partner, characters 3 to 5 of the job-bag
// category's article number, and "1" for own work at least equal to the
// subcontracting ("2" otherwise). Empty for an unknown job bag or an
// article number of four characters or fewer.

#include <QString>

namespace TaskaJogcim {

QString TaskaJogcimKod(const QString& Taskaszam);

}  // namespace TaskaJogcim
