#pragma once
// Offset roll labels (technology 43): the quantity from the job's copies,
// the repeat from the labels, the press speed in cylinder turns converted to
// metres, plates priced per plate, two pages a part.

class TKalkMotor;

namespace KalkMotor {

void OfszetTekercsTagKalkulacio(TKalkMotor* Motor);

}  // namespace KalkMotor
