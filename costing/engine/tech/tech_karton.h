#pragma once
// Carton parts (technology 27): no machine costing, the operations are
// priced through the part's cost rows; quantities, weight and the paper
// cost kept on the part.

class TKalkMotor;

namespace KalkMotor {

void KartonTagKalkulacio(TKalkMotor* Motor);

}  // namespace KalkMotor
