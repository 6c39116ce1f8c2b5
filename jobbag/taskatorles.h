#pragma once
// Deleting a job bag that nothing in stock, production records, dispatch or
// purchasing refers to yet, with its log row, automatic messages and the
// general log item.

#include <QString>

namespace TaskaTorles {

// The refusal of the first thing that keeps the job bag from being deleted
// (stock voucher, recorded operation, dispatch row, material charge); empty
// when nothing does.
QString TorlesAkadaly(int Szam, const QString& Taskaszam);

// The delete button: the refusals, the question, then in one transaction
// the job bag locked, the refusals checked again, its log row, its jobs with
// their parts and costs, its row and the general log item; the automatic
// messages once it is gone. A failure rolls back all of it and is shown.
// True when the job bag was deleted (the editor then closes without its
// checks).
bool TaskaTorles(int Szam);

}  // namespace TaskaTorles
