#pragma once

// The Tolvenk job-bag editor's close: the problems listed before it closes,
// and the steps just before (the recalculation, the partner's contact and
// the deadline of the production schedule).

#include "editions/tolvenk/tolvenkzaras.h"

#include <QString>

class TDataSet;
class TTaskaForm;
class TTolvenkData;

namespace TolvenkTaskaZaras {

// The data of the checks for the job bag in Taska (the editor's row, as
// edited) and its job in Munka; Reszletes reads the rows of the detailed
// checks (parts, lines, sketches, charges, dispatch rows, job bags of the
// partner).
TolvenkZaras::TTaska Adatok(TDataSet* Taska, TDataSet* Munka, bool Reszletes);

// The close check of the editor with the data form D; false refuses.
bool TaskaFormCloseQuery(TTaskaForm* F, TTolvenkData* D);
// The steps just before the editor closes.
bool TaskaCikkFormClose(TTaskaForm* F, TTolvenkData* D);

// The deadline of the production schedule: the partial delivery's date, or
// the delivery date and time; at most 25 characters.
QString HataridoSzoveg(TDataSet* Taska);
// Writes it (and the notify flag as the start flag) into every schedule
// row of job bag Szam; the rows written.
int TermelesHatarido(int Szam, const QString& Hatarido, bool Ertesites);

// The job-bag print buttons of the editor F with the data form D: Direkt
// (the second button, or Ctrl held) recalculates and prints the
// installation's sheet to a chosen target; otherwise the sheet is shown.
// The printer settings and the job bag's edit state are restored in every
// case.
void TaskaNyomtatas(TTaskaForm* F, TTolvenkData* D, bool Direkt);

// The payment warning after closing a new partner's job bag.
QString FizetesiFigyelmeztetes();

}  // namespace TolvenkTaskaZaras
