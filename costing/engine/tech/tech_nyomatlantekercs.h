#pragma once
// Unprinted roll products (technology 46): material with laminate and
// lamination materials, roll finishing and machine extras; no printing.

class TKalkMotor;

namespace KalkMotor {

void NyomatlanTekercsTagKalkulacio(TKalkMotor* Motor);
// Before the parts are costed: the part's ordered quantity into its row and
// its pieces into the job's copies, so every part sees the same copies.
void NyomatlanTekercsMennyiseg(TKalkMotor* Motor);

}  // namespace KalkMotor
