#pragma once
// Sheet-fed offset costing (technologies 1 and 15) and the board-mounting
// steps it calls when switch 11 is on.

#include <functional>

class TKalkMotor;
class TDataSet;

namespace KalkMotor {

// Mounting onto board, supplied by the board-mounting routines; unassigned
// they do nothing. Beigazitas adds to the part's make-ready copies,
// surcharge percent and make-ready sheets; Koltseg adds to the binding and
// material sums and the weight.
extern std::function<void(TKalkMotor* Motor, double& ABeigiv, double& Ahozzalek, double& ATeljesIv, TDataSet* Tag)>
    KasirBeigazitasProc;
extern std::function<void(TKalkMotor* Motor, double& AKoteszet, double& AAnyag, double& ASuly, TDataSet* Tag)>
    KasirKoltsegProc;

// The surcharge percent of the press's band row at or below Mennyiseg for
// the part's colours (work and turn, perfecting, machine varnish; with
// Alnyomattal the underprint colours count apart); 0 below the first band.
double IvesGepHozzalekErtek(TDataSet* Tag, TDataSet* Gep, double Mennyiseg, bool Alnyomattal);
// The run spoilage of the press added to the make-ready spoilage nh (percent
// of the net sheets, or sheets per form), then rounded up so that net
// sheets, binding and printing spoilage make whole packs of the press
// ("Csomagolas" above 0), with the surcharge log lines.
double IvesFutasHozzalek(TKalkMotor* Motor, TDataSet* Tag, TDataSet* Gep, double Forms, double nh,
                         bool Alnyomattal);

}  // namespace KalkMotor
