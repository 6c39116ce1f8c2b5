#pragma once
// Start-up registration of the job-bag subsystem.

namespace JobbagInit {

// Assigns the procedure variables through which the lower layers reach the
// job-bag units. Called once at start-up, after QuotesInit.
void Initialization();

}  // namespace JobbagInit
