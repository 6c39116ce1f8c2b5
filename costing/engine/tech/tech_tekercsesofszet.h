#pragma once
// Web offset part costing (technology 10): plates and plate changes,
// washing, press prices and modifiers, spoilage sheets, press time, paper
// from the part's paper rows or its own size, ink by webs, plates and
// packing.

class TKalkMotor;

namespace KalkMotor {

// Costs the engine's current part (Tag on the part, Munka on the job,
// TagKtg its cost rows); the part is posted and the engine's sums grow.
void TekercsesOfszetTagKalkulacio(TKalkMotor* Motor);

}  // namespace KalkMotor
