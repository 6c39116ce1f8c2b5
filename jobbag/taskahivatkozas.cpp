/*
 * Reads and writes the job-bag reference of dispatch rows as a number and of production rows as
 * text, both finding the column through their own Oszlop().
 */
#include "jobbag/taskahivatkozas.h"

#include "platform/db/dataset.h"
#include "platform/db/fields.h"

namespace TaskaHivatkozas {

int TSzallit::Olvas(const TDataSet* Szallit) { return Szallit->FieldByName(Oszlop())->AsInteger(); }
void TSzallit::Ir(TDataSet* Szallit, int Szam) { Szallit->FieldByName(Oszlop())->SetAsInteger(Szam); }
QString TTetel::Olvas(const TDataSet* Tetel) { return Tetel->FieldByName(Oszlop())->AsString(); }
void TTetel::Ir(TDataSet* Tetel, const QString& Taskaszam) { Tetel->FieldByName(Oszlop())->SetAsString(Taskaszam); }

}  // namespace TaskaHivatkozas
