/*
 * Runs the reward schedule against a test world whose device clock is set by hand, checking both
 * what it returns and what it leaves in the preference store. A fixed-hour row stores a day or
 * week stamp with the count left, and is full again once that stamp belongs to a past cycle. An
 * interval row stores the text of an origin time with a banked count, and gains one step per step
 * length elapsed since the origin, up to its limit. The row table is static and reset before each
 * test, and the cases rely on starting without stored entries.
 */
#include <gtest/gtest.h>

#include "Helper/GameConstants.h"
#include "Helper/TimedArtifactAd.h"
#include "Helper/TimedRewardSchedule.h"
#include "Helper/TimedRewardValue.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/TestWorld.h"

#include <set>
#include <stdexcept>
#include <vector>

using namespace Keldo;
using Engine::DateTime;
using Engine::PreferenceStore;
using Engine::Testing::TestWorld;
using Id = TimedRewardId;
using Schedule = TimedRewardSchedule;

namespace {

// Snapshot countdowns are in seconds, so these constants are too.
constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 86400;

// Rows added here belong to quest ids that have no built-in row and are used by no other test, since
// the row table lasts for the whole process.
const TimedRewardInfo kResetAtFive{Id::QdVisitVillage, TimedStyle::FixedHour, 5.f, 2, TimedCycle::Daily};
const TimedRewardInfo kQuestRow{Id::QwKill40000, TimedStyle::FixedHour, 0.f, 4, TimedCycle::Weekly};

// Skips an id that already has a row, because lookup takes the first row of an id and a second one
// would have no effect on it.
void ensureRow(const TimedRewardInfo& row) {
    if (!Schedule::getRewardInfo(row.rewardId)) {
        const TimedRewardInfo rows[] = {row};
        Schedule::addRows(rows);
    }
}

// Gives each test its own world and the built-in rows. The world is a member, so it exists before
// SetUp runs. The helpers write and read entries in the schedule's own stored form, which lets a
// test begin from any chosen state instead of reaching it through a chain of claims.
class HelperTimedRewardSchedule : public ::testing::Test {
protected:
    // Rows added by start-up or by other suites in this process would hide the built-in table.
    void SetUp() override { Schedule::resetRows(); }
    // Starting at ten leaves 14 hours to midnight, the countdown the daily cases expect, and 7
    // days less 10 hours to the next Monday.
    TestWorld world{1234, DateTime(2026, 6, 15, 10, 0, 0)}; // a Monday

    DateTime now() const { return world.deviceTime(); }
    // Has to produce the format storedOrigin parses and the schedule reads, or origins written by
    // storeInterval would count as unreadable.
    static std::string text(const DateTime& t) { return GameConstants::fixedCulture().formatDateTime(t); }
    // Puts an interval row straight into a state: steps accrue from origin on top of banked. An
    // origin ahead of the clock is allowed and yields negative steps.
    static void storeInterval(Id id, const DateTime& origin, int banked) {
        PreferenceStore::setString(Schedule::timeKey(id), text(origin));
        PreferenceStore::setInt(Schedule::countKey(id), banked);
    }
    // Takes the parsed value without testing for failure, so it belongs after a valid origin has
    // been written. The garbage case compares the raw string instead.
    static DateTime storedOrigin(Id id) {
        return GameConstants::fixedCulture().parseDateTime(PreferenceStore::getString(Schedule::timeKey(id))).value();
    }
    // Asks for the countdown even when rewards are left; without the flag it would read 0 in that
    // case.
    static TimedRewardSnapshot timed(Id id) { return Schedule::getRewardSnapshot(id, true); }
    // Not a pure read for interval rows: if no origin is stored yet, taking the snapshot stores
    // the current time as the origin.
    static int available(Id id) { return Schedule::getRewardSnapshot(id, false).availableCount; }
};

TEST_F(HelperTimedRewardSchedule, FreshInstallFixedRowsAreFullIntervalRowsEmpty) {
    // An assertion rather than an expectation, since the loop below indexes 39 rows and would run
    // past the end of a shorter table.
    ASSERT_GE(Schedule::rows().size(), 39u);
    for (size_t i = 0; i < 39; ++i) {
        const TimedRewardInfo& row = Schedule::rows()[i];
        // With nothing stored, a fixed row counts as unclaimed in the current cycle and offers its
        // full limit, while an interval row has had no time to earn a step.
        int expected = row.timedStyle == TimedStyle::FixedHour ? row.stepLimit : 0;
        EXPECT_EQ(Schedule::getAvailableRewardCount(row), expected) << timedRewardIdName(row.rewardId);
        EXPECT_GT(row.stepLimit, 0);
    }
    // Called without quest rows, lateInit still grants the first ArtifactAd reward. The other
    // interval rows checked here stay at 0.
    Schedule::lateInit({});
    EXPECT_EQ(available(Id::ArtifactAd), 1);
    EXPECT_EQ(available(Id::Stamina), 0);
    EXPECT_EQ(available(Id::RaidTicket), 0);
    EXPECT_EQ(available(Id::PatrolReward), 0);
}

TEST_F(HelperTimedRewardSchedule, RowLookupTakesTheFirstRow) {
    auto gold = Schedule::getRewardInfo(Id::GoldenKeyPack1);
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->timedStyle, TimedStyle::FixedHour);
    EXPECT_EQ(gold->stepLimit, 5);
    EXPECT_EQ(gold->timedCycle, TimedCycle::Daily);

