#pragma once

// The services of the high-bay warehouse (subsystem 22) that the lower subsystems call.
// Nothing assigns them until the subsystem is built; an unassigned hook does nothing.

#include <functional>

struct THighBayHooks {
};

extern THighBayHooks HighBayHooks;
