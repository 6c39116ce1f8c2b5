#pragma once
// Foam (technology 26) and info parts (technology 50): no machine costing,
// the operations are priced through the part's cost rows; quantities,
// weight, the thickness of an info part and the foam material.

class TKalkMotor;

namespace KalkMotor {

void HabInfoTagKalkulacio(TKalkMotor* Motor);
// The part's weight: tagsuly per piece when above 0, else from the
// grammage, the size and half the pages; times the copies and db.
void HabInfoSuly(TKalkMotor* Motor);

}  // namespace KalkMotor
