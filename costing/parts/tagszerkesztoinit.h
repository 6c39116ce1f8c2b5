#pragma once
// Start-up registration of the job-part editors.

namespace TagSzerkesztoInit {

// Assigns the procedure variables through which the lower layers reach this
// subsystem. Called once at start-up.
void Initialization();

}  // namespace TagSzerkesztoInit
