/*
 * Progress of one day's reward, stored as fixed 32-bit values.
 */
#pragma once
#include <cstdint>

namespace Keldo {

enum class DayRewardStatus : int32_t { InProgress = 0, ReadyClaim = 1, Claimed = 2 };

} // namespace Keldo