    // Differs from the built-in Stamina row in step length and limit, so the values read back show
    // which of the two rows lookup chose.
    const TimedRewardInfo duplicate[] = {{Id::Stamina, TimedStyle::Interval, 9.f, 99, TimedCycle::Daily}};
    Schedule::addRows(duplicate);
    auto stamina = Schedule::getRewardInfo(Id::Stamina);
    ASSERT_TRUE(stamina);
    EXPECT_FLOAT_EQ(stamina->timedHourEachStep, 0.5f);
    EXPECT_EQ(stamina->stepLimit, 6);
}

TEST_F(HelperTimedRewardSchedule, IntervalRowWithoutAStepLengthIsRejected) {
    // Zero and a negative length are both tried, as neither gives a step that elapsed time could
    // be divided into.
    for (float hours : {0.f, -3.f}) {
        const TimedRewardInfo bad[] = {{Id::QdTreasure, TimedStyle::Interval, hours, 3, TimedCycle::Daily}};
        try {
            Schedule::addRows(bad);
            // Reached when addRows did not throw. It records a failure and lets the loop go on to
            // the next value.
            ADD_FAILURE() << "accepted hours " << hours;
        } catch (const std::invalid_argument& e) {
            // The message has to name both the row and the field, so that a bad data row can be
            // found from the error alone.
            EXPECT_NE(std::string(e.what()).find("QdTreasure"), std::string::npos);
            EXPECT_NE(std::string(e.what()).find("timedHourEachStep"), std::string::npos);
        }
    }
    // A rejected row must not stay in the table after the exception.
    EXPECT_FALSE(Schedule::getRewardInfo(Id::QdTreasure));
}

TEST_F(HelperTimedRewardSchedule, DailyRowEmptiesForTheDayAndRefillsAfterMidnight) {
    // Four single claims take the count from 5 down to 4, 3, 2 and 1. The countdown stays 0 as
    // long as this fixed row has something left.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Schedule::countToNextReward(Id::GoldenKeyPack1, 1), (TimedRewardSnapshot{4 - i, 0}));
    EXPECT_EQ(Schedule::countToNextReward(Id::GoldenKeyPack1, 1), (TimedRewardSnapshot{0, 14 * kHour}));
    // The day stamp is year, month and day run together as one integer, stored with setInt, unlike
    // the text origin of an interval row.
    EXPECT_EQ(PreferenceStore::getInt(Schedule::timeKey(Id::GoldenKeyPack1)), 20260615);
    EXPECT_EQ(PreferenceStore::getInt(Schedule::countKey(Id::GoldenKeyPack1)), 0);

    world.setDeviceTime(DateTime(2026, 6, 15, 23, 59, 59));
    // One second before midnight the row is still empty and the countdown has shrunk to 1.
    EXPECT_EQ(Schedule::getRewardSnapshot(Id::GoldenKeyPack1, false), (TimedRewardSnapshot{0, 1}));
    world.setDeviceTime(DateTime(2026, 6, 16, 0, 0, 1));
    EXPECT_EQ(Schedule::getRewardSnapshot(Id::GoldenKeyPack1, false), (TimedRewardSnapshot{5, 0}));
    EXPECT_EQ(PreferenceStore::getInt(Schedule::countKey(Id::GoldenKeyPack1)), 0); // refilled by reading alone
}

