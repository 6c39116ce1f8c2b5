#pragma once
// Start-up registration of the calculation editor and the costing masters.

namespace KalkSzerkesztoInit {

// Assigns the procedure variables through which the lower layers reach this
// subsystem. Called once at start-up.
void Initialization();

}  // namespace KalkSzerkesztoInit
