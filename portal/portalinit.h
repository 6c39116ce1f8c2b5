#pragma once
// Start-up of the portal link: assigns the portal hooks the lower
// subsystems call (letter upload and deletion, the invitation link of a
// letter, the partner's portal invitation, the service address).

namespace PortalInit {
void Initialization();
void Finalization();
}  // namespace PortalInit
