#pragma once
// Plotter printing priced by running metre of media (technology 25).

class TKalkMotor;

namespace KalkMotor {

void PlotterFutoTagKalkulacio(TKalkMotor* Motor);

}  // namespace KalkMotor
