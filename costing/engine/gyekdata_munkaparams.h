#pragma once
// Job-level helpers of the data module that need the quote subsystem.

#include <functional>

namespace GyekDataModule {

// The partner of a quote by its number, registered by the quotes; unassigned
// (or -1) the job's quote gives no partner.
extern std::function<int(int AjanlatSzam)> AjanlatPartnerProc;

}  // namespace GyekDataModule
