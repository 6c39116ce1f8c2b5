#pragma once
// Start-up registration of the partner subsystem.

namespace PartnerInit {

// Assigns the procedure variables through which the lower layers, and the
// register's own seams, reach this subsystem's units. Called once at start-up.
void Initialization();

}  // namespace PartnerInit
