#pragma once
#include <cstdint>
#include <string>

#include "Helper/TimedRewardId.h"

namespace Keldo {

// Seasons that run on a timed allowance: starting one consumes a step of its allowance, and the
// season runs until that step comes back. The started flag stays set once set.
class SeasonStarts {
public:
    static constexpr const char* kStartedKeyFormat = "Season_{0}_Started";

    static void startRewardPeriod(TimedRewardId id);
    static bool isSeasonStarted(TimedRewardId id);
    // Started, and the allowance has not refilled yet.
    static bool isSeasonActivating(TimedRewardId id);
    // Seconds until the allowance refills; 0 once a step is available.
    static int64_t getSeasonSecondLeft(TimedRewardId id);

    static std::string startedKey(TimedRewardId id);
};

} // namespace Keldo
