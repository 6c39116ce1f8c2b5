#pragma once
// The start-up of the customer engine link: assigns the hooks through which
// the partner, costing and job-bag forms reach it.

namespace KZWInit {

void Initialization();

}  // namespace KZWInit
