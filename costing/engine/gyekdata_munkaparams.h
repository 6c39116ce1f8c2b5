#pragma once
// Job-level helpers of the data module that need the quote subsystem.

#include <functional>

namespace GyekDataModule {


}  // namespace GyekDataModule