TEST_F(HelperTimedRewardSchedule, DailyRowWithAResetHourTurnsOverStrictlyAfterIt) {
    ensureRow(kResetAtFive);
    // With the turnover at five, three in the morning counts as June 14, so the claim is stamped
    // 20260614 although the device date is the 15th.
    world.setDeviceTime(DateTime(2026, 6, 15, 3, 0, 0)); // before 05:00: still the day before's cycle
    Schedule::countToNextReward(Id::QdVisitVillage, 2);
    EXPECT_EQ(PreferenceStore::getInt(Schedule::timeKey(Id::QdVisitVillage)), 20260614);

    struct Case {
        DateTime at;
        int expected;
    };
    // The boundary itself still belongs to the old cycle: 05:00:00 reads 0 and the refill to 2
    // shows one second later.
    const Case cases[] = {
        {DateTime(2026, 6, 15, 4, 59, 59), 0},
        {DateTime(2026, 6, 15, 5, 0, 0), 0},
        {DateTime(2026, 6, 15, 5, 0, 1), 2},
    };
    for (const Case& c : cases) {
        world.setDeviceTime(c.at);
        EXPECT_EQ(available(Id::QdVisitVillage), c.expected) << c.at.toIsoString();
    }
    // The countdown runs to midnight whatever the reset hour.
    world.setDeviceTime(DateTime(2026, 6, 15, 20, 0, 0));
    EXPECT_EQ(Schedule::countToNextReward(Id::QdVisitVillage, 2), (TimedRewardSnapshot{0, 4 * kHour}));
}

TEST_F(HelperTimedRewardSchedule, WeeklyRowConsumedOnSundayIsBackOnMonday) {
    world.setDeviceTime(DateTime(2026, 6, 21, 12, 0, 0)); // Sunday
    // A week ends at midnight between Sunday and Monday, so noon on Sunday leaves 12 hours.
    EXPECT_EQ(Schedule::countToNextReward(Id::MythicRelic1, 1), (TimedRewardSnapshot{0, 12 * kHour}));
    // Weekly stamps are the year followed by a week number. Monday June 15 falls under this same
    // stamp, which the store test further down relies on.
    EXPECT_EQ(PreferenceStore::getInt(Schedule::timeKey(Id::MythicRelic1)), 202624);

    // The weekly row is already full at exactly 00:00:00 on Monday, and from there the countdown
    // covers a whole week.
    world.setDeviceTime(DateTime(2026, 6, 22, 0, 0, 0)); // Monday
    EXPECT_EQ(Schedule::getRewardSnapshot(Id::MythicRelic1, true), (TimedRewardSnapshot{1, 7 * kDay}));
    EXPECT_EQ(Schedule::countToNextReward(Id::MythicRelic1, 1), (TimedRewardSnapshot{0, 7 * kDay}));
}

TEST_F(HelperTimedRewardSchedule, WeeklyRowConsumedAroundNewYearIsBackTheNextMonday) {
    struct Case {
        DateTime consumedAt;
        DateTime stillEmptyAt;
        DateTime refilledAt;
    };
    // Each case claims in one week, looks again late in that same week, then on the following
    // Monday. In the second, the claim on December 31 must still hold on January 3: the year has
    // changed but the week has not, so a stamp that simply switched with the calendar year would
    // refill too early.
    const Case cases[] = {
        {DateTime(2026, 1, 2, 9), DateTime(2026, 1, 4, 23, 59, 59), DateTime(2026, 1, 5)},
        {DateTime(2025, 12, 31, 9), DateTime(2026, 1, 3), DateTime(2026, 1, 5)},
        {DateTime(2025, 1, 1, 9), DateTime(2025, 1, 5, 23), DateTime(2025, 1, 6)}, // after a 53-week year
        {DateTime(2026, 1, 5, 9), DateTime(2026, 1, 11, 23), DateTime(2026, 1, 12)},
    };
    for (const Case& c : cases) {
        // Removes the previous case's stamp and count, which would otherwise decide what the next
        // claim starts from.
        PreferenceStore::deleteAll();
        world.setDeviceTime(c.consumedAt);
        EXPECT_EQ(Schedule::countToNextReward(Id::HeartBundle, 2).availableCount, 0);
        world.setDeviceTime(c.stillEmptyAt);
        EXPECT_EQ(available(Id::HeartBundle), 0) << c.stillEmptyAt.toIsoString();
        world.setDeviceTime(c.refilledAt);
        EXPECT_EQ(available(Id::HeartBundle), 2) << c.refilledAt.toIsoString();
    }
}

