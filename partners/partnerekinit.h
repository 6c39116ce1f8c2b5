#pragma once
// Start-up registration of the partner register's units.

namespace PartnerekInit {

// Assigns the procedure variables through which the lower layers reach this
// subsystem. Called once at start-up.
void Initialization();

}  // namespace PartnerekInit
