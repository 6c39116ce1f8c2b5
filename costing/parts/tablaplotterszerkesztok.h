#pragma once
// The board, plotter, digital, Screen and screen part editors as
// configurations of the part-editor presenter: technology, machine list,
// further rows, the OK table with its exact messages, the values a new
// part starts with and what the save writes before the costing. The
// screen parts' cost procedure registers with the technology controller.

#include "costing/parts/tagszerkesztoalap.h"

class TNyomdaProfil;

namespace TablaPlotterSzerkesztok {

// The roll picker (with the machine list) and the plotter picker of the
// plotter and Screen editors; the roll materials' unit assigns them (mode
// 0 copies each row the list moves to, 1 only on "Választ"). Unassigned,
// no material is picked.
extern std::function<bool(TDataSet* Tag, TDataSet* Gep, int Modos)> NFPapirValasztasProc;
extern std::function<bool(TDataSet* Tag, int Modos)> PlotterPapirValasztasProc;

TagSzerkeszto::TTagSzerkesztoLeiras TablaLeiras(const TNyomdaProfil& Profil);
TagSzerkeszto::TTagSzerkesztoLeiras PlotterLeiras(const TNyomdaProfil& Profil);
TagSzerkeszto::TTagSzerkesztoLeiras DigitLeiras();
TagSzerkeszto::TTagSzerkesztoLeiras ScreenLeiras();
TagSzerkeszto::TTagSzerkesztoLeiras SzitaLeiras();

// Registers the five editors with their windows; the screen routine also
// hands the technology controller the cost procedure of screen parts.
void Regisztralas();

}  // namespace TablaPlotterSzerkesztok