TEST_F(HelperTimedRewardSchedule, FixedRowConsumptionClampsAtZeroButNotAtTheLimit) {
    // Taking more than is left stores 0 rather than a negative count, so there is no debt to work
    // off.
    EXPECT_EQ(Schedule::countToNextReward(Id::Gold1, 10).availableCount, 0);
    EXPECT_EQ(PreferenceStore::getInt(Schedule::countKey(Id::Gold1)), 0);

    // A negative amount adds rewards: 3 left minus -4 stores 7, above the limit of 3. The cap is
    // applied by the snapshot, which reads 3 from the same entry.
    EXPECT_EQ(Schedule::countToNextReward(Id::Gold2, -4).availableCount, 7);
    EXPECT_EQ(PreferenceStore::getInt(Schedule::countKey(Id::Gold2)), 7);
    EXPECT_EQ(available(Id::Gold2), 3);

    // A negative count written directly to the store is read as 0, so the lower bound holds on
    // reading as well as on claiming.
    PreferenceStore::setInt(Schedule::countKey(Id::Gold2), -2);
    EXPECT_EQ(available(Id::Gold2), 0);
}

TEST_F(HelperTimedRewardSchedule, FixedRowStampedAheadOfTheClockReadsZero) {
    Schedule::countToNextReward(Id::DailyShop, 0); // stamp today, count 1
    // Two days before the stamp the row reads 0 instead of refilling, so turning the clock back
    // earns nothing. Reading leaves the entry alone, and the count of 1 returns once the clock is
    // on the stamped day again.
    world.setDeviceTime(DateTime(2026, 6, 13, 10, 0, 0));
    EXPECT_EQ(available(Id::DailyShop), 0);
    world.setDeviceTime(DateTime(2026, 6, 15, 12, 0, 0));
    EXPECT_EQ(available(Id::DailyShop), 1);
}

TEST_F(HelperTimedRewardSchedule, StaminaConsumedFromFullRestartsItsClock) {
    // Consuming a negative amount fills the untouched row to its limit of 6. Interval rows report
    // the countdown after a claim even when rewards are left.
    EXPECT_EQ(Schedule::countToNextReward(Id::Stamina, -6), (TimedRewardSnapshot{6, 1800}));
    // Three hours are worth six more half-hour steps, but the row is already full, so they add
    // nothing.
    world.advanceDeviceTime(3 * kHour);
    EXPECT_EQ(Schedule::countToNextReward(Id::Stamina, 1), (TimedRewardSnapshot{5, 1800}));
    // Claiming from a full row moves the origin to now. If the old origin stayed, the three hours
    // that had passed would refill the row at once.
    EXPECT_EQ(storedOrigin(Id::Stamina), now());
    EXPECT_EQ(PreferenceStore::getInt(Schedule::countKey(Id::Stamina)), 5);

    // After 20 of the 30 minutes, 600 seconds remain. Ten minutes later the sixth step arrives,
    // and a full row shows one whole step as its countdown.
    world.advanceDeviceTime(20 * 60);
    EXPECT_EQ(Schedule::getRewardSnapshot(Id::Stamina, true), (TimedRewardSnapshot{5, 600}));
    world.advanceDeviceTime(10 * 60);
    EXPECT_EQ(Schedule::getRewardSnapshot(Id::Stamina, true), (TimedRewardSnapshot{6, 1800}));
}

TEST_F(HelperTimedRewardSchedule, RaidTicketStepsAccrueFromTheOrigin) {
    const DateTime t = now();
    // Steps are 3 hours long: 7.5 hours give two whole steps with 1.5 hours left over, so the next
    // one is 1.5 hours, or 5400 seconds, away.
    storeInterval(Id::RaidTicket, t.addHours(-7.5), 0);
    EXPECT_EQ(Schedule::getRewardSnapshot(Id::RaidTicket, true), (TimedRewardSnapshot{2, 5400}));
    EXPECT_EQ(Schedule::countToNextReward(Id::RaidTicket, 2), (TimedRewardSnapshot{0, 5400}));
    // Claiming two moves the origin forward by two steps, from 7.5 to 1.5 hours ago. The
    // part-finished step is kept, which is why the countdown is the same before and after the
    // claim.
    EXPECT_EQ(storedOrigin(Id::RaidTicket), t.addHours(-1.5));
    EXPECT_EQ(PreferenceStore::getInt(Schedule::countKey(Id::RaidTicket)), 0);

    // Banked and accrued steps add up: 2 banked plus the two whole steps in 7 hours make 4.
    storeInterval(Id::RaidTicket, t.addHours(-7), 2);
    EXPECT_EQ(available(Id::RaidTicket), 4);
    EXPECT_EQ(Schedule::countToNextReward(Id::RaidTicket, 1).availableCount, 3);
    EXPECT_EQ(storedOrigin(Id::RaidTicket), t.addHours(-4));
    EXPECT_EQ(PreferenceStore::getInt(Schedule::countKey(Id::RaidTicket)), 3);
    EXPECT_EQ(Schedule::getRewardSnapshot(Id::RaidTicket, true), (TimedRewardSnapshot{4, 2 * kHour}));
}

