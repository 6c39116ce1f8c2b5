#pragma once
// The board, plotter, digital, Screen and screen part editors as
// configurations of the part-editor presenter: technology, machine list,
// further rows, the OK table with its exact messages, the values a new
// part starts with and what the save writes before the costing. The
// screen parts' cost procedure registers with the technology controller.

#include "costing/parts/tagszerkesztoalap.h"

class TNyomdaProfil;

namespace TablaPlotterSzerkesztok {

TagSzerkeszto::TTagSzerkesztoLeiras TablaLeiras(const TNyomdaProfil& Profil);
TagSzerkeszto::TTagSzerkesztoLeiras PlotterLeiras(const TNyomdaProfil& Profil);
TagSzerkeszto::TTagSzerkesztoLeiras DigitLeiras();
TagSzerkeszto::TTagSzerkesztoLeiras ScreenLeiras();
TagSzerkeszto::TTagSzerkesztoLeiras SzitaLeiras();

// Registers the five editors with their windows; the screen routine also
// hands the technology controller the cost procedure of screen parts.
void Regisztralas();

}  // namespace TablaPlotterSzerkesztok
