/*
 * Pins how day rewards and seasons follow the device clock, using a simulated clock and the
 * preference store. Most tests start a period, which stores a start date and a claim mask under
 * keys built from the package name, then move the clock or claim days and read the state back. The
 * day queries depend on the elapsed-day count, where -1 means not started, and on the mask.
 * Seasons depend on a started flag and a timed allowance instead.
 */
#include <gtest/gtest.h>

#include "Helper/GameConstants.h"
#include "Helper/TimedRewardSchedule.h"
#include "ZorvFoundation/Utility/PackageDayRewardAssets.h"
#include "ZorvFoundation/Utility/PackageDayRewards.h"
#include "ZorvFoundation/Utility/SeasonStarts.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/TestWorld.h"

using namespace Keldo;
using Engine::DateTime;
using Engine::PreferenceStore;
using Engine::Testing::TestWorld;
using Days = PackageDayRewards;
using Status = DayRewardStatus;

namespace {

const std::string kKey = "TestPass";

class ZorvFoundationPackageDayRewards : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so each one begins one minute before
    // midnight, where a short step of the clock reaches the next day.
    TestWorld world{1, DateTime(2026, 3, 10, 23, 59, 0)};
};

TEST_F(ZorvFoundationPackageDayRewards, APeriodNotStartedOffersNothing) {
    EXPECT_EQ(Days::getElapsedDayPackageRewardPeriod(kKey), -1);
    EXPECT_FALSE(Days::isPackageStarted(kKey));
    EXPECT_FALSE(Days::isReadyToClaimDayReward(1, kKey));
    EXPECT_FALSE(Days::isNextDayReward(1, kKey));
    EXPECT_EQ(Days::getDayRewardStatus(1, kKey), Status::InProgress);

    // A stored date that cannot be parsed counts as not started; month 13 and day 40 show that
    // out-of-range parts are refused rather than rolled over.
    for (const char* stored : {"", "yesterday", "13/40/2026 00:00:00"}) {
        PreferenceStore::setString(Days::startDateKey(kKey), stored);
        EXPECT_EQ(Days::getElapsedDayPackageRewardPeriod(kKey), -1) << stored;
    }
}

TEST_F(ZorvFoundationPackageDayRewards, DaysOpenAtEachLocalMidnight) {
    Days::startPackageRewardPeriod(kKey, false);
    // The time of day is dropped: a start at 23:59 is stored as midnight of 10 March, so day 2
    // opens two minutes later and not after 24 hours.
    EXPECT_EQ(PreferenceStore::getString(Days::startDateKey(kKey)),
              GameConstants::fixedCulture().formatDateTime(DateTime(2026, 3, 10)));
    EXPECT_EQ(Days::getElapsedDayPackageRewardPeriod(kKey), 0);
    EXPECT_TRUE(Days::isReadyToClaimDayReward(1, kKey));
    EXPECT_TRUE(Days::isNextDayReward(1, kKey)) << "an unclaimed day 1 is both ready and next";
    EXPECT_TRUE(Days::isNextDayReward(2, kKey));
    EXPECT_EQ(Days::getDayRewardStatus(2, kKey), Status::InProgress);

    world.setDeviceTime(DateTime(2026, 3, 11, 0, 1, 0));
    EXPECT_EQ(Days::getElapsedDayPackageRewardPeriod(kKey), 1);
    EXPECT_TRUE(Days::isReadyToClaimDayReward(2, kKey));
    EXPECT_EQ(Days::getDayRewardStatus(2, kKey), Status::ReadyClaim);
    EXPECT_TRUE(Days::isNextDayReward(2, kKey)) << "the day reached today still counts as next";
    EXPECT_FALSE(Days::isNextDayReward(1, kKey));

    // Five midnights have passed, so days 1 to 6 are open (day minus one is at most 5) and day 7
    // is still ahead.
    world.setDeviceTime(DateTime(2026, 3, 15, 12, 0, 0));
    EXPECT_EQ(Days::getElapsedDayPackageRewardPeriod(kKey), 5);
    EXPECT_TRUE(Days::isReadyToClaimDayReward(3, kKey)) << "missed days stay claimable";
    Days::setClaimedDayReward(3, kKey);
    EXPECT_FALSE(Days::isReadyToClaimDayReward(3, kKey));
    EXPECT_EQ(Days::getDayRewardStatus(3, kKey), Status::Claimed);
    EXPECT_EQ(Days::getDayRewardStatus(6, kKey), Status::ReadyClaim);
    EXPECT_EQ(Days::getDayRewardStatus(7, kKey), Status::InProgress);
}

TEST_F(ZorvFoundationPackageDayRewards, ClockSetBackReadsAsDayZeroWithinADayElseNotStarted) {
    world.setDeviceTime(DateTime(2026, 3, 10, 12, 0, 0));
    Days::startPackageRewardPeriod(kKey, false);
    // Eleven hours before the stored midnight is less than a whole day and truncates to 0, so the
    // period survives; 25 hours before it, the next step, falls to -1 and closes it.
    world.setDeviceTime(DateTime(2026, 3, 9, 13, 0, 0));
    EXPECT_EQ(Days::getElapsedDayPackageRewardPeriod(kKey), 0);
    EXPECT_TRUE(Days::isPackageStarted(kKey));
    world.setDeviceTime(DateTime(2026, 3, 8, 23, 0, 0));
    EXPECT_LE(Days::getElapsedDayPackageRewardPeriod(kKey), -1);
    EXPECT_FALSE(Days::isPackageStarted(kKey));
    EXPECT_FALSE(Days::isReadyToClaimDayReward(1, kKey));
    EXPECT_FALSE(Days::isNextDayReward(1, kKey));
}