TEST_F(HelperTimedRewardSchedule, IntervalStepsStopAtTheLimit) {
    // Forty hours would be worth 13 steps, but the limit is 10. The countdown of a full row is one
    // whole step, whatever part of a step has elapsed.
    storeInterval(Id::RaidTicket, now().addHours(-40), 0);
    EXPECT_EQ(Schedule::getRewardSnapshot(Id::RaidTicket, true), (TimedRewardSnapshot{10, 3 * kHour}));
    storeInterval(Id::CumulativeReward, now().addDays(-400), 0);
    EXPECT_EQ(available(Id::CumulativeReward), 64);

    // Claiming 25 from the 10 available ends at 0, the same lower bound that fixed rows keep.
    EXPECT_EQ(Schedule::countToNextReward(Id::RaidTicket, 25).availableCount, 0);
    EXPECT_EQ(PreferenceStore::getInt(Schedule::countKey(Id::RaidTicket)), 0);
}

TEST_F(HelperTimedRewardSchedule, NextStepOfAnOldOriginIsTheNextWholeStep) {
    storeInterval(Id::CumulativeReward, now().addDays(-3).addSeconds(-125), 0);
    EXPECT_EQ(timed(Id::CumulativeReward), (TimedRewardSnapshot{64, 900})); // full: one whole step
    // 288 steps and 125 s have elapsed; below the limit the next step is 900 - 125 s away.
    PreferenceStore::setInt(Schedule::countKey(Id::CumulativeReward), -300);
    // The banked -300 plus 288 elapsed steps makes -12, which reads as 0. A count that low is what
    // brings the row below its limit without touching the old origin.
    EXPECT_EQ(timed(Id::CumulativeReward), (TimedRewardSnapshot{0, 775}));
}

TEST_F(HelperTimedRewardSchedule, FirstSnapshotOfAnUntouchedIntervalRowStartsItsClock) {
    EXPECT_FALSE(PreferenceStore::hasKey(Schedule::timeKey(Id::PatrolReward)));
    // Nothing was stored before, so this read writes the origin and the first step is a full 12
    // hours away.
    EXPECT_EQ(Schedule::getRewardSnapshot(Id::PatrolReward, false), (TimedRewardSnapshot{0, 12 * kHour}));
    EXPECT_EQ(storedOrigin(Id::PatrolReward), now());
    world.advanceDeviceTime(12 * kHour);
    EXPECT_EQ(Schedule::getRewardSnapshot(Id::PatrolReward, false), (TimedRewardSnapshot{1, 0}));
    world.advanceDeviceTime(kHour);
    // Thirteen hours in, the count is 1 and the next step is 11 hours off. A full row would show
    // 12, so the limit of this row is above 1.
    EXPECT_EQ(Schedule::getRewardSnapshot(Id::PatrolReward, true), (TimedRewardSnapshot{1, 11 * kHour}));
}

TEST_F(HelperTimedRewardSchedule, UnreadableOriginGivesNothingUntilConsumed) {
    PreferenceStore::setString(Schedule::timeKey(Id::RaidTicket), "garbage");
    PreferenceStore::setInt(Schedule::countKey(Id::RaidTicket), 5);
    // An origin that cannot be parsed hides the 5 banked rewards and gives no countdown. The read
    // leaves the text as it is instead of replacing it with a fresh origin.
    EXPECT_EQ(timed(Id::RaidTicket), (TimedRewardSnapshot{0, 0}));
    EXPECT_EQ(PreferenceStore::getString(Schedule::timeKey(Id::RaidTicket)), "garbage");

    // The claim starts from 0, not from the banked 5, so adding one gives 1. It also replaces the
    // bad text with the current time, after which the row works normally.
    EXPECT_EQ(Schedule::countToNextReward(Id::RaidTicket, -1), (TimedRewardSnapshot{1, 3 * kHour}));
    EXPECT_EQ(storedOrigin(Id::RaidTicket), now());
}

