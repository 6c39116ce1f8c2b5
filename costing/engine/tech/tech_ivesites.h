#pragma once
// Sheeting (technology 103): a paper roll cut into sheets. Sheets from the
// ordered kilograms or paper metres from the ordered sheets, with threading
// waste, the loss at each roll change and a waste percentage; machine time
// and paper.

class TKalkMotor;

namespace KalkMotor {

void IvesitesTagKalkulacio(TKalkMotor* Motor);

}  // namespace KalkMotor
