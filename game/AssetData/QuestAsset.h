#pragma once
#include <string>

#include "Helper/TimedRewardInfo.h"

namespace Keldo {

// One daily or weekly quest; its allowance row's step count is the quest's progress.
struct QuestAsset {
    std::string title;
    std::string description;
    TimedRewardInfo timedInfo;
    int dailyQuestStarValue = 0;

    // Steps needed to complete the quest.
    int questValue() const { return timedInfo.stepLimit - 1; }
};

} // namespace Keldo
