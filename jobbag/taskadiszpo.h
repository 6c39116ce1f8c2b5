#pragma once
// The dispatch lines of a job bag on the editor's dispatch page: new,
// copied and forwarded lines, copying every line of another job bag,
// closing and reopening the dispatch list with its version, the page's
// locking and line colours, deleting the selected lines and the page's
// other actions. The dialogs of the dispatch subsystem are reached through
// DiszpoSzolgaltatas, which that subsystem assigns.

#include <QList>
#include <QString>

#include <functional>

class TDataSet;
class TPgTransaction;
class TTervixDiszpoData;

namespace DiszpoSzolgaltatas {


}  // namespace DiszpoSzolgaltatas

namespace TaskaDiszpo {

enum TUjDiszpoMod { ujDiszpoMasolas = 1, ujDiszpoTovabb = 2, ujdiszpoAutoUj = 3, ujDiszpoMinta = 4 };

// A new line of the mode for the job bag: APld copies, or the job's when
// below 1. Source is the line copied or forwarded (modes 1 and 2). The new
// line's code, or 0 when none was made.
int UjDiszpoTaskahoz(int Szam, int Mod, double APld, double MunkaPld, int Forras = 0);

// Copies the dispatch lines of job bag Regi to job bag Uj (both szam), the
// subcontractor lines only with AAlvotis, the pallet make-up only with
// Raklapozas, in one transaction. The number of lines made.
int DiszpoMasolas(int Uj, int Regi, bool AAlvotis, bool Raklapozas);
// The same in a savepoint of the caller's transaction Tr.
int DiszpoMasolas(TPgTransaction& Tr, int Uj, int Regi, bool AAlvotis, bool Raklapozas);

struct TListaValtas {
    bool Lezart = false;          // the list is closed now
    int Verzio = 0;               // diszpoverzio after the change
    bool TodoValtozott = false;   // the dispatch-list to-do was closed
};
// Closes an open dispatch list or opens a closed one: the lines' editing
// flag, Taska's lezartdiszpo and diszpoverzio (put into edit mode, not
// posted), the to-do question, the log row, the messages. Diszpo and Todo
// may be null.
TListaValtas SzallitasiListaValtas(TDataSet* Taska, TTervixDiszpoData* Diszpo, TDataSet* Todo);

// What a closed or open list does to the page.
struct TGombAllapot {
    QString Felirat;            // of the close/open button
    bool GombokEngedelyezve;    // the dispatch button groups
    bool GridSzerkesztheto;     // the grid and its copies, date and remark columns
};
TGombAllapot SzallitasGombok(bool Lezart);

enum TSorSzin { szNincs, szZold, szSzurke };
// A done line is grey, a deliverable data row green; done wins.
TSorSzin DiszpoSorSzin(bool Adatsor, bool Szallithato, bool Ok);

// Deletes the lines of the keys (the selected data rows) after the
// question: closed lines and lines with pallets are told and kept, the
// rest go in one transaction with their history rows; a failure keeps them
// all and is shown. Diszpo is refreshed on its position. The number deleted.
int DiszpoSorokTorlese(TDataSet* Diszpo, const QList<int>& Kodok, int Szam);

// The guards of editing and delivering the current line: false with the
// message for a closed line or none at all.
bool DiszpoModosithato(TDataSet* Diszpo);
bool DiszpoSzallithato(TDataSet* Diszpo);

// Copies still to deliver on the current line (pld - okdb, may be 0).
double DiszpoHatralevoPld(TDataSet* Diszpo);

// The dispatch sheet: the print dialog, then printed or previewed.
void DiszpoNyomtatas(int Szam);

}  // namespace TaskaDiszpo
