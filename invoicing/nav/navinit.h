#pragma once
// Start-up of the online invoice data reporting: assigns the hooks that the
// lower subsystems call for it.

namespace NavInit {
void Initialization();
}
