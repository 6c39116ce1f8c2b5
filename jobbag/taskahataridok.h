#pragma once
// The job bag's deadline fields (material handover, delivery, imprimatur and
// the cover material date) and the to-do deadlines that follow them: the
// checks and reminders when a date changes, the re-timing of the dependent
// to-dos and the offer to move the dispatch dates.

#include <QString>
#include <QVariant>

#include <functional>

class TDataSet;

namespace TaskaHataridok {


// Leaving a deadline field of Taska (anyagle, szallitas or imphatarido) whose
// value was Elozo when it was entered: when it changed, the order and
// holiday warnings, the installation's copies of the material date, the
// re-timing of the to-dos in Todo of the field's date kind, the dispatch
// question when the job bag has dispatch lines (DiszpoSorok) and the
// reminders. True when a to-do deadline moved (the editor then rebuilds its
// warnings and refreshes its page tree). Nothing is posted to Taska.
bool DatummezoExit(TDataSet* Taska, TDataSet* Todo, const QString& Mezo, const QVariant& Elozo, int DiszpoSorok);

// Leaving the cover material date: the material to-dos re-timed to the
// earlier of the cover's and the job's material date. True when one moved.
bool BoritoAnyagleExit(TDataSet* Taska, TDataSet* Todo);

}  // namespace TaskaHataridok
