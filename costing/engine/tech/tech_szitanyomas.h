#pragma once
// Screen printing (technology 30): sheets and spoilage (written to the
// surcharge log), impressions with a minimum per form, the impression price
// by machine category or from the machine's bands, the screens (frames,
// stencil material and ink per screen row), make-ready, copying and paper.

class TDataSet;
class TKalkMotor;

namespace KalkMotor {

void SzitaTagKalkulacio(TKalkMotor* Motor);
// The impression price of the machine category that fits the part's cut
// size, for the amount.
double SzitaGepKategoriaAr(TKalkMotor* Motor, double Mennyiseg);
// The frame price for the current screen row (0 unless the part's screens
// are made); writes the frame size into the row.
double SzitaKeretAr(TKalkMotor* Motor, TDataSet* Szitasor);
// The machine's spoilage percent for all the part's colours.
double SzitaHozzalekSzazalek(TKalkMotor* Motor, double Mennyiseg);

}  // namespace KalkMotor
