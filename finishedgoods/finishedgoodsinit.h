#pragma once
// The start-up of the finished goods: assigns the hooks the lower subsystems
// call for it.

namespace FinishedGoodsInit {
void Initialization();
}  // namespace FinishedGoodsInit
