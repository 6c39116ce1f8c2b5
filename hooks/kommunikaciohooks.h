#pragma once

// The services of the communication (subsystem 5) that the lower subsystems call.
// KommunikacioInit::Initialization() assigns them; an unassigned hook does nothing.

#include <functional>

struct TKommunikacioHooks {
};

extern TKommunikacioHooks KommunikacioHooks;
