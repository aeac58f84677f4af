#pragma once
#include <cstdint>

namespace Keldo {

// What an allowance offers at one moment: the steps available now and, where the schedule fills
// it, the whole seconds until the next step or cycle reset (0 otherwise).
struct TimedRewardSnapshot {
    int availableCount = 0;
    int64_t secondsToNext = 0;

    bool operator==(const TimedRewardSnapshot&) const = default;
};

} // namespace Keldo
