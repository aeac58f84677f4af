/*
 * Asks the schedule on each call whether a step is available.
 */
#include "Helper/TimedRewardValue.h"

#include "Helper/TimedRewardSchedule.h"

namespace Keldo {

bool TimedRewardValue::isFullTimedValue() const {
    return TimedRewardSchedule::getRewardSnapshot(id_, false).availableCount > 0;
}

} // namespace Keldo
