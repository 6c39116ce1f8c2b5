#pragma once
// Start-up registration of the job-part editors.

namespace TagSzerkesztoInit {

// Assigns the procedure variables through which the lower layers reach this
// subsystem. Called once at start-up.
void Initialization();
// The page builders of the embedded info, box, envelope, sheeting and
// air-cushion editors (part of Initialization).
void BeagyazasRegisztralas();

}  // namespace TagSzerkesztoInit
