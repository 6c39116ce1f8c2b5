#pragma once

// The start-up of the customer-specific costing editions: assigns their hooks.

namespace EditionsInit {

void Initialization();

}  // namespace EditionsInit