TEST_F(HelperTimedRewardSchedule, IntervalClockGoingBackLosesWholeSteps) {
    // Seven hours ahead is -2.33 steps, cut toward zero to -2, so 3 banked become 1.
    storeInterval(Id::RaidTicket, now().addHours(7), 3);
    EXPECT_EQ(available(Id::RaidTicket), 1); // 3 banked, -2 steps
    // Thirty hours ahead is -10 steps, which takes the 3 banked below 0. The first step after the
    // origin is 30 + 3 hours away.
    storeInterval(Id::RaidTicket, now().addHours(30), 3);
    EXPECT_EQ(timed(Id::RaidTicket), (TimedRewardSnapshot{0, 33 * kHour}));
}

TEST_F(HelperTimedRewardSchedule, ClearLeavesNothingAndRestartsTheClock) {
    // Clearing a fixed row stamps today with a count of 0, so it stays empty until the next day
    // just as if it had been claimed.
    EXPECT_EQ(Schedule::clearRemainingReward(Id::SpinAd), (TimedRewardSnapshot{0, 14 * kHour}));
    EXPECT_EQ(PreferenceStore::getInt(Schedule::timeKey(Id::SpinAd)), 20260615);
    EXPECT_EQ(PreferenceStore::getInt(Schedule::countKey(Id::SpinAd)), 0);
    EXPECT_EQ(available(Id::SpinAd), 0);

    // The 4 banked and the six steps earned in 20 hours are both dropped. Moving the origin to now
    // is what keeps those steps from coming back on the next read.
    storeInterval(Id::RaidTicket, now().addHours(-20), 4);
    EXPECT_EQ(Schedule::clearRemainingReward(Id::RaidTicket), (TimedRewardSnapshot{0, 3 * kHour}));
    EXPECT_EQ(storedOrigin(Id::RaidTicket), now());
    EXPECT_EQ(PreferenceStore::getInt(Schedule::countKey(Id::RaidTicket)), 0);
}

TEST_F(HelperTimedRewardSchedule, SnapshotFillsTimingOnlyWhenEmptyOrAsked) {
    EXPECT_EQ(Schedule::getRewardSnapshot(Id::DailyLogin, false), (TimedRewardSnapshot{1, 0}));
    EXPECT_EQ(Schedule::getRewardSnapshot(Id::DailyLogin, true), (TimedRewardSnapshot{1, 14 * kHour}));
    // Monday at ten to the next Monday at midnight is seven days less the ten hours already gone.
    EXPECT_EQ(Schedule::getRewardSnapshot(Id::StarterPack, true), (TimedRewardSnapshot{1, 7 * kDay - 10 * kHour}));
    Schedule::countToNextReward(Id::DailyLogin, 1);
    // Once the row is empty, the countdown appears without being asked for.
    EXPECT_EQ(Schedule::getRewardSnapshot(Id::DailyLogin, false), (TimedRewardSnapshot{0, 14 * kHour}));
}

TEST_F(HelperTimedRewardSchedule, EntriesLiveInTheStoreUnderDistinctKeys) {
    std::set<std::string> keys;
    // Two keys for each of the 77 ids from 0 to 76. A set drops duplicates, so a clash between any
    // two keys would leave it with fewer than 154.
    for (int i = 0; i <= 76; ++i) {
        keys.insert(Schedule::timeKey(Id(i)));
        keys.insert(Schedule::countKey(Id(i)));
    }
    EXPECT_EQ(keys.size(), 2u * 77u);

    // Values written in the stored forms are what the schedule reads: nothing is held in memory.
    PreferenceStore::setInt(Schedule::timeKey(Id::HeartPack1), 20260615);
    PreferenceStore::setInt(Schedule::countKey(Id::HeartPack1), 1);
    EXPECT_EQ(available(Id::HeartPack1), 1);
    // This week's stamp with a count of 0 means the row was used up this week. With an older stamp
    // the same 0 would read as a full row.
    PreferenceStore::setInt(Schedule::timeKey(Id::TimeDungeonTicket), 202624);
    PreferenceStore::setInt(Schedule::countKey(Id::TimeDungeonTicket), 0);
    EXPECT_EQ(available(Id::TimeDungeonTicket), 0);
    storeInterval(Id::NormalChestAdFree, now().addHours(-6), 0);
    EXPECT_EQ(available(Id::NormalChestAdFree), 1);

    Schedule::countToNextReward(Id::HeartPack1, 1);
    Schedule::countToNextReward(Id::NormalChestAdFree, 1);
    EXPECT_EQ(PreferenceStore::getInt(Schedule::countKey(Id::HeartPack1)), 0);
    EXPECT_EQ(PreferenceStore::getString(Schedule::timeKey(Id::NormalChestAdFree)), text(now()));
    EXPECT_EQ(PreferenceStore::getInt(Schedule::countKey(Id::NormalChestAdFree)), 0);
}