TEST_F(ZorvFoundationPackageDayRewards, ClaimMaskStartsAndRestarts) {
    Days::startPackageRewardPeriod(kKey, true);
    EXPECT_EQ(PreferenceStore::getInt(Days::claimedDaysKey(kKey)), 1);
    EXPECT_TRUE(Days::isClaimedDayReward(1, kKey));
    EXPECT_FALSE(Days::isClaimedDayReward(2, kKey));

    // Day n uses bit n - 1: days 1 and 2 give 3, and day 32 sets the top bit. The stored int is
    // then negative, hence the unsigned cast before comparing.
    Days::setClaimedDayReward(2, kKey);
    Days::setClaimedDayReward(32, kKey);
    EXPECT_EQ(static_cast<uint32_t>(PreferenceStore::getInt(Days::claimedDaysKey(kKey))), 0x80000003u);
    EXPECT_TRUE(Days::isClaimedDayReward(32, kKey));

    // A restart replaces the whole mask, so claims from the previous period do not carry over.
    Days::startPackageRewardPeriod(kKey, false);
    for (int day : {1, 2, 32}) EXPECT_FALSE(Days::isClaimedDayReward(day, kKey)) << day;

    Days::setClaimedDayReward(33, kKey);
    EXPECT_TRUE(Days::isClaimedDayReward(1, kKey)) << "day 33 shares its bit with day 1";
    EXPECT_TRUE(Days::isClaimedDayReward(33, kKey));
}

TEST_F(ZorvFoundationPackageDayRewards, PackageTypeFormsShareTheMemberNameEntries) {
    Days::startPackageRewardPeriod("MythicSale", false);
    // Two midnights on, the count is 2, so day 3 is claimable and day 4 comes next. The entries
    // are keyed by the enum member's name, which is why string and enum calls see each other's
    // claims.
    world.setDeviceTime(DateTime(2026, 3, 12, 9, 0, 0));
    EXPECT_TRUE(Days::isPackageStarted(PackageType::MythicSale));
    EXPECT_EQ(Days::getElapsedDayPackageRewardPeriod(PackageType::MythicSale), 2);
    Days::setClaimedDayReward(2, PackageType::MythicSale);
    EXPECT_TRUE(Days::isClaimedDayReward(2, "MythicSale"));
    Days::setClaimedDayReward(1, "MythicSale");
    EXPECT_TRUE(Days::isClaimedDayReward(1, PackageType::MythicSale));
    EXPECT_TRUE(Days::isReadyToClaimDayReward(3, PackageType::MythicSale));
    EXPECT_TRUE(Days::isNextDayReward(4, PackageType::MythicSale));
    EXPECT_FALSE(Days::isPackageStarted(PackageType::Gold1));
}

TEST_F(ZorvFoundationPackageDayRewards, DayRewardsOfAProductAreEntryDayMinusOne) {
    PPA_DailyReward product;
    product.listDailyPackage.listDay = {{{PackageItem(RewardType::Gold, 100, 0)}}, {{PackageItem(RewardType::Diamond, 5, 0)}}};
    // This has to be an assertion because the next line dereferences the pointer.
    ASSERT_NE(product.listDailyPackage.rewardsOfDay(2), nullptr);
    EXPECT_EQ(product.listDailyPackage.rewardsOfDay(2)->listPackage[0].rewardType, RewardType::Diamond);
    EXPECT_EQ(product.listDailyPackage.rewardsOfDay(1)->listPackage[0].amount, 100);
    EXPECT_EQ(product.listDailyPackage.rewardsOfDay(0), nullptr);
    EXPECT_EQ(product.listDailyPackage.rewardsOfDay(3), nullptr);
}

TEST_F(ZorvFoundationPackageDayRewards, SeasonRunsUntilItsAllowanceRefills) {
    const TimedRewardId unflagged = TimedRewardId::DailyShop;
    ASSERT_TRUE(TimedRewardSchedule::getRewardInfo(unflagged).has_value());
    // Using the full step limit in one call empties the allowance, which leaves the missing
    // started flag as the reason for inactivity.
    TimedRewardSchedule::countToNextReward(unflagged, TimedRewardSchedule::getRewardInfo(unflagged)->stepLimit);
    ASSERT_EQ(TimedRewardSchedule::getRewardSnapshot(unflagged, false).availableCount, 0);
    EXPECT_FALSE(SeasonStarts::isSeasonActivating(unflagged)) << "an empty allowance alone starts no season";

    const TimedRewardId id = TimedRewardId::DailyDeal;
    ASSERT_EQ(TimedRewardSchedule::getRewardInfo(id)->stepLimit, 1);
    EXPECT_FALSE(SeasonStarts::isSeasonStarted(id));
    EXPECT_EQ(SeasonStarts::getSeasonSecondLeft(id), 0);
    SeasonStarts::startRewardPeriod(id);
    EXPECT_TRUE(SeasonStarts::isSeasonStarted(id));
    EXPECT_TRUE(PreferenceStore::getBool(SeasonStarts::startedKey(id)));
    EXPECT_TRUE(SeasonStarts::isSeasonActivating(id));
    const int64_t left = SeasonStarts::getSeasonSecondLeft(id);
    EXPECT_GT(left, 0);

    // One second past the reported remainder the allowance has refilled, which ends the season
    // without clearing its flag.
    world.advanceDeviceTime(double(left) + 1.0);
    EXPECT_FALSE(SeasonStarts::isSeasonActivating(id));
    EXPECT_TRUE(SeasonStarts::isSeasonStarted(id)) << "the flag stays set";
    EXPECT_EQ(SeasonStarts::getSeasonSecondLeft(id), 0);
}

} // namespace
