#pragma once

// The start-up of the business subsystems, in the order the executable runs
// it: each registers the services and hooks that the lower subsystems call.
namespace AlrendszerInit {

void Initialization();

}  // namespace AlrendszerInit
