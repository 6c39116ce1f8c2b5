#pragma once
// The simple part editors as configurations of the part-editor presenter:
// foam (26), info (50), carton (27), box (28), envelope (100), sheeting
// (103) and air-cushion foil (104). Each is a description (its data sets,
// OK checks and save steps) plus the few operations of its buttons.

#include "costing/parts/ivesitestag.h"
#include "costing/parts/tagszerkesztoalap.h"

#include <QString>

class TDataSet;

namespace EgyszeruTagok {

using TagSzerkeszto::TTagSzerkesztoAlap;
using TagSzerkeszto::TTagSzerkesztoLeiras;

// The OK messages.
QString KiloveshianyUzenet();   // "Nem adott meg kilövést!"
QString TerjedelemhianyUzenet();   // "Nem adott meg terjedelmet!"

// The sheeting variant of the roll picker (the roll materials' unit
// assigns it); unassigned, no material is picked.
using Ivesites::IvesitesPapirValasztasProc;

TTagSzerkesztoLeiras HabLeiras();
// Info (50) or carton (27).
TTagSzerkesztoLeiras InfoLeiras(int TechKod = 50);
TTagSzerkesztoLeiras DobozLeiras();
TTagSzerkesztoLeiras BoritekLeiras();
TTagSzerkesztoLeiras IvesitesLeiras();
TTagSzerkesztoLeiras PufiLeiras();
// The description of a technology code above; Techkod 0 for another code.
TTagSzerkesztoLeiras Leiras(int TechKod);

// "Kilövés:" of the foam, info and carton editors: the cut size becomes the
// sheet (board) size, in whole numbers.
void KilovesMeret(TTagSzerkesztoAlap& P);
// The box cutting buttons "1/1" (1), "1/2" (-2), "1/3" (-3), "1/4" (4),
// "1/6" (6): the cut size of the sheet, vagas the count, szipara whether
// the tag is positive; false, nothing written, for a count without a cut.
bool DobozVagas(TTagSzerkesztoAlap& P, int Gomb);

// The envelope's companion row in edit, made and tied to the part when it
// has none.
TDataSet* BortagSzerkesztes(TTagSzerkesztoAlap& P);
// "Készlet" of the envelope material and its clearing.
void BoritekAnyagCikkbol(TTagSzerkesztoAlap& P, TDataSet* Cikk);
void BoritekAnyagTorles(TTagSzerkesztoAlap& P);
// "Készlet" of the box and its clearing.
void BoritekDobozCikkbol(TTagSzerkesztoAlap& P, TDataSet* Cikk);
void BoritekDobozTorles(TTagSzerkesztoAlap& P);
// Clears the die-cutting or a windowing machine (stancgep, ablakgep1, ablakgep2).
void BoritekGepTorles(TTagSzerkesztoAlap& P, const QString& Mezo);

// The embedded save: the part saved through the engine, then the part's size
// into the calculation, and for sheeting its net sheets, for air cushion
// its square metres as the calculation's quantity.
TagSzerkeszto::TMentesEredmeny BeagyazottMentes(TTagSzerkesztoAlap& P);
// The same, then the host's saved callback (when set) with the window.
TagSzerkeszto::TMentesEredmeny BeagyazottMentes(TTagSzerkesztoAlap& P, const std::function<void(QObject* Sender)>& Mentve,
                                                QObject* Ablak);

}  // namespace EgyszeruTagok
