#pragma once
// The costing routines of the printing technologies: one slot per
// technology code. A technology registers its routine at start-up; the
// costing run calls the routine of each part's code, and a code without a
// routine costs nothing.
//
// A routine is entered with the engine's Tag on the part, Munka on the job
// and TagKtg holding exactly that part's cost rows. It computes the part's
// spoilage surcharge, puts Tag into edit state and sets its binding
// spoilage, writes the part's quantities and prices, adds its costs to the
// engine's sums, prices the part's cost rows (SetTagKtgAr), posts the part
// and calls SumTagMennyisegek last. It reports a missing machine or another
// fault by raising (KalkMotor::EKalkHiba); the run then rolls back.

#include <functional>

class TKalkMotor;

namespace TechUnit {

using TTechKalkulacio = std::function<void(TKalkMotor* Motor)>;

// Sets (or, with an empty routine, clears) the routine of a technology code.
void RegisterTechKalkulacio(int Techkod, TTechKalkulacio Routine);
// The routine of a code; nullptr when there is none.
const TTechKalkulacio* TechKalkulacio(int Techkod);
// Sets (or clears) the quantity step of a technology code: run on each such
// part, in part order, before any part is costed. It settles what a part
// decides for the whole job (the job's copies), so that every part of the
// run sees the same job quantities whatever the order of the parts.
void RegisterTechMennyiseg(int Techkod, TTechKalkulacio Routine);
// The quantity step of a code; nullptr when there is none.
const TTechKalkulacio* TechMennyiseg(int Techkod);
// Removes every routine and quantity step (tests start from an empty table).
void ClearTechKalkulaciok();

}  // namespace TechUnit
