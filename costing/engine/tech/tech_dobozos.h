#pragma once
// Die-cut box parts (technology 28): the finishing row's cost-list lines.
// The costing routine is TKalkMotor::DbzTagKalkulacio.

class TDataSet;

namespace KalkMotor {

// Appends the part's pre-cut, die-cut, cliché, gluing and paper lines to
// the cost-list dataset; nothing when the part has no finishing row.
void DbzTagKtgLista(TDataSet* Tag, TDataSet* Tktg);

}  // namespace KalkMotor
