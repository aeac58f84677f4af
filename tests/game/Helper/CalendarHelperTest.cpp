/*
 * Sets the device clock by hand and checks the dates, week numbers, remaining times and played
 * seconds the calendar helper derives from it. Two clocks matter: device time decides which day it
 * is, while game time, moved by stepping the world, decides how many seconds were played. The
 * online-time tests record at the end of a frame into a stored pair of date and seconds, then
 * follow that pair over midnight, a pause, a clock set back and a restart.
 */
#include <gtest/gtest.h>

#include "Helper/CalendarHelper.h"
#include "Helper/GameConstants.h"
#include "engine/scene/Engine.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"

#include <filesystem>
#include <string>
#include <unistd.h>

using namespace Keldo;
using Engine::DateTime;
using Engine::PreferenceStore;
using Engine::Testing::TestWorld;

namespace {

// Weekdays count from Sunday as 0, which makes Saturday 6.
constexpr int kSunday = 0;
constexpr int kMonday = 1;
constexpr int kDay = 86400;

class HelperCalendarHelper : public ::testing::Test {
protected:
    // The tests that do not set the clock themselves start from this moment, 14 hours before
    // midnight.
    TestWorld world{1234, DateTime(2026, 6, 15, 10, 0, 0)}; // a Monday
};

// A date becomes one number as year x 10000 + month x 100 + day: 2026, 6 and 15 give 20260615.
// Later dates therefore compare as greater.
TEST_F(HelperCalendarHelper, DateIntAndTimeToMidnightTruncate) {
    EXPECT_EQ(CalendarHelper::getNowDateInt(), 20260615);
    EXPECT_EQ(CalendarHelper::getTomorrowDate(), DateTime(2026, 6, 16));
    EXPECT_EQ(CalendarHelper::getTimeLeftUntilTomorrow(), 14 * 3600);

    // Half a second is left of the year. The remaining time is cut to whole seconds and gives 0,
    // and tomorrow falls into the next year.
    world.setDeviceTime(DateTime(2026, 12, 31, 23, 59, 59, 500));
    EXPECT_EQ(CalendarHelper::getNowDateInt(), 20261231);
    EXPECT_EQ(CalendarHelper::getTomorrowDate(), DateTime(2027, 1, 1));
    EXPECT_EQ(CalendarHelper::getTimeLeftUntilTomorrow(), 0);
}

// Today never counts as the next such weekday: asking for Monday on a Monday gives the one seven
// days ahead, even at midnight sharp.
TEST_F(HelperCalendarHelper, NextWeekdayIsOneToSevenDaysAhead) {
    struct Case {
        DateTime now;
        int day;
        DateTime expected;
    };
    const Case cases[] = {
        {DateTime(2026, 6, 21, 12, 0, 0), kMonday, DateTime(2026, 6, 22)}, // Sunday -> next day
        {DateTime(2026, 6, 15, 0, 0, 0), kMonday, DateTime(2026, 6, 22)},  // Monday -> a week on
        {DateTime(2026, 6, 15, 23, 0, 0), kSunday, DateTime(2026, 6, 21)},
        {DateTime(2026, 6, 20, 8, 0, 0), 6, DateTime(2026, 6, 27)},        // Saturday -> Saturday
        {DateTime(2026, 12, 30, 8, 0, 0), kMonday, DateTime(2027, 1, 4)},
    };
    for (const Case& c : cases) {
        world.setDeviceTime(c.now);
        EXPECT_EQ(CalendarHelper::getNextWeekday(c.day), c.expected) << c.now.toIsoString() << " day " << c.day;
    }
}

TEST_F(HelperCalendarHelper, TimeLeftUntilNextWeekCountsToMondayMidnight) {
    world.setDeviceTime(DateTime(2026, 6, 21, 12, 0, 0));
    EXPECT_EQ(CalendarHelper::getTimeLeftUntilNextWeek(), 12 * 3600);
    world.setDeviceTime(DateTime(2026, 6, 22, 0, 0, 0));
    EXPECT_EQ(CalendarHelper::getTimeLeftUntilNextWeek(), 7 * kDay);
    // With 999 ms gone, 604799.001 seconds remain, and cutting the fraction gives one second less
    // than a full week.
    world.setDeviceTime(DateTime(2026, 6, 22, 0, 0, 0, 999));
    EXPECT_EQ(CalendarHelper::getTimeLeftUntilNextWeek(), 7 * kDay - 1);
}

// Week 1 starts on the first Monday of the year, and the days before it belong to the last week of
// the year before. 1 January 2026 is a Thursday whose Monday is 29 December 2025, so it gives 2025
// x 100 + 52 = 202552.
TEST_F(HelperCalendarHelper, WeekIntTakesYearAndWeekOfTheWeeksMonday) {
    struct Case {
        DateTime day;
        int weekOfYear;
        int weekInt;
    };
    const Case cases[] = {
        {DateTime(2025, 12, 29), 52, 202552}, // Monday of the last week of 2025
        {DateTime(2026, 1, 1), 52, 202552},   // before 2026's first full week
        {DateTime(2026, 1, 4, 23, 59, 59), 52, 202552},
        {DateTime(2026, 1, 5), 1, 202601},    // first Monday of 2026
        {DateTime(2024, 1, 1), 1, 202401},    // the year starts on a Monday
        {DateTime(2024, 12, 30), 53, 202453},
        {DateTime(2025, 1, 1), 53, 202453},
        {DateTime(2025, 1, 6), 1, 202501},
        {DateTime(2026, 6, 15, 10), 24, 202624},
    };
    for (const Case& c : cases) {
        world.setDeviceTime(c.day);
        EXPECT_EQ(CalendarHelper::getWeekOfYear(), c.weekOfYear) << c.day.toIsoString();
        EXPECT_EQ(CalendarHelper::getNowWeekInt(), c.weekInt) << c.day.toIsoString();
    }
}

// Walks day by day through about four years, including 2024 with its 53 Mondays, so that several
// turns of the year are crossed.
TEST_F(HelperCalendarHelper, WeekIntRisesOnEveryMondayAndOnlyThen) {
    DateTime day(2023, 11, 27);
    world.setDeviceTime(day);
    int previous = CalendarHelper::getNowWeekInt();
    for (int i = 1; i < 4 * 366; ++i) {
        day = day.addDays(1);
        // The clock is put at noon, while day itself stays at midnight for the next addition.
        world.setDeviceTime(day.addSeconds(43200));
        int week = CalendarHelper::getNowWeekInt();
        // A Monday has to raise the number but not by exactly one: at the turn of the year it goes
        // from 202453 to 202501.
        if (day.dayOfWeek() == kMonday)
            EXPECT_GT(week, previous) << day.toIsoString();
        else
            EXPECT_EQ(week, previous) << day.toIsoString();
        EXPECT_GE(week % 100, 1);
        EXPECT_LE(week % 100, 53);
        previous = week;
    }
}

TEST_F(HelperCalendarHelper, SavedDateTimeRoundTripsInTheFixedCulture) {
    const DateTime fallback(2000, 1, 1);
    // The stored text has no milliseconds, so the 750 here are lost and the time read back is the
    // whole second.
    world.setDeviceTime(DateTime(2026, 3, 7, 8, 9, 10, 750));
    CalendarHelper::saveDateTimeNow("Calendar_Test_Saved");
    EXPECT_EQ(PreferenceStore::getString("Calendar_Test_Saved"),
              GameConstants::fixedCulture().formatDateTime(DateTime(2026, 3, 7, 8, 9, 10)));
    EXPECT_EQ(CalendarHelper::getSavedDateTime("Calendar_Test_Saved", fallback), DateTime(2026, 3, 7, 8, 9, 10));

    CalendarHelper::saveDateTime("Calendar_Test_Other", DateTime(1999, 12, 31, 23, 59, 59));
    EXPECT_EQ(CalendarHelper::getSavedDateTime("Calendar_Test_Other", fallback), DateTime(1999, 12, 31, 23, 59, 59));

    EXPECT_EQ(CalendarHelper::getSavedDateTime("Calendar_Test_Absent", fallback), fallback);
    // A text counts only in the fixed format. The third one is a real date written in another
    // order and is still turned down, as are month 13 and day 40 in the fourth.
    for (const char* bad : {"", "not a date", "2026-03-07 08:09:10", "13/40/2026 08:09:10"}) {
        PreferenceStore::setString("Calendar_Test_Bad", bad);
        EXPECT_EQ(CalendarHelper::getSavedDateTime("Calendar_Test_Bad", fallback), fallback) << bad;
    }
    // A number stored under the key is no saved date either and leads to the fallback.
    PreferenceStore::setInt("Calendar_Test_Bad", 5);
    EXPECT_EQ(CalendarHelper::getSavedDateTime("Calendar_Test_Bad", fallback), fallback);
}

// The three values differ, so two counters sharing a key would overwrite each other visibly.
// Reading the store directly ties each counter to its public key.
TEST_F(HelperCalendarHelper, StoredCountersUseTheirOwnKeys) {
    EXPECT_EQ(CalendarHelper::getLastOnlineDate(), 0);
    EXPECT_EQ(CalendarHelper::getPrevOnlineTimeInDay(), 0);
    EXPECT_EQ(CalendarHelper::getSignedDay(), 0);
    CalendarHelper::setLastOnlineDate(20260614);
    CalendarHelper::setOnlineTimeInDay(1234);
    CalendarHelper::setSignedDay(9);
    EXPECT_EQ(PreferenceStore::getInt(CalendarHelper::kLastOnlineDateKey), 20260614);
    EXPECT_EQ(PreferenceStore::getInt(CalendarHelper::kOnlineTimeInDayKey), 1234);
    EXPECT_EQ(PreferenceStore::getInt(CalendarHelper::kSignedDayKey), 9);
    EXPECT_EQ(CalendarHelper::getLastOnlineDate(), 20260614);
    EXPECT_EQ(CalendarHelper::getPrevOnlineTimeInDay(), 1234);
    EXPECT_EQ(CalendarHelper::getSignedDay(), 9);
}

// Today's total is the saved seconds, if they were saved today, plus the part of the session that
// fits in since midnight.
TEST_F(HelperCalendarHelper, OnlineTimeInDayAddsTheSessionToTodaysSavedSeconds) {
    // The session is 30 s long in every case. At 00:00:12 just 12 of them can belong to the new
    // day: 100 + 12 = 112, or 12 alone when the saved seconds are from an older date.
    world.steps(30, 1.f); // 30 s of game time
    CalendarHelper::setOnlineTimeInDay(100);
    struct Case {
        DateTime now;
        int savedDate;
        int expected;
    };
    const Case cases[] = {
        {DateTime(2026, 6, 15, 10, 0, 0), 20260615, 130},
        {DateTime(2026, 6, 15, 10, 0, 0), 20260614, 30},
        {DateTime(2026, 6, 15, 10, 0, 0), 20260616, 0},  // the clock went back
        {DateTime(2026, 6, 15, 0, 0, 12), 20260615, 112}, // the session began before midnight
        {DateTime(2026, 6, 15, 0, 0, 12), 20260610, 12},
    };
    // The saved 100 is set once, before the loop, so asking for the total must not write it back.
    for (const Case& c : cases) {
        world.setDeviceTime(c.now);
        CalendarHelper::setLastOnlineDate(c.savedDate);
        EXPECT_EQ(CalendarHelper::getNowOnlineTimeInDay(), c.expected) << c.now.toIsoString() << " " << c.savedDate;
    }
}

// The game records the online time at the end of every frame; most frames have nothing to add.
struct Stored {
    int date = 0, seconds = 0;
    // Lets a test compare date and seconds in one go; the stream operator below makes a failure
    // print both.
    bool operator==(const Stored&) const = default;
};
Stored stored() { return {CalendarHelper::getLastOnlineDate(), CalendarHelper::getPrevOnlineTimeInDay()}; }
std::ostream& operator<<(std::ostream& o, const Stored& s) { return o << s.date << " " << s.seconds << " s"; }

void recordEveryFrame(TestWorld& world) {
    // Recording runs at the end of the frame, so it sees the time that the frame has just added.
    world.engine().addFrameEndListener([] { CalendarHelper::recordOnlineTime(); });
}
// Moves both clocks by the same amount, the device clock first, so that the step already runs at
// the new time of day. A quarter second is exact in binary, and four frames make precisely one
// second.
void frame(TestWorld& world, float dt = 0.25f) {
    world.advanceDeviceTime(dt);
    world.step(dt);
}

TEST_F(HelperCalendarHelper, RecordedEveryFrameEachSecondAndEachNewDayLandInTheirOwnFrame) {
    recordEveryFrame(world);
    world.setDeviceTime(DateTime(2026, 6, 15, 23, 59, 57));
    for (int i = 1; i <= 20; ++i) {
        // Frame 4 reaches 23:59:58 with one second played. Frame 12 lands on midnight and starts
        // the new day at 0, and frame 20 leaves it at 2.
        frame(world);
        // Midnight comes after 12 frames; the new day counts its seconds since midnight.
        const Stored expected = i < 12 ? Stored{20260615, i / 4} : Stored{20260616, (i - 12) / 4};
        ASSERT_EQ(stored(), expected) << "frame " << i << ", played " << Engine::Time::time();
    }

    // Paused: no game second passes, yet the day still turns in the frame it does.
    Engine::Time::setTimeScale(0.f);
    // Twenty frames have made 5 played seconds. Two seconds after midnight no more than 2 of them
    // could belong to this day, but near its end all 5 do.
    world.setDeviceTime(DateTime(2026, 6, 16, 23, 59, 59, 500));
    frame(world);
    EXPECT_EQ(stored(), (Stored{20260616, 5})) << "the seconds played since the last record";
    // The first of these two frames lands exactly on midnight and the second a quarter second
    // after it.
    frame(world);
    frame(world);
    EXPECT_EQ(stored(), (Stored{20260617, 0})) << "the day turned while paused";
    // These frames end 1.25 s after midnight, so the new day is credited with one second although
    // the game itself stands still.
    for (int i = 0; i < 4; ++i) frame(world);
    EXPECT_EQ(stored(), (Stored{20260617, 1})) << "a second since midnight, within the 5 played";

    // The clock set back a day: the later day's record stays as it is.
    Engine::Time::setTimeScale(1.f);
    world.setDeviceTime(DateTime(2026, 6, 16, 12, 0, 0));
    // Two more seconds are played here, bringing the session to 7, but under an earlier date than
    // the stored one they are not written.
    for (int i = 0; i < 8; ++i) frame(world);
    EXPECT_EQ(stored(), (Stored{20260617, 1}));
    world.setDeviceTime(DateTime(2026, 6, 17, 12, 0, 0));
    frame(world);
    // The 1 already stored plus 6 makes 7, the whole seconds of the 7.25 played so far.
    EXPECT_EQ(stored(), (Stored{20260617, 1 + 6})) << "back on the stored day, the seconds played since the last record are added";

    // Another writer of the stored day is followed in the next frame.
    CalendarHelper::setLastOnlineDate(20260601);
    frame(world);
    EXPECT_EQ(stored().date, 20260617);
}

// The two blocks stand for two runs of the game over the same folder. The first world is destroyed
// at the end of its block, before the second one opens the folder.
TEST(HelperCalendarHelperRestart, ANewSessionAddsItsOwnSecondsToWhatTheLastOneStored) {
    namespace fs = std::filesystem;
    // The process id keeps test runs at the same time apart, and clearing first removes anything
    // an earlier run with that id left behind.
    const fs::path dir = fs::temp_directory_path() / ("keldo-online-time-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    {
        TestWorld world{1, DateTime(2026, 6, 15, 10, 0, 0), dir.string()};
        recordEveryFrame(world);
        // 14 x 0.25 s = 3.5 s played, stored as 3 whole seconds.
        for (int i = 0; i < 14; ++i) frame(world);
        EXPECT_EQ(stored(), (Stored{20260615, 3}));
    }
    {
        // Played time starts from zero again in the new world, so what is stored has to serve as
        // the base for counting on.
        TestWorld world{1, DateTime(2026, 6, 15, 10, 5, 0), dir.string()};
        EXPECT_EQ(stored(), (Stored{20260615, 3})) << "read back after the restart";
        recordEveryFrame(world);
        // A quarter second into the new session there is no whole second to add yet, and the
        // stored 3 must not drop back to 0 either.
        frame(world);
        EXPECT_EQ(stored(), (Stored{20260615, 3}));
        // Five frames of the new session make 1.25 s, which adds one second to the stored 3.
        for (int i = 0; i < 4; ++i) frame(world);
        EXPECT_EQ(stored(), (Stored{20260615, 4})) << "the new session's first second";
    }
    fs::remove_all(dir);
}

} // namespace
