#pragma once
#include "ZorvFoundation/Utility/Pair.h"

namespace Keldo {

// The two patrol amounts per hour, scaled by stage progress.
class PatrolRewardRate {
public:
    PatrolRewardRate() = delete;

    // (310, 540) x (1 + 0.15 x the reached stage index), each truncated.
    static Pair<int> getRewardPerHour();
    // A quarter hour's worth per available CumulativeReward step, truncated.
    static Pair<int> getCurrentReward();
    // Five hours' worth.
    static Pair<int> getOneTimeQuickReward();
};

} // namespace Keldo
