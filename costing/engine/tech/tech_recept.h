#pragma once
// Products made by a recipe from components (technology 104): the quantity
// is a weight, the machine is priced by time with a minimum, the material is
// the weighted price of the components.

class TKalkMotor;

namespace KalkMotor {

void ReceptTagKalkulacio(TKalkMotor* Motor);

}  // namespace KalkMotor
