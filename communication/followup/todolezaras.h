#pragma once
// The job-bag to-dos (table taskatodo): the vocabulary of their types and
// states, the per-type defaults and the options that override them, the
// creation of a job bag's rows, the deadline arithmetic, closing, taking on
// or off the list, and state changes with their automatic-log row and
// automatic event messages.

#include "framework/tervixformdevexunit.h"
#include "platform/core/datetime.h"

#include <QString>

class QLabel;
class TDataSet;
class TLayoutItem;

// The confirmation dialog of closing a to-do: Igen 1, Nem 2, Vissza 4.
class TTodoLezarasForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TTodoLezarasForm(QObject* AOwner = nullptr);

    QLabel* lblszoveg;
    TButton* btnIgen;
    TButton* btnNem;
    TButton* btnVissza;
    TLayoutItem* layoutVissza;
};

namespace TodoLezaras {

// The option keys; each a text of lines "n=value", n the type 1 to 12.
extern const QString TodoKellOpcio, TodoNapOpcio, TodoOraOpcio;

// The type's name through the translator; outside 1 to 12 "?".
QString TodoTipusNev(int Tipus);
// The state's name through the translator; -1 is "-", an unknown state "?".
QString TodoAllapotNev(int Allapot);
// The name of the date the type's deadline is counted from.
QString TodoRefDatumNev(int Tipus);
// 0 material handover, 1 delivery, 2 imprimatur deadline; unknown types 1.
int TodoRefDatumCsoport(int Tipus);
// States 0, 1 and 2 are open.
bool TodoNyitott(int Allapot);

// The type's needed flag, day offset and hour: the option's line when it
// holds an integer, else the default. The options are read once per run.
bool TodoKell(int Tipus);
int TodoNapEltolas(int Tipus);
int TodoOra(int Tipus);
// Forgets the options read (the next look-up reads them again).
void TodoOpciokFelszabaditas();

// The reference date's day plus Nap days at Ora:00; an hour outside 0 to 23
// gives midnight of that day.
TDateTime TodoHatarido(int Nap, int Ora, TDateTime RefDatum);

// Creates the job bag's missing rows (fields szam, termekdij, anyagle,
// imphatarido, imprimalas, szallitas of its current record), each with its
// automatic-log row, in one transaction.
void TaskaTodokLetrehozasa(TDataSet* Taska);
// Recomputes the deadlines of the rows of that reference group; true when a
// row changed.
bool TaskaTodoHataridokFrissitese(TDataSet* Todo, int Csoport, TDateTime Datum);
// Closes the to-do: 1 closed, 2 nothing to close, else the dialog's result.
int TaskaTodoLezarasa(TDataSet* Todo, int Taska, int Tipus, bool Vissza, const QString& Kerdes, bool Kerdez);
int TodoLezarasDialogus(const QString& Kerdes, bool Vissza);
// Takes the to-do onto (Fel) or off the list after a question; true when changed.
bool TaskaTodoFelvetelLevetel(int Taska, bool Fel, TDataSet* Todo, int Tipus);

// A set of the types 0 to 15.
using TTaskaTodoTipusok = quint16;
void TaskaTodoTipusHozzaadasa(TTaskaTodoTipusok& Tipusok, int Tipus);
inline bool TaskaTodoTipusBenne(TTaskaTodoTipusok Tipusok, int Tipus)
{
    return Tipus >= 0 && Tipus <= 15 && (Tipusok & (1u << Tipus)) != 0;
}

// The row's state; -1 when there is none.
int TaskaTodoAllapot(int Taska, int Tipus);
int TaskaTodoAllapotTaskaszambol(const QString& Taskaszam, int Tipus);
// Sets the state by one statement and logs it; true when a row changed.
bool TaskaTodoAllapotSQL(int Taska, int Tipus, int Allapot);
// Sets the state, logs it and sends the automatic messages; true when the
// state changed.
bool TaskaTodoAllapotBeallitasa(int Taska, int Tipus, int Allapot);

}  // namespace TodoLezaras
