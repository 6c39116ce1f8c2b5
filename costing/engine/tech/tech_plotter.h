#pragma once
// Plotter printing priced by area (technology 22), and mounting printed
// sheets onto board, which the plotter, sheet-fed offset and board printing
// routines share (only for parts with a mounting row in kasirtag; the
// callers call both only when technology switch 11 is on).

class TDataSet;
class TKalkMotor;

namespace KalkMotor {

void PlotterTagKalkulacio(TKalkMotor* Motor);
// Adds the mounting machine's spoilage percent and make-ready sheets to the
// part's surcharge figures (the make-ready sheets stay as they are); call
// after GetKtgHozzalek and before SetTagKHozzalek.
void KasirBeigazitas(TKalkMotor* Motor, double& ABeigiv, double& Ahozzalek, double& ATeljesIv, TDataSet* ATag);
// Adds the mounting cost, the board and the glue to the binding and
// material totals and the weight; the part's niv and khozalek are final.
void KasirKoltseg(TKalkMotor* Motor, double& AKoteszet, double& AAnyag, double& ASuly, TDataSet* ATag);

}  // namespace KalkMotor