TEST_F(HelperTimedRewardSchedule, IdsWithoutARowReportNothingAndWriteNothing) {
    std::vector<Id> rowless;
    // Ids without a row must be harmless to pass in, whether from the gap at 65 to 71 or the two
    // named ones.
    for (int i = 65; i <= 71; ++i) rowless.push_back(Id(i));
    rowless.push_back(Id::None);
    rowless.push_back(Id::QdDefeatBoss);
    for (Id id : rowless) {
        SCOPED_TRACE(std::string(timedRewardIdName(id)));
        ASSERT_FALSE(Schedule::getRewardInfo(id));
        EXPECT_EQ(Schedule::getRewardSnapshot(id, true), (TimedRewardSnapshot{0, 0}));
        EXPECT_EQ(Schedule::countToNextReward(id, 1), (TimedRewardSnapshot{0, 0}));
        EXPECT_EQ(Schedule::countToNextReward(id, -3), (TimedRewardSnapshot{0, 0}));
        EXPECT_EQ(Schedule::clearRemainingReward(id), (TimedRewardSnapshot{0, 0}));
        EXPECT_EQ(Schedule::getStringRewardLimitTimedCycle(id), "");
        // Checked after the snapshot, the claims and the clear, so a write by any of those calls
        // would show up here.
        EXPECT_FALSE(PreferenceStore::hasKey(Schedule::timeKey(id)));
        EXPECT_FALSE(PreferenceStore::hasKey(Schedule::countKey(id)));
        EXPECT_FALSE(TimedRewardValue(id).isFullTimedValue());
    }
    const Id ids[] = {Id::Gold1, Id::GoldDungeonTicketInterval, Id::HeartBundle, Id::AdFree24h};
    EXPECT_EQ(Schedule::getStepLimitCount(ids), 5);
    // An empty list of ids sums to 0.
    EXPECT_EQ(Schedule::getStepLimitCount({}), 0);
}

TEST_F(HelperTimedRewardSchedule, LateInitAddsQuestRowsAndStartsClocksOnce) {
    const TimedRewardInfo quests[] = {kQuestRow};
    if (!Schedule::getRewardInfo(kQuestRow.rewardId)) {
        // The size is taken before the call so that the quest row can be shown to be the one
        // added, at the end of the table.
        size_t before = Schedule::rows().size();
        Schedule::lateInit(quests);
        ASSERT_EQ(Schedule::rows().size(), before + 1);
        EXPECT_EQ(Schedule::rows().back().rewardId, Id::QwKill40000);
    } else {
        Schedule::lateInit({});
    }
    EXPECT_EQ(available(Id::QwKill40000), 4);
    EXPECT_EQ(Schedule::countToNextReward(Id::QwKill40000, 1).availableCount, 3);

    // lateInit stored these origins itself. CumulativeReward is not read in this test beforehand,
    // so no snapshot could have started its clock.
    EXPECT_EQ(storedOrigin(Id::CumulativeReward), now());
    EXPECT_EQ(storedOrigin(Id::ArtifactAd), now());
    EXPECT_EQ(available(Id::ArtifactAd), 1);
    EXPECT_TRUE(TimedArtifactAd::instance().isFullTimedValue());

    // A later run finds the ArtifactAd clock running and grants nothing more.
    Schedule::countToNextReward(Id::ArtifactAd, 1);
    // The claim emptied a full row and restarted its clock. An hour later, 3 hours of its 4-hour
    // step remain, and the second lateInit has neither granted another reward nor moved the
    // CumulativeReward origin.
    world.advanceDeviceTime(kHour);
    Schedule::lateInit({});
    EXPECT_EQ(timed(Id::ArtifactAd), (TimedRewardSnapshot{0, 3 * kHour}));
    EXPECT_FALSE(TimedArtifactAd::instance().isFullTimedValue());
    EXPECT_EQ(storedOrigin(Id::CumulativeReward), now().addHours(-1));
}

