/*
 * Reads fullness from the reward schedule on each call, keeping no state here.
 */
#include "Helper/TimedArtifactAd.h"

#include "Helper/TimedRewardSchedule.h"

namespace Keldo {

bool TimedArtifactAd::isFullTimedValue() const {
    return TimedRewardSchedule::getRewardSnapshot(TimedRewardId::ArtifactAd, false).availableCount > 0;
}

} // namespace Keldo
