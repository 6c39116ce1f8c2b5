#pragma once
// Start-up registration of the communication subsystem (mail, letters, messages, attachments).

namespace KommunikacioInit {

// Assigns the procedure variables through which the lower layers reach this
// subsystem. Called once at start-up.
void Initialization();

}  // namespace KommunikacioInit
