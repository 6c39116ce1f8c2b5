#pragma once
// Sending a job bag into the process flow, cancelling it and making it
// active again, and the job-bag log rows these actions write. The routines
// work on the editor's job-bag dataset (in edit mode) and post nothing to
// taska: the editor's next save stores what they changed.

#include "platform/core/datetime.h"

#include <QString>

class TDataSet;
class TTervixDiszpoData;

namespace TaskaFolyamat {

// A log row of type "TSK" for the job bag with the remark and description.
void AddNaplo(int Szam, const QString& Megjegyzes, const QString& Leiras);

// The checks before starting the flow: on installations that demand it the
// partner's billing address and the start permission; the question when the
// job bag still has an unsent step; the question about a missing start
// permission elsewhere. False when the flow must not start.
bool FolyamatInditasEllenorzes(TDataSet* Taska);

// The forwarding dialog's caption (number. partner - title) and its date:
// the partial delivery's date when the job bag is one, else the deadline.
QString TovabbKuldFelirat(TDataSet* Taska);
TDateTime TovabbKuldDatum(TDataSet* Taska);

// What the forwarding dialog gave.
struct TFolyamatLepes {
    int Terulet = -1;
    TDateTime Hatarido = 0;
    QString Megjegyzes;
    bool Sos = false;
};

// Writes the job bag's first flow row, notifies the area's users and, when
// the area sets a state on arrival, puts it into the job bag's allapot.
// Returns the new row's id.
int FolyamatInditas(TDataSet* Taska, const TFolyamatLepes& Lepes);

// The cancel button's caption: "Éles" on a cancelled job bag, else "Visszamond".
QString VisszamondGombFelirat(bool Storno);

// The cancel button: cancels the job bag (closing its open dispatch lines
// when the user wants, state 99, title suffix, log row, event 1102) or
// makes a cancelled one active again. Diszpo is the job bag's dispatch list
// (may be null). True when the job bag changed.
bool Visszamondas(TDataSet* Taska, TTervixDiszpoData* Diszpo);

// " - TÖRÖLVE!" (translated), the suffix a cancelled job bag's title carries.
QString ToroltUtotag();

}  // namespace TaskaFolyamat
