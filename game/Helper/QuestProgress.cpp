/*
 * Turns game events into steps on the timed reward schedule, and keeps the daily stars and
 * milestone marks in the preference store. Handlers such as onGameWin pick a quest id and pass it
 * to countStepForQuest, which moves that quest and its related weekly quests and then raises the
 * events. Claiming takes a quest's last step, and a claimed daily quest feeds weekly quests
 * through the same path. The star count relies on the schedule to tell when a new day has begun.
 */
#include "Helper/QuestProgress.h"

#include "Helper/BattleSession.h"
#include "Helper/CalendarHelper.h"
#include "Helper/TimedRewardSchedule.h"
#include "ZorvFoundation/Utility/LobbyEvents.h"
#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"

#include <algorithm>

namespace Keldo {

using Engine::PreferenceStore;

// Runs at every start; once the login quest is complete, countSteps takes no more.
void QuestProgress::lateInit() { countStepForQuest(TimedRewardId::QdLogin, 1); }

namespace {

// The weekly quests that gather the deeds a daily quest counts: each counts the same units.
const std::vector<TimedRewardId>& weeklyAlongside(TimedRewardId daily) {
    static const std::vector<TimedRewardId> none;
    static const std::vector<TimedRewardId> enemies{TimedRewardId::QwKill20000, TimedRewardId::QwKill40000};
    static const std::vector<TimedRewardId> bosses{TimedRewardId::QwKill50Boss};
    static const std::vector<TimedRewardId> specialChests{TimedRewardId::QwOpenSpecialChest5};
    switch (daily) {
    case TimedRewardId::QdDefeatEnemies: return enemies;
    case TimedRewardId::QdDefeatBoss: return bosses;
    case TimedRewardId::QdpenSpecialChest: return specialChests;
    default: return none;
    }
}

// True when a step was taken.
bool countSteps(TimedRewardId id, int steps) {
    if (steps <= 0) return false;
    const int available = QuestProgress::getRewardSnapshot(id).availableCount;
    // 1 left is complete and 0 is claimed, so neither may move. With 3 left and 5 steps asked for,
    // min(5, 3 - 1) takes 2 and leaves the 1 that the claim needs.
    if (available <= 1) return false;
    TimedRewardSchedule::countToNextReward(id, std::min(steps, available - 1));
    return true;
}

} // namespace

void QuestProgress::countStepForQuest(TimedRewardId id, int steps) {
    bool counted = countSteps(id, steps);
    // countSteps stands left of || so that it runs for each weekly quest even when counted is
    // already true. The weekly quests get the full steps, also when the daily quest is complete.
    for (TimedRewardId weekly : weeklyAlongside(id)) counted = countSteps(weekly, steps) || counted;
    if (counted) OnQuestStepCounted::trigger();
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
    // Takes the count from 1 to 0, so a second claim in the same cycle fails the check above.
    const TimedRewardSnapshot claimed = TimedRewardSchedule::countToNextReward(id, 1);
    const auto row = TimedRewardSchedule::getRewardInfo(id);
    // The cycle check keeps a claimed weekly quest from counting towards these.
    if (row && row->timedCycle == TimedCycle::Daily) {
        for (TimedRewardId weekly : {TimedRewardId::QwCompleteQd6, TimedRewardId::QwCompleteQd14, TimedRewardId::QwCompleteQd20})
            countStepForQuest(weekly, 1);
    }
    return claimed;
}

void QuestProgress::onEnterGame(int stageId) {
    switch (BattleSession::getPlayMode(stageId)) {
    case PlayMode::Stage: countStepForQuest(TimedRewardId::QdPlayStage1, 1); break;
    case PlayMode::Dungeon: countStepForQuest(TimedRewardId::QdPlayDungeon, 1); break;
    default: break;
    }
}

void QuestProgress::onGameWin(int stageId) {
    if (BattleSession::getPlayMode(stageId) == PlayMode::Stage) countStepForQuest(TimedRewardId::QdWinStage1, 1);
}

// The special chest's daily id also moves QwOpenSpecialChest5, through weeklyAlongside.
void QuestProgress::onOpenChestPackage(PackageType packageType) {
    if (packageType == PackageType::NormalChest) countStepForQuest(TimedRewardId::QdOpenNormalChest, 1);
    else if (packageType == PackageType::SpecialChest) countStepForQuest(TimedRewardId::QdpenSpecialChest, 1);
}

void QuestProgress::onBlackMarketPurchase() {
    for (TimedRewardId weekly : {TimedRewardId::QwBlackMarket5, TimedRewardId::QwBlackMarket10, TimedRewardId::QwBlackMarket15})
        countStepForQuest(weekly, 1);
}

namespace {

// The stars count one day: the day's first read or write finds the day's step on the schedule,
// takes it and starts again from 0, so no reader (the star bar, the quest entrance's dot) sees
// yesterday's stars.
void startDayOfStars() {
    // No step left means today's was already taken, so the stored count belongs to today.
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
    // Must come before the write: otherwise the day's next read would still find the step and
    // reset the new value to 0.
    startDayOfStars();
    PreferenceStore::setInt(kClaimedStarKey, value);
    PreferenceStore::save();
}

std::string QuestProgress::milestoneMaskKey(TimedCycle cycle) {
    // The period in the key gives each day or week its own mask; a cycle other than Weekly goes by
    // the date.
    int period = cycle == TimedCycle::Weekly ? CalendarHelper::getNowWeekInt() : CalendarHelper::getNowDateInt();
    return std::string(kMilestoneMaskPrefix) + std::string(timedCycleName(cycle)) + "_" + std::to_string(period);
}

void QuestProgress::setClaimedMilestone(TimedCycle cycle, int index) {
    // Bits 0 to 30 lie below the sign bit of the int mask; other indexes are ignored.
    if (index < 0 || index > 30) return;
    const std::string key = milestoneMaskKey(cycle);
    // OR keeps earlier claims: a mask of 1 (index 0) with index 2 added becomes 1 | 4 = 5.
    // Claiming an index twice changes nothing.
    PreferenceStore::setInt(key, PreferenceStore::getInt(key, 0) | (1 << index));
    PreferenceStore::save();
}

bool QuestProgress::isClaimedMilestone(TimedCycle cycle, int index) {
    if (index < 0 || index > 30) return false;
    return (PreferenceStore::getInt(milestoneMaskKey(cycle), 0) & (1 << index)) != 0;
}

} // namespace Keldo
