/*
 * Drives QuestProgress through its static calls and reads the result back as the number of steps a
 * quest still has available. That number starts at the row's stepLimit and runs down: counting
 * stops at 1, which means ready to claim, and the claim itself takes it to 0. Progress, stars and
 * milestones live in PreferenceStore, so the table-driven tests wipe it between cases. A quest's
 * row has to be in TimedRewardSchedule before its steps are counted, and the TestWorld clock
 * decides when a daily or weekly period is over.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "tests/game/EventCounter.h"

#include "AssetData/EnumNames.h"
#include "Helper/BlackMarketStore.h"
#include "Helper/QuestProgress.h"
#include "Helper/TimedRewardSchedule.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/LobbyEvents.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/TestWorld.h"

using namespace Keldo;
using Engine::DateTime;
using Engine::PreferenceStore;
using Engine::Testing::TestWorld;
using Id = TimedRewardId;

namespace {

// In seconds. Added to the fixture's 09:00 start it crosses exactly one midnight, which is enough
// to end a daily period but not the week.
constexpr double kDay = 86400.0;

// Both rows are the game data's own, so whichever test appends them first they read the same.
const TimedRewardInfo kWatchAds{Id::QdWatchAds, TimedStyle::FixedHour, 0.f, 4, TimedCycle::Daily};
// A limit of 2 means one counted step plus the claim.
const TimedRewardInfo kLogin{Id::QdLogin, TimedStyle::FixedHour, 0.f, 2, TimedCycle::Daily};

using NotificationCounter = Testing::EventCounter<CheckNotificationEvent>;
using StepCounter = Testing::EventCounter<OnQuestStepCounted>;

// The game data's quest rows (data/quests.json) that the counting hooks reach.
TimedRewardInfo daily(Id id, int stepLimit) { return {id, TimedStyle::FixedHour, 0.f, stepLimit, TimedCycle::Daily}; }
TimedRewardInfo weekly(Id id, int stepLimit) { return {id, TimedStyle::FixedHour, 0.f, stepLimit, TimedCycle::Weekly}; }
// The last step of a row is the claim, so a limit is one above the work asked for: QwKill50Boss
// has 51, which is 50 bosses and then the claim.
const TimedRewardInfo kCountedRows[] = {
    daily(Id::QdPlayStage1, 2),        daily(Id::QdWinStage1, 2),          daily(Id::QdPlayDungeon, 3),
    daily(Id::QdOpenNormalChest, 2),   daily(Id::QdpenSpecialChest, 2),    daily(Id::QdDefeatEnemies, 101),
    daily(Id::QdDefeatBoss, 2),        weekly(Id::QwOpenSpecialChest5, 6), weekly(Id::QwBlackMarket5, 6),
    weekly(Id::QwBlackMarket10, 11),   weekly(Id::QwBlackMarket15, 16),    weekly(Id::QwCompleteQd6, 7),
    weekly(Id::QwCompleteQd14, 15),    weekly(Id::QwCompleteQd20, 21),     weekly(Id::QwKill20000, 20001),
    weekly(Id::QwKill40000, 40001),    weekly(Id::QwKill50Boss, 51),
};

class HelperQuestProgress : public ::testing::Test {
protected:
    void SetUp() override {
        // The schedule's rows outlive a single test, so a row is appended only when it is not
        // there yet. Appending takes a range, hence the one-element array.
        for (const TimedRewardInfo& row : {kWatchAds, kLogin}) {
            if (!TimedRewardSchedule::getRewardInfo(row.rewardId)) {
                const TimedRewardInfo rows[] = {row};
                TimedRewardSchedule::addRows(rows);
            }
            // Guards the numbers the tests rely on: if the row was already present with another
            // limit, this fatal check stops the test body from running at all.
            ASSERT_EQ(TimedRewardSchedule::getRewardInfo(row.rewardId)->stepLimit, row.stepLimit);
        }
    }
    // Reads the stored progress afresh through a snapshot, so a test sees the state after the
    // latest count, claim or clock change.
    static int available(Id id) { return QuestProgress::getRewardSnapshot(id).availableCount; }

    // Built before SetUp runs, so the clock is already set when rows are looked up. Starting in
    // midweek lets a test move to the next day without leaving the week.
    TestWorld world{7, DateTime(2026, 6, 17, 9, 0, 0)}; // a Wednesday
};

TEST_F(HelperQuestProgress, ProgressStopsOneStepShortOfTheClaim) {
    struct Case {
        std::vector<int> counts;
        int available;
        bool ready;
    };
    // With a limit of 4, counts of 1 and 1 leave 2. A single 3, five separate 1s and a single 10
    // all end at 1, because counting may not take the step kept for the claim.
    const Case cases[] = {
        {{}, 4, false}, {{1, 1}, 2, false}, {{3}, 1, true}, {{1, 1, 1, 1, 1}, 1, true}, {{10}, 1, true},
    };
    for (const Case& c : cases) {
        // Without this the counts of the previous case would carry over and the quest would not
        // start from 4.
        PreferenceStore::deleteAll();
        for (int units : c.counts) QuestProgress::countStepForQuest(Id::QdWatchAds, units);
        TimedRewardSnapshot snapshot = QuestProgress::getRewardSnapshot(Id::QdWatchAds);
        EXPECT_EQ(snapshot.availableCount, c.available) << c.counts.size() << " counts";
        EXPECT_EQ(QuestProgress::isReadyClaim(snapshot), c.ready);
        EXPECT_FALSE(QuestProgress::isClaimed(snapshot));
    }
}

TEST_F(HelperQuestProgress, ClaimTakesTheLastStepOnlyWhenComplete) {
    // Two of the three countable steps are done, leaving 2 available, so the claim below must be
    // refused and must not use up a step.
    QuestProgress::countStepForQuest(Id::QdWatchAds, 2);
    // Emptied first so that the quest name found in the log can only come from the refused claim.
    world.clearLog();
    EXPECT_FALSE(QuestProgress::setQuestRewardClaimed(Id::QdWatchAds));
    EXPECT_TRUE(world.logged("QdWatchAds"));
    EXPECT_EQ(available(Id::QdWatchAds), 2);

    // The third step brings the quest to 1, the one state in which a claim succeeds; the claim
    // then returns the snapshot with 0 available.
    QuestProgress::countStepForQuest(Id::QdWatchAds, 1);
    auto claimed = QuestProgress::setQuestRewardClaimed(Id::QdWatchAds);
    ASSERT_TRUE(claimed);
    EXPECT_EQ(claimed->availableCount, 0);
    EXPECT_TRUE(QuestProgress::isClaimed(QuestProgress::getRewardSnapshot(Id::QdWatchAds)));

    // At 0 the quest is closed for the period: neither a second claim nor further counting moves
    // it.
    EXPECT_FALSE(QuestProgress::setQuestRewardClaimed(Id::QdWatchAds));
    QuestProgress::countStepForQuest(Id::QdWatchAds, 5);
    EXPECT_EQ(available(Id::QdWatchAds), 0);

    // The next day the daily row is back at its full limit of 4, without an explicit reset.
    world.advanceDeviceTime(kDay);
    EXPECT_EQ(available(Id::QdWatchAds), 4);
}

TEST_F(HelperQuestProgress, CountingAlwaysRaisesTheNotificationCheck) {
    NotificationCounter counter;
    // These 3 units already complete the quest, so the next count changes nothing, yet it still
    // raises the check. The number of units does not matter either: three calls give three events.
    QuestProgress::countStepForQuest(Id::QdWatchAds, 3);
    QuestProgress::countStepForQuest(Id::QdWatchAds, 1);
    QuestProgress::countStepForQuest(Id::QdDefeatBoss, 1);
    EXPECT_EQ(counter.heard, 3);
    EXPECT_EQ(available(Id::QdWatchAds), 1);
}

// Each way the game counts a quest, and every quest it moves: the ones not named stay untouched.
TEST_F(HelperQuestProgress, EachCountingHookMovesItsQuestsAndNoOther) {
    TimedRewardSchedule::addQuestRows(kCountedRows);
    struct Case {
        const char* what;
        std::function<void()> act;
        // Steps are measured as stepLimit minus available, so a claim counts as one too. A quest
        // missing from the map is expected at 0.
        std::map<Id, int> stepsTaken;
    };
    // Ids 1 and 3 count as campaign stages, 1001 and 2001 as dungeons, and 0 as neither. Daily and
    // weekly rows stop separately: 150 enemies give the daily row 100, its limit of 101 less the
    // claim, while both weekly rows take all 150. Claiming a daily quest after one step shows 2
    // steps taken and moves the three QwCompleteQd rows by one; claiming a weekly quest moves no
    // other row.
    const Case cases[] = {
        {"a campaign stage entered", [] { QuestProgress::onEnterGame(1); }, {{Id::QdPlayStage1, 1}}},
        {"a dungeon entered", [] { QuestProgress::onEnterGame(1001); }, {{Id::QdPlayDungeon, 1}}},
        {"nothing entered", [] { QuestProgress::onEnterGame(0); }, {}},
        {"a campaign stage won", [] { QuestProgress::onGameWin(3); }, {{Id::QdWinStage1, 1}}},
        {"a dungeon won", [] { QuestProgress::onGameWin(2001); }, {}},
        {"a normal chest bought", [] { QuestProgress::onOpenChestPackage(PackageType::NormalChest); },
         {{Id::QdOpenNormalChest, 1}}},
        {"a special chest bought", [] { QuestProgress::onOpenChestPackage(PackageType::SpecialChest); },
         {{Id::QdpenSpecialChest, 1}, {Id::QwOpenSpecialChest5, 1}}},
        {"gold bought", [] { QuestProgress::onOpenChestPackage(PackageType::Gold1); }, {}},
        {"a black-market offer bought", [] { BlackMarketStore::setPurchasedIndex(3); },
         {{Id::QwBlackMarket5, 1}, {Id::QwBlackMarket10, 1}, {Id::QwBlackMarket15, 1}}},
        {"the same offer marked again", [] { BlackMarketStore::setPurchasedIndex(3); BlackMarketStore::setPurchasedIndex(3); },
         {{Id::QwBlackMarket5, 1}, {Id::QwBlackMarket10, 1}, {Id::QwBlackMarket15, 1}}},
        {"150 enemies defeated", [] { QuestProgress::countStepForQuest(Id::QdDefeatEnemies, 150); },
         {{Id::QdDefeatEnemies, 100}, {Id::QwKill20000, 150}, {Id::QwKill40000, 150}}},
        {"two bosses defeated", [] { QuestProgress::countStepForQuest(Id::QdDefeatBoss, 1); QuestProgress::countStepForQuest(Id::QdDefeatBoss, 1); },
         {{Id::QdDefeatBoss, 1}, {Id::QwKill50Boss, 2}}},
        {"a daily quest claimed",
         [] { QuestProgress::onEnterGame(1); QuestProgress::setQuestRewardClaimed(Id::QdPlayStage1); },
         {{Id::QdPlayStage1, 2}, {Id::QwCompleteQd6, 1}, {Id::QwCompleteQd14, 1}, {Id::QwCompleteQd20, 1}}},
        {"a daily quest not ready to claim", [] { QuestProgress::setQuestRewardClaimed(Id::QdPlayStage1); }, {}},
        {"a weekly quest claimed", [] { QuestProgress::setCompletedStepsForQuest(Id::QwKill50Boss, 50); QuestProgress::setQuestRewardClaimed(Id::QwKill50Boss); },
         {{Id::QwKill50Boss, 51}}},
    };
    for (const Case& c : cases) {
        // Also forgets bought offers: two cases in a row mark offer 3 and both expect a step,
        // which holds only if the mark of the first case is gone.
        PreferenceStore::deleteAll();
        c.act();
        // Walks the whole table rather than the expected quests, so a hook that moves an extra row
        // fails here.
        for (const TimedRewardInfo& row : kCountedRows) {
            const auto taken = c.stepsTaken.find(row.rewardId);
            EXPECT_EQ(row.stepLimit - available(row.rewardId), taken == c.stepsTaken.end() ? 0 : taken->second)
                << c.what << ": " << timedRewardIdName(row.rewardId);
        }
    }
}

// The quest entrance listens for the step event: it comes with a step counted, not with a count
// that changed nothing.
TEST_F(HelperQuestProgress, AStepCountedIsAnnounced) {
    // Needed for the onEnterGame call further down, which counts on a row the fixture does not
    // add.
    TimedRewardSchedule::addQuestRows(kCountedRows);
    StepCounter steps;
    // Two units in one call make one event, not two.
    QuestProgress::countStepForQuest(Id::QdWatchAds, 2);
    EXPECT_EQ(steps.heard, 1);
    // Only one countable step is left, so 5 units are cut down to 1; that is still a change and is
    // announced.
    QuestProgress::countStepForQuest(Id::QdWatchAds, 5);
    EXPECT_EQ(steps.heard, 2) << "the step that completes it";
    QuestProgress::countStepForQuest(Id::QdWatchAds, 1);
    EXPECT_EQ(steps.heard, 2) << "a complete quest takes no step";
    QuestProgress::onEnterGame(2);
    EXPECT_EQ(steps.heard, 3);
    // Zero units change nothing, so no event follows.
    QuestProgress::countStepForQuest(Id::QdWatchAds, 0);
    EXPECT_EQ(steps.heard, 3);
}

TEST_F(HelperQuestProgress, CompletedStepsAreClampedToTheQuest) {
    // 99 is cut to the 3 steps that can be done before the claim, leaving 1; -4 is raised to 0
    // steps, leaving the full 4. Neither can mark the quest as claimed.
    QuestProgress::setCompletedStepsForQuest(Id::QdWatchAds, 99);
    EXPECT_EQ(available(Id::QdWatchAds), 1);
    PreferenceStore::deleteAll();
    QuestProgress::setCompletedStepsForQuest(Id::QdWatchAds, -4);
    EXPECT_EQ(available(Id::QdWatchAds), 4);
}

TEST_F(HelperQuestProgress, LoginQuestAdvancesAtEachStartUntilComplete) {
    // Calling lateInit stands for a game start. The first one takes the quest from 2 to 1, the
    // second finds it complete, and after the claim it stays at 0 until the next day.
    QuestProgress::instance().lateInit();
    EXPECT_EQ(available(Id::QdLogin), 1);
    QuestProgress::instance().lateInit();
    EXPECT_EQ(available(Id::QdLogin), 1);
    ASSERT_TRUE(QuestProgress::setQuestRewardClaimed(Id::QdLogin));
    QuestProgress::instance().lateInit();
    EXPECT_EQ(available(Id::QdLogin), 0);
    world.advanceDeviceTime(kDay);
    QuestProgress::instance().lateInit();
    EXPECT_EQ(available(Id::QdLogin), 1);
}

TEST_F(HelperQuestProgress, DailyStarsAreStoredUntilReset) {
    EXPECT_EQ(QuestProgress::getClaimedDailyQuestStar(), 0);
    QuestProgress::setClaimedDailyQuestStar(40);
    // Reads the stored value directly, which ties the getter and setter to this key.
    EXPECT_EQ(PreferenceStore::getInt(QuestProgress::kClaimedStarKey), 40);
    QuestProgress::resetClaimedDailyQuestStar();
    EXPECT_EQ(QuestProgress::getClaimedDailyQuestStar(), 0);
}

// Yesterday's stars never reach a reader: the first read of a new day, wherever it comes
// from, finds 0 (the quest entrance's dot reads them without drawing the star bar).
TEST_F(HelperQuestProgress, ANewDaysFirstReadFindsNoStars) {
    QuestProgress::setClaimedDailyQuestStar(60);
    EXPECT_EQ(QuestProgress::getClaimedDailyQuestStar(), 60) << "the same day keeps its stars";
    world.advanceDeviceTime(kDay);
    EXPECT_EQ(QuestProgress::getClaimedDailyQuestStar(), 0);
    QuestProgress::setClaimedDailyQuestStar(10);
    EXPECT_EQ(QuestProgress::getClaimedDailyQuestStar(), 10) << "only the day's first read restarts the count";
    world.advanceDeviceTime(kDay);
    // The argument is evaluated first, so the read notices the new day and gives 0 before 5 is
    // added. Had yesterday's 10 survived, the result would be 15.
    QuestProgress::setClaimedDailyQuestStar(QuestProgress::getClaimedDailyQuestStar() + 5);
    EXPECT_EQ(QuestProgress::getClaimedDailyQuestStar(), 5);
}

TEST_F(HelperQuestProgress, MilestoneBitsBelongToTheirCycleAndPeriod) {
    // Two milestones in one cycle show that setting a second bit keeps the first, and the weekly
    // one shows that the cycles do not share bits.
    QuestProgress::setClaimedMilestone(TimedCycle::Daily, 2);
    QuestProgress::setClaimedMilestone(TimedCycle::Daily, 0);
    QuestProgress::setClaimedMilestone(TimedCycle::Weekly, 4);
    EXPECT_TRUE(QuestProgress::isClaimedMilestone(TimedCycle::Daily, 2));
    EXPECT_TRUE(QuestProgress::isClaimedMilestone(TimedCycle::Daily, 0));
    EXPECT_FALSE(QuestProgress::isClaimedMilestone(TimedCycle::Daily, 1));
    EXPECT_FALSE(QuestProgress::isClaimedMilestone(TimedCycle::Daily, 4));
    EXPECT_FALSE(QuestProgress::isClaimedMilestone(TimedCycle::Weekly, 2));
    EXPECT_TRUE(QuestProgress::isClaimedMilestone(TimedCycle::Weekly, 4));

    // One second past midnight ends the daily period alone; the weekly bit has to last until
    // Monday.
    world.setDeviceTime(DateTime(2026, 6, 18, 0, 0, 1)); // Thursday, same week
    EXPECT_FALSE(QuestProgress::isClaimedMilestone(TimedCycle::Daily, 2));
    EXPECT_FALSE(QuestProgress::isClaimedMilestone(TimedCycle::Daily, 0));
    EXPECT_TRUE(QuestProgress::isClaimedMilestone(TimedCycle::Weekly, 4));

    world.setDeviceTime(DateTime(2026, 6, 22, 0, 0, 1)); // next Monday
    EXPECT_FALSE(QuestProgress::isClaimedMilestone(TimedCycle::Weekly, 4));
}

TEST_F(HelperQuestProgress, MilestonesAskRisingStars) {
    // Fatal, because the code below indexes entries 3 and 4 directly.
    ASSERT_EQ(QuestProgress::milestones.size(), 5u);
    for (size_t i = 0; i < QuestProgress::milestones.size(); ++i) {
        const QuestMilestone& m = QuestProgress::milestones[i];
        // Index 0 asks 20 stars and gives 2 experience, index 4 asks 100 stars and gives 10.
        EXPECT_EQ(m.stars, int(i + 1) * 20);
        ASSERT_EQ(m.rewards.size(), 2u);
        EXPECT_EQ(m.rewards[1].rewardType, RewardType::BattlePassXp);
        EXPECT_EQ(m.rewards[1].amount, int(i + 1) * 2);
    }
    EXPECT_EQ(QuestProgress::milestones[3].rewards[0].rewardType, RewardType::Gold);
    EXPECT_EQ(QuestProgress::milestones[3].rewards[0].amount, 1000);
    EXPECT_EQ(QuestProgress::milestones[4].rewards[0].amount, 100);
}

} // namespace
