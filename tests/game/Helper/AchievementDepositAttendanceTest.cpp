/*
 * Checks achievement levels, deposit milestones and the attendance calendar by changing a value, a
 * deposit total or the device date, then asking the static helpers what may be claimed. The
 * helpers take their rules from asset objects built here or from the milestone table, and keep
 * their own progress between calls, so the order of calls within a test matters. Each test gets a
 * new fixture with its own TestWorld and expects to start with no progress. The attendance tests
 * also need a LobbyResourceHolder in the scene, because the tracker finds its events through it.
 */
#include <gtest/gtest.h>

#include "tests/game/EventCounter.h"

#include <limits>

#include "Game/Lobby/LobbyResourceHolder.h"
#include "Helper/AchievementProgress.h"
#include "Helper/AttendanceEventTracker.h"
#include "Helper/DepositGiftHelper.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/InitScript.h"
#include "ZorvFoundation/Utility/LobbyEvents.h"
#include "ZorvFoundation/Utility/StartupLists.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/TestWorld.h"

using namespace Keldo;
using Engine::DateTime;
using Engine::PreferenceStore;
using Engine::Testing::TestWorld;

namespace {

using NotificationCounter = Testing::EventCounter<CheckNotificationEvent>;

// The interval of 1 makes the required value grow with each level: base 10 and growth 10 ask 10,
// 20 and 30 at levels 0, 1 and 2. No test here looks at the reward.
AchievementAsset achievement(AchievementType type, float base, float growth, int maxLevel) {
    AchievementAsset asset;
    asset.achievementType = type;
    asset.maxLevel = maxLevel;
    asset.requireValue.value = base;
    asset.requireValue.incrementValue = growth;
    asset.requireValue.incrementInterval = 1;
    asset.reward = PackageItem(RewardType::Diamond, 10, 0);
    return asset;
}

// Both checks are needed: isReadyClaim compares only the value with the requirement and stays true
// at the top level.
bool claimable(const AchievementAsset& asset) {
    return AchievementProgress::isReadyClaim(asset) && !AchievementProgress::isReachedMaxLevel(asset);
}

class HelperAchievementProgress : public ::testing::Test {
protected:
    TestWorld world;
};

// Two increases give 15 + 10 = 25, which covers the first two levels but not the third.
TEST_F(HelperAchievementProgress, ProgressIsCumulativeAndEachLevelAsksMore) {
    const AchievementAsset gold = achievement(AchievementType::EarnGold, 10.f, 10.f, 2);
    NotificationCounter counter;
    AchievementProgress::increasingValue(AchievementType::EarnGold, 15.f);
    AchievementProgress::increasingValue(AchievementType::EarnGold, 10.f);
    // One notification check is heard per increase, so two small increases are not merged into
    // one.
    EXPECT_EQ(counter.heard, 2);
    EXPECT_FLOAT_EQ(AchievementProgress::getCurrentValue(AchievementType::EarnGold), 25.f);
    EXPECT_FLOAT_EQ(AchievementProgress::getCurrentValue(AchievementType::EarnDiamond), 0.f);

    struct Step {
        float required;
        bool ready;
        bool maxed;
    };
    // With a value of 25 the levels ask 10 (met), 20 (met) and 30 (not met). Level 2 equals
    // maxLevel 2, so the last row is also maxed.
    const Step steps[] = {{10.f, true, false}, {20.f, true, false}, {30.f, false, true}};
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(AchievementProgress::getLevel(AchievementType::EarnGold), level);
        EXPECT_FLOAT_EQ(AchievementProgress::getValueRequired(gold), steps[level].required);
        EXPECT_EQ(AchievementProgress::isReadyClaim(gold), steps[level].ready);
        EXPECT_EQ(AchievementProgress::isReachedMaxLevel(gold), steps[level].maxed);
        // Raised after the checks, so pass n looks at level n.
        AchievementProgress::increasingLevel(AchievementType::EarnGold, 1);
    }
    // Levelling up does not spend the value; the requirement grows against the same running total.
    EXPECT_FLOAT_EQ(AchievementProgress::getCurrentValue(AchievementType::EarnGold), 25.f);
}

// Growth 0 keeps the requirement at 1 for each level, so a value of 5 is still enough once level
// 1, the maximum, is reached. Only the level check then stops a further claim.
TEST_F(HelperAchievementProgress, ReachedMaxLevelIsNotClaimableEvenWhenTheValueIsEnough) {
    const AchievementAsset ads = achievement(AchievementType::WatchAds, 1.f, 0.f, 1);
    AchievementProgress::setCurrentValue(AchievementType::WatchAds, 5.f);
    EXPECT_TRUE(claimable(ads));
    AchievementProgress::increasingLevel(AchievementType::WatchAds, 1);
    EXPECT_TRUE(AchievementProgress::isReadyClaim(ads));
    EXPECT_FALSE(claimable(ads));
    // Levels are kept by type: raising WatchAds leaves KillBoss at 0.
    EXPECT_EQ(AchievementProgress::getLevel(AchievementType::KillBoss), 0);
}

