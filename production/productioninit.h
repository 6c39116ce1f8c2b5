#pragma once
// Start-up registration of the production subsystem.

namespace ProductionInit {

// Assigns the procedure variables through which the lower layers reach the
// production units. Called once at start-up, after JobbagInit.
void Initialization();

}  // namespace ProductionInit
