#pragma once
// Printing on boards and panels (technology 23), priced by area: the gross
// printed area, the printing price (a fixed unit price on the installations
// that keep one, else the machine's bands), set-up, board material, ink, a
// spoilage percent on the material, mounting, weight and pages.

class TKalkMotor;

namespace KalkMotor {

void TablaTagKalkulacio(TKalkMotor* Motor);

}  // namespace KalkMotor