class HelperDepositGift : public ::testing::Test {
protected:
    // A milestone opens when the total reaches its threshold exactly, and closes again once
    // claimed. The index must lie within the table, as it is not checked here.
    static bool ready(int index) {
        return DepositGiftHelper::getPriceDeposited() >= DepositGiftHelper::listDepositMilestone[size_t(index)].threshold &&
               !DepositGiftHelper::isClaimed(index);
    }
    TestWorld world;
};

// The total is set outright on each pass, to one cent below the threshold and then to the
// threshold itself, which pins the comparison as "at least".
TEST_F(HelperDepositGift, TheSixMilestonesOpenAtTheirThresholdsAndPayOnce) {
    const auto& table = DepositGiftHelper::listDepositMilestone;
    ASSERT_EQ(table.size(), 6u);
    const int thresholds[] = {199, 599, 999, 1499, 2499, 2999};
    const size_t rewardCounts[] = {3, 3, 4, 4, 5, 5};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(table[size_t(i)].threshold, thresholds[i]);
        ASSERT_EQ(table[size_t(i)].listReward.size(), rewardCounts[i]);
        EXPECT_EQ(table[size_t(i)].listReward[0].rewardType, RewardType::Diamond);
        // The first two rewards grow in a straight line: milestone 0 gives 50 and 5000, milestone
        // 5 gives 300 and 30000.
        EXPECT_EQ(table[size_t(i)].listReward[0].amount, 50 * (i + 1));
        EXPECT_EQ(table[size_t(i)].listReward[1].amount, 5000 * (i + 1));

        DepositGiftHelper::setPriceDeposited(thresholds[i] - 1);
        EXPECT_FALSE(ready(i));
        DepositGiftHelper::setPriceDeposited(thresholds[i]);
        EXPECT_TRUE(ready(i));
        // Reaching one threshold must not open the next milestone; the last one has no successor
        // to look at.
        if (i + 1 < 6) { EXPECT_FALSE(ready(i + 1)); }
    }
    EXPECT_EQ(table[5].listReward[4].rewardType, RewardType::SpecialChest);
    EXPECT_EQ(table[5].listReward[4].amount, 2);

    // The loop leaves the total at 2999, so all six are open here. Claiming number 2 while number
    // 1 is still unclaimed shows that claims are flagged one by one and need no order.
    DepositGiftHelper::setClaim(2);
    EXPECT_FALSE(ready(2));
    EXPECT_TRUE(ready(1));
    // A larger total must not reopen a milestone that has been paid.
    DepositGiftHelper::updatePriceDeposited(100000);
    EXPECT_TRUE(DepositGiftHelper::isClaimed(2));
    EXPECT_FALSE(ready(2));
}

// 199 + 399 = 598, one cent short of the second threshold of 599, so only the first milestone
// opens.
TEST_F(HelperDepositGift, PurchasesAddUpInCents) {
    DepositGiftHelper::updatePriceDeposited(199);
    DepositGiftHelper::updatePriceDeposited(399);
    EXPECT_EQ(DepositGiftHelper::getPriceDeposited(), 598);
    EXPECT_TRUE(ready(0));
    EXPECT_FALSE(ready(1));
}

// Adding 999 to a total 10 below the int maximum stops at the maximum. A wrapped total would be
// negative and would close the milestones already reached.
TEST_F(HelperDepositGift, TotalHoldsAtTheIntRangeInsteadOfWrapping) {
    DepositGiftHelper::setPriceDeposited(std::numeric_limits<int>::max() - 10);
    DepositGiftHelper::updatePriceDeposited(999);
    EXPECT_EQ(DepositGiftHelper::getPriceDeposited(), std::numeric_limits<int>::max());
    EXPECT_TRUE(ready(5));
}

// A season lasts open + closed days. Reward i is 100 * (i + 1) gold, so seven rewards run from 100
// to 700.
EventAttendanceAsset attendance(AttendanceId id, int open, int closed, int rewards) {
    EventAttendanceAsset asset;
    asset.attendanceId = id;
    asset.periodActivationDay = open;
    asset.periodInactivationDay = closed;
    for (int i = 0; i < rewards; ++i) asset.listReward.emplace_back(RewardType::Gold, 100 * (i + 1), 0);
    return asset;
}

