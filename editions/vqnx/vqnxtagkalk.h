#pragma once
// The VQNX edition's costing of one part of a chain: sheet counts, machine
// parameters, plates and plate changes, times, pass-through sheets, and the
// part's preparation, printing, cutting, paper, plate and ink costs added to
// the engine's sums. Spoilage is not a sheet allowance here: the allowance
// fields stay 0 and losses are percentages.

class TDataSet;
class TKalkMotor;

namespace VQNXTagKalk {

// Costs the engine's current part (Tag, Munka and its cost rows TagKtg);
// the part is posted, or left unchanged on an error, which passes on.
void TagKalkulacio(TKalkMotor* Motor, TDataSet* Tag, TDataSet* Munka, TDataSet* TagKtg);

}  // namespace VQNXTagKalk
