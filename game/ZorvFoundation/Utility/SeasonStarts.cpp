/*
 * Pairs a stored flag per season with the timed allowance of the same id: the flag tells whether
 * the season was ever started, the allowance whether it still runs.
 */
#include "ZorvFoundation/Utility/SeasonStarts.h"

#include "Helper/TimedRewardSchedule.h"
#include "ZorvFoundation/Utility/StringUtils.h"
#include "engine/store/PreferenceStore.h"

namespace Keldo {

using Engine::PreferenceStore;

std::string SeasonStarts::startedKey(TimedRewardId id) { return StringUtils::FormatString(kStartedKeyFormat, timedRewardIdName(id)); }

void SeasonStarts::startRewardPeriod(TimedRewardId id) {
    TimedRewardSchedule::countToNextReward(id, 1);
    PreferenceStore::setBool(startedKey(id), true);
    PreferenceStore::save();
}

bool SeasonStarts::isSeasonStarted(TimedRewardId id) { return PreferenceStore::getBool(startedKey(id), false); }

// The flag keeps a season that was never started from counting as active when its allowance is 0.
// Once started, a count of 0 means running and 1 means over.
bool SeasonStarts::isSeasonActivating(TimedRewardId id) {
    return isSeasonStarted(id) && TimedRewardSchedule::getRewardSnapshot(id, false).availableCount == 0;
}

int64_t SeasonStarts::getSeasonSecondLeft(TimedRewardId id) { return TimedRewardSchedule::getRewardSnapshot(id, false).secondsToNext; }

} // namespace Keldo