// The world's clock starts at 10:00 on day 0, while kStart is midnight of that day, because start
// dates are compared without a time of day.
class HelperAttendance : public ::testing::Test {
protected:
    using Tracker = AttendanceEventTracker;
    static constexpr AttendanceId kWeek = AttendanceId::Attendance7Day;

    void SetUp() override {
        holder = world.create("lobby")->addComponent<LobbyResourceHolder>();
        // The order matters: the week event is last, and later tests replace it by index 1 or
        // remove it with pop_back.
        holder->listEventAttendanceAsset = {attendance(AttendanceId::Attendance14Day, 14, 7, 14),
                                            attendance(kWeek, 7, 7, 7)};
    }
    // The start is day 0; the tests look at 10:00 of each day.
    void goToDay(int day) { world.setDeviceTime(kStart.addDays(day).addHours(10)); }

    const DateTime kStart{2026, 6, 15};
    TestWorld world{3, DateTime(2026, 6, 15, 10, 0, 0)};
    LobbyResourceHolder* holder = nullptr;
};

// The second init, three days later, must leave the stored start dates alone; moving them would
// restart the seasons.
TEST_F(HelperAttendance, FirstStartFixesBothStartDatesForGood) {
    Tracker::instance().init();
    EXPECT_TRUE(PreferenceStore::getBool(Tracker::kStartedKey));
    goToDay(3);
    Tracker::instance().init();
    EXPECT_EQ(Tracker::getStartTime(AttendanceId::Attendance14Day), kStart);
    EXPECT_EQ(Tracker::getStartTime(kWeek), kStart);
}

// The start-up list is cut down to the tracker alone, and init is reached through InitScript
// instead of a direct call. The list is restored afterwards because it is shared with other tests.
TEST_F(HelperAttendance, StartUpListRunsTheTracker) {
    StartupWork work;
    work.helpers = {&Tracker::instance()};
    StartupLists::replace(work);
    world.create("boot")->addComponent<InitScript>();
    world.steps(3);
    StartupLists::restore();

    // Day 9 is in the closed half of season 0. A start date taken on day 9 instead of at boot
    // would make the event open.
    goToDay(9);
    EXPECT_EQ(Tracker::getStartTime(kWeek), kStart);
    EXPECT_EQ(Tracker::getEventSeason(kWeek), 0);
    EXPECT_FALSE(Tracker::isEventActivating(kWeek));
}

