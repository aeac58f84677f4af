#include "Helper/QuestProgress.h"

#include "Helper/CalendarHelper.h"
#include "Helper/TimedRewardSchedule.h"
#include "ZorvFoundation/Utility/LobbyEvents.h"
#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"

#include <algorithm>

namespace Keldo {

using Engine::PreferenceStore;

void QuestProgress::lateInit() { countStepForQuest(TimedRewardId::QdLogin, 1); }

void QuestProgress::countStepForQuest(TimedRewardId id, int steps) {
    int available = getRewardSnapshot(id).availableCount;
    if (available > 1) TimedRewardSchedule::countToNextReward(id, std::min(steps, available - 1));
    CheckNotificationEvent::trigger();
}

void QuestProgress::setCompletedStepsForQuest(TimedRewardId id, int steps) {
    auto row = TimedRewardSchedule::getRewardInfo(id);
    if (!row) return;
    TimedRewardSchedule::countToNextReward(id, std::clamp(steps, 0, std::max(0, row->stepLimit - 1)));
}

TimedRewardSnapshot QuestProgress::getRewardSnapshot(TimedRewardId id) {
    return TimedRewardSchedule::getRewardSnapshot(id, false);
}

std::optional<TimedRewardSnapshot> QuestProgress::setQuestRewardClaimed(TimedRewardId id) {
    if (getRewardSnapshot(id).availableCount != 1) {
        Engine::Log::info(Engine::str("QuestProgress: quest ", timedRewardIdName(id), " is not ready to claim"));
        return std::nullopt;
    }
    return TimedRewardSchedule::countToNextReward(id, 1);
}

namespace {

// The stars count one day: the day's first read or write finds the day's step on the schedule,
// takes it and starts again from 0, so no reader (the star bar, the quest entrance's dot) sees
// yesterday's stars.
void startDayOfStars() {
    if (TimedRewardSchedule::getRewardSnapshot(TimedRewardId::DailyQuestStar, false).availableCount <= 0) return;
    TimedRewardSchedule::countToNextReward(TimedRewardId::DailyQuestStar, 1);
    PreferenceStore::setInt(QuestProgress::kClaimedStarKey, 0);
    PreferenceStore::save();
}

} // namespace

int QuestProgress::getClaimedDailyQuestStar() {
    startDayOfStars();
    return PreferenceStore::getInt(kClaimedStarKey, 0);
}

void QuestProgress::setClaimedDailyQuestStar(int value) {
    startDayOfStars();
    PreferenceStore::setInt(kClaimedStarKey, value);
    PreferenceStore::save();
}

std::string QuestProgress::milestoneMaskKey(TimedCycle cycle) {
    int period = cycle == TimedCycle::Weekly ? CalendarHelper::getNowWeekInt() : CalendarHelper::getNowDateInt();
    return std::string(kMilestoneMaskPrefix) + std::string(timedCycleName(cycle)) + "_" + std::to_string(period);
}

void QuestProgress::setClaimedMilestone(TimedCycle cycle, int index) {
    if (index < 0 || index > 30) return;
    const std::string key = milestoneMaskKey(cycle);
    PreferenceStore::setInt(key, PreferenceStore::getInt(key, 0) | (1 << index));
    PreferenceStore::save();
}

bool QuestProgress::isClaimedMilestone(TimedCycle cycle, int index) {
    if (index < 0 || index > 30) return false;
    return (PreferenceStore::getInt(milestoneMaskKey(cycle), 0) & (1 << index)) != 0;
}

} // namespace Keldo
