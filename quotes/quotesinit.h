#pragma once
// Start-up registration of the quotes subsystem.

namespace QuotesInit {

// Assigns the procedure variables through which the lower layers reach the
// quote units. Called once at start-up, after PartnerInit.
void Initialization();

}  // namespace QuotesInit
