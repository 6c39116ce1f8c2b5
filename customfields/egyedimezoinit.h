#pragma once
// Start-up registration of the custom fields and user-defined forms.

namespace EgyediMezoInit {

// Assigns the procedure variables through which the lower layers reach this
// subsystem. Called once at start-up.
void Initialization();

}  // namespace EgyediMezoInit