// The week event repeats every 7 + 7 = 14 days: the season is day / 14, and it is open while day %
// 14 is below 7. Day 29 gives season 2 and day 1 of it, so it is open.
TEST_F(HelperAttendance, SeasonsCycleOpenThenClosed) {
    Tracker::instance().init();
    struct Case {
        int day;
        int season;
        bool open;
    };
    const Case cases[] = {{0, 0, true}, {6, 0, true}, {7, 0, false}, {13, 0, false}, {14, 1, true}, {29, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        goToDay(c.day);
        EXPECT_EQ(Tracker::getEventSeason(kWeek), c.season);
        EXPECT_EQ(Tracker::isEventActivating(kWeek), c.open);
    }
    goToDay(0);
    // Fractional days, truncated: a second may be lost to rounding.
    EXPECT_NEAR(double(Tracker::getActivationRemainingTimeSeconds(kWeek)), 7 * 86400 - 10 * 3600, 1.0);
    // At 10:00 on the last open day, 14 hours remain until midnight.
    goToDay(6);
    EXPECT_NEAR(double(Tracker::getActivationRemainingTimeSeconds(kWeek)), 14 * 3600, 1.0);
    EXPECT_EQ(Tracker::getEventSeason(AttendanceId::Attendance14Day), 0);
    EXPECT_TRUE(Tracker::isEventActivating(AttendanceId::Attendance14Day));
}

// Claiming reward 0 does not make reward 1 ready on the same day; the date has to change first.
// Reward 2 then still waits for reward 1.
TEST_F(HelperAttendance, RewardsAreTakenInOrderOncePerDay) {
    Tracker::instance().init();
    EXPECT_TRUE(Tracker::hasReadyClaimReward(kWeek));
    EXPECT_EQ(Tracker::getRewardStatus(kWeek, 0), DayRewardStatus::ReadyClaim);
    EXPECT_EQ(Tracker::getRewardStatus(kWeek, 1), DayRewardStatus::InProgress);

    Tracker::setClaimed(kWeek, 0);
    EXPECT_EQ(Tracker::getRewardStatus(kWeek, 0), DayRewardStatus::Claimed);
    EXPECT_EQ(Tracker::getRewardStatus(kWeek, 1), DayRewardStatus::InProgress);
    EXPECT_FALSE(Tracker::hasReadyClaimReward(kWeek));

    goToDay(1);
    EXPECT_EQ(Tracker::getRewardStatus(kWeek, 1), DayRewardStatus::ReadyClaim);
    EXPECT_EQ(Tracker::getRewardStatus(kWeek, 2), DayRewardStatus::InProgress);
    EXPECT_TRUE(Tracker::hasReadyClaimReward(kWeek));
    // The two events keep separate claims: taking the week's first reward leaves the 14-day
    // event's first reward ready.
    EXPECT_EQ(Tracker::getRewardStatus(AttendanceId::Attendance14Day, 0), DayRewardStatus::ReadyClaim);
}

// Seven rewards fit the seven open days exactly, so the event can be open with nothing left to
// give.
TEST_F(HelperAttendance, AllRewardsTakenOrClosedDaysLeaveNothingToClaim) {
    Tracker::instance().init();
    for (int day = 0; day < 7; ++day) {
        goToDay(day);
        ASSERT_EQ(Tracker::getRewardStatus(kWeek, day), DayRewardStatus::ReadyClaim) << day;
        Tracker::setClaimed(kWeek, day);
    }
    goToDay(6);
    world.advanceDeviceTime(13 * 3600.0 + 59 * 60.0); // 23:59 of the last open day
    EXPECT_TRUE(Tracker::isEventActivating(kWeek));
    EXPECT_FALSE(Tracker::hasReadyClaimReward(kWeek));

    // An eighth reward leaves one unclaimed on day 7, so it is the closed period, not an empty
    // list, that blocks the claim.
    holder->listEventAttendanceAsset[1] = attendance(kWeek, 7, 7, 8);
    goToDay(7);
    EXPECT_FALSE(Tracker::hasReadyClaimReward(kWeek));
    EXPECT_EQ(Tracker::getRewardStatus(kWeek, 7), DayRewardStatus::InProgress);
}

// Day 14 opens season 1, where the claimed index is back at -1 and the first reward is ready
// again.
TEST_F(HelperAttendance, NewSeasonStartsTheRewardsAgain) {
    Tracker::instance().init();
    Tracker::setClaimed(kWeek, 0);
    goToDay(1);
    Tracker::setClaimed(kWeek, 1);
    goToDay(14);
    EXPECT_EQ(Tracker::getClaimedIndex(kWeek), -1);
    EXPECT_EQ(Tracker::getRewardStatus(kWeek, 0), DayRewardStatus::ReadyClaim);
    EXPECT_EQ(Tracker::getRewardStatus(kWeek, 2), DayRewardStatus::InProgress);
    Tracker::setClaimed(kWeek, 0);
    // Turning the clock back to day 1 returns to season 0, whose index 1 was not overwritten by
    // the claim in season 1.
    goToDay(1);
    EXPECT_EQ(Tracker::getClaimedIndex(kWeek), 1) << "the earlier season keeps its own index";
}

// init is not called, so the tracker meets the broken texts directly. The start falls back to
// midnight of the current day, here day 20, which gives season 0, and the unreadable last claim
// counts as no claim.
TEST_F(HelperAttendance, UnreadableDatesFallBackToTheirDefaults) {
    PreferenceStore::setString(std::string(Tracker::kStartDatePrefix) + "Attendance7Day", "not a date");
    PreferenceStore::setString(std::string(Tracker::kLastClaimPrefix) + "Attendance7Day", "13/45/2026");
    goToDay(20);
    EXPECT_EQ(Tracker::getStartTime(kWeek), kStart.addDays(20));
    EXPECT_EQ(Tracker::getEventSeason(kWeek), 0);
    EXPECT_EQ(Tracker::getRewardStatus(kWeek, 0), DayRewardStatus::ReadyClaim);
}

// Without an asset the queries give harmless answers: null, closed, nothing to claim, in progress
// and season 0. Callers may ask about an event that is not configured.
TEST_F(HelperAttendance, EventWithoutAnAssetIsClosed) {
    Tracker::instance().init();
    holder->listEventAttendanceAsset.pop_back();
    EXPECT_EQ(Tracker::getEventAsset(kWeek), nullptr);
    EXPECT_FALSE(Tracker::isEventActivating(kWeek));
    EXPECT_FALSE(Tracker::hasReadyClaimReward(kWeek));
    EXPECT_EQ(Tracker::getRewardStatus(kWeek, 0), DayRewardStatus::InProgress);
    EXPECT_EQ(Tracker::getEventSeason(kWeek), 0);

    // The same must hold when the holder itself is gone, as the tracker can be asked outside the
    // lobby.
    Engine::destroy(holder->gameObject());
    world.step();
    EXPECT_EQ(Tracker::getEventAsset(AttendanceId::Attendance14Day), nullptr);
    EXPECT_FALSE(Tracker::hasReadyClaimReward(AttendanceId::Attendance14Day));
}

} // namespace
