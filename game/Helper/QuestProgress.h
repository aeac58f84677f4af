#pragma once
#include "AssetData/EconomyEnums.h"
#include "AssetData/PackageItem.h"
#include "Helper/TimedRewardId.h"
#include "Helper/TimedRewardInfo.h"
#include "Helper/TimedRewardSnapshot.h"
#include "ZorvFoundation/Utility/IHelperInit.h"
#include "ZorvFoundation/Utility/LazySingleton.h"

#include <optional>
#include <string>
#include <vector>

namespace Keldo {

// A reward step of the daily quest stars.
struct QuestMilestone {
    int stars = 0; // claimed daily stars needed
    std::vector<PackageItem> rewards;
};

// Daily and weekly quests on the timed reward schedule: a quest's row has stepLimit = target + 1
// steps per cycle; progress consumes steps but never the last one, so exactly 1 step left means
// complete and 0 means claimed. Also keeps the claimed daily stars and, per cycle and calendar
// period, the mask of claimed star milestones (a new day or week reads an empty mask unwritten).
// Every write saves at once.
class QuestProgress : public IHelperInit, public LazySingleton<QuestProgress> {
public:
    inline static const std::vector<QuestMilestone> milestones = {
        {20, {{RewardType::Diamond, 20, 0}, {RewardType::BattlePassXp, 2, 0}}},
        {40, {{RewardType::Gold, 500, 0}, {RewardType::BattlePassXp, 4, 0}}},
        {60, {{RewardType::Diamond, 50, 0}, {RewardType::BattlePassXp, 6, 0}}},
        {80, {{RewardType::Gold, 1000, 0}, {RewardType::BattlePassXp, 8, 0}}},
        {100, {{RewardType::Diamond, 100, 0}, {RewardType::BattlePassXp, 10, 0}}},
    };

    static constexpr const char* kClaimedStarKey = "QuestProgress_ClaimedDailyStar";
    static constexpr const char* kMilestoneMaskPrefix = "QuestProgress_Milestone_";

    void init() override {}
    // Needs the quest rows on the schedule (its late start-up runs first).
    void lateInit() override;

    // Counts up to one step short of complete, and the same deeds on the weekly quests that
    // gather them; raises OnQuestStepCounted when a quest moved and CheckNotificationEvent either way.
    static void countStepForQuest(TimedRewardId id, int steps);
    static void setCompletedStepsForQuest(TimedRewardId id, int steps);
    static TimedRewardSnapshot getRewardSnapshot(TimedRewardId id);
    static bool isReadyClaim(const TimedRewardSnapshot& snapshot) { return snapshot.availableCount == 1; }
    static bool isClaimed(const TimedRewardSnapshot& snapshot) { return snapshot.availableCount == 0; }
    // Consumes the last step of a complete quest; none (and a log line) when it is not exactly complete.
    // A daily quest claimed is a step of the weekly "complete daily quests" quests.
    static std::optional<TimedRewardSnapshot> setQuestRewardClaimed(TimedRewardId id);

    // A new day's first read or write restarts the count from 0.
    static int getClaimedDailyQuestStar();
    static void setClaimedDailyQuestStar(int value);
    static void resetClaimedDailyQuestStar() { setClaimedDailyQuestStar(0); }

    static void setClaimedMilestone(TimedCycle cycle, int index);
    static bool isClaimedMilestone(TimedCycle cycle, int index);
    static std::string milestoneMaskKey(TimedCycle cycle);

    // A run entered counts a stage played (a campaign stage) or a dungeon played; the callers
    // call it once per run, when the board is entered.
    static void onEnterGame(int stageId);
    // A won campaign stage counts a stage won.
    static void onGameWin(int stageId);
    // A chest bought in the shop counts a chest of its kind opened.
    static void onOpenChestPackage(PackageType packageType);
    // An offer bought at the black market, for the weekly black-market quests.
    static void onBlackMarketPurchase();

private:
    friend class LazySingleton<QuestProgress>;
    QuestProgress() = default;
};

} // namespace Keldo
