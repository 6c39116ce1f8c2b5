#pragma once
// Digital roll printing (technology 42): labels printed from the roll on a
// digital press, priced per metre or m2 from a price band, or per colour and
// click in S/W mode; spoilage from the job's and the part's surcharges, roll
// changes, machine extras, roll finishing, material and cores.

class TKalkMotor;

namespace KalkMotor {

void DigitTekercsTagKalkulacio(TKalkMotor* Motor);

}  // namespace KalkMotor
