#pragma once
// Start-up registration of the partner subsystem.

namespace PartnerInit {

// Assigns the procedure variables through which the lower layers reach this
// subsystem. Called once at start-up.
void Initialization();

}  // namespace PartnerInit
