#pragma once
// The start-up of the dispatch subsystem: assigns the hooks of the lower
// layers that stand for it.

namespace DispatchInit {

void Initialization();

}  // namespace DispatchInit
