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

// The board routine registers the board editor with its window; the screen
// routine hands the technology controller the cost procedure of screen
// parts. The other editors' windows are not built yet: no new-part button
// or edit procedure is registered for them.
void Regisztralas();

}  // namespace TablaPlotterSzerkesztok