TEST_F(HelperTimedRewardSchedule, TimedValuesFollowTheirRow) {
    TimedRewardValue login(Id::DailyLogin);
    EXPECT_EQ(login.timedId(), Id::DailyLogin);
    EXPECT_EQ(login.getTimedValueLimit(), 1);
    EXPECT_EQ(login.recoveryAmountPerStep(), 1);
    EXPECT_TRUE(login.isFullTimedValue());
    Schedule::countToNextReward(Id::DailyLogin, 1);
    // The value object is not told about the claim. It gives the new answer because it asks the
    // schedule again.
    EXPECT_FALSE(login.isFullTimedValue());

    const TimedValue& artifact = TimedArtifactAd::instance();
    // Comparing addresses shows that instance hands out one shared object.
    EXPECT_EQ(&artifact, &TimedArtifactAd::instance());
    EXPECT_EQ(artifact.timedId(), Id::ArtifactAd);
    EXPECT_EQ(artifact.getTimedValueLimit(), 1);
    // No lateInit has run in this test, so the first reward has not been granted and the interval
    // row is still at 0.
    EXPECT_FALSE(artifact.isFullTimedValue());
}

TEST_F(HelperTimedRewardSchedule, LimitTextShowsCycleCountsAndHighlight) {
    EXPECT_EQ(Schedule::getDisplayTimedCycle(TimedCycle::Daily), "Daily");
    EXPECT_EQ(Schedule::getDisplayTimedCycle(TimedCycle::Weekly), "Weekly");
    // A cycle value outside the enum gives an empty text instead of an error.
    EXPECT_EQ(Schedule::getDisplayTimedCycle(TimedCycle(7)), "");

    Schedule::countToNextReward(Id::HeartBundle, 1);
    const std::string some = Schedule::getStringRewardLimitTimedCycle(Id::HeartBundle);
    EXPECT_NE(some.find("Weekly"), std::string::npos);
    EXPECT_NE(some.find("1/2"), std::string::npos);
    Schedule::countToNextReward(Id::HeartBundle, 1);
    const std::string none = Schedule::getStringRewardLimitTimedCycle(Id::HeartBundle);
    EXPECT_NE(none.find("0/2"), std::string::npos);
    // The text before the count is compared because the cycle name and limit are the same in both
    // strings, so a difference there comes from the marking of an empty row.
    EXPECT_NE(some.substr(0, some.find("1/2")), none.substr(0, none.find("0/2"))); // the highlight changes

    EXPECT_NE(Schedule::getStringRewardLimitTimedCycle(Id::SpinAd).find("Daily"), std::string::npos);
}

} // namespace

// The daily purchase quest has a built-in one-step row; the quest data's own row (two steps: one
// to do, one to claim) takes its place, so the quest is not ready before a purchase.
TEST_F(HelperTimedRewardSchedule, AQuestsOwnRowReplacesTheBuiltInRowOfItsId) {
    ASSERT_EQ(Schedule::getRewardInfo(Id::QdMakeIap)->stepLimit, 1);
    const size_t before = Schedule::rows().size();
    const TimedRewardInfo quests[] = {{Id::QdMakeIap, TimedStyle::FixedHour, 0.f, 2, TimedCycle::Daily}};
    Schedule::lateInit(quests);
    // An unchanged size means the quest row took the old one's place. An added row would sit
    // behind the built-in one and never be found by lookup.
    EXPECT_EQ(Schedule::rows().size(), before);
    EXPECT_EQ(Schedule::getRewardInfo(Id::QdMakeIap)->stepLimit, 2);
    EXPECT_EQ(available(Id::QdMakeIap), 2);

    const TimedRewardInfo broken[] = {{Id::QdMakeIap, TimedStyle::Interval, 0.f, 2, TimedCycle::Daily}};
    // Quest rows pass the same step-length check as addRows, even for an id that already has a
    // row.
    EXPECT_THROW(Schedule::addQuestRows(broken), std::invalid_argument);
    // The table outlives this test, so the replaced row is put back for suites that do not reset
    // it themselves.
    Schedule::resetRows();
}
