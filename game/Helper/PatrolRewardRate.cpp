/*
 * Derives each patrol amount from the hourly rate: the current reward by quarter-hour steps, the
 * quick one by five hours.
 */
#include "Helper/PatrolRewardRate.h"

#include "Helper/StageProgress.h"
#include "Helper/TimedRewardSchedule.h"

namespace Keldo {

Pair<int> PatrolRewardRate::getRewardPerHour() {
    const float factor = 1.f + 0.15f * float(StageProgress::reachedIndex());
    return {int(310.f * factor), int(540.f * factor)};
}

Pair<int> PatrolRewardRate::getCurrentReward() {
    const Pair<int> perHour = getRewardPerHour();
    const auto row = TimedRewardSchedule::getRewardInfo(TimedRewardId::CumulativeReward);
    const int steps = row ? TimedRewardSchedule::getAvailableRewardCount(*row) : 0;
    // At stage index 0, 3 available steps give 310 x 0.25 x 3 = 232.5, kept as 232, and 540 x 0.25
    // x 3 = 405.
    return {int(float(perHour.value1) * 0.25f * float(steps)), int(float(perHour.value2) * 0.25f * float(steps))};
}

Pair<int> PatrolRewardRate::getOneTimeQuickReward() {
    const Pair<int> perHour = getRewardPerHour();
    return {perHour.value1 * 5, perHour.value2 * 5};
}

} // namespace Keldo
