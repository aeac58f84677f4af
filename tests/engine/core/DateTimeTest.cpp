/*
 * Checks that DateTime keeps civil fields unchanged, derives weekday and day of the year from
 * them, survives a trip through ISO text and refuses dates that do not exist.
 */
#include <gtest/gtest.h>

#include "engine/core/DateTime.h"

using Keldo::Engine::DateTime;

TEST(DateTime, CivilFieldsRoundTrip) {
    struct Case { int y, mo, d, h, mi, s, dow, doy; };
    // Weekdays count from Sunday as 0, days of the year from 1: 29 February 2024 is a Thursday, 4,
    // and day 31 + 29 = 60.
    const Case cases[] = {
        {1970, 1, 1, 0, 0, 0, 4, 1},
        {2024, 2, 29, 23, 59, 59, 4, 60},
        {2026, 12, 31, 12, 0, 1, 4, 365},
        {1969, 12, 31, 1, 2, 3, 3, 365},
        {2027, 1, 4, 0, 0, 0, 1, 4},
    };
    for (const auto& c : cases) {
        DateTime t(c.y, c.mo, c.d, c.h, c.mi, c.s);
        EXPECT_EQ(t.year(), c.y);
        EXPECT_EQ(t.month(), c.mo);
        EXPECT_EQ(t.day(), c.d);
        EXPECT_EQ(t.hour(), c.h);
        EXPECT_EQ(t.minute(), c.mi);
        EXPECT_EQ(t.second(), c.s);
        EXPECT_EQ(t.dayOfWeek(), c.dow) << c.y << "-" << c.mo << "-" << c.d;
        EXPECT_EQ(t.dayOfYear(), c.doy);
        EXPECT_EQ(DateTime::parseIso(t.toIsoString()), t);
    }
}

TEST(DateTime, ParseRejectsImpossibleDates) {
    for (const char* text : {"2025-02-29 00:00:00", "2026-13-01", "garbage", "2026-01-01 24:00:00", ""}) {
        EXPECT_FALSE(DateTime::parseIso(text).has_value()) << text;
    }
}
