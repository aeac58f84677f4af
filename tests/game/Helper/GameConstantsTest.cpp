/*
 * Checks the date text and week numbers of the one shared culture object: a date must survive
 * formatting and parsing unchanged, and weeks count from the year's first Monday.
 */
#include <gtest/gtest.h>

#include "Helper/GameConstants.h"

using namespace Keldo;
using Engine::DateTime;

namespace {

TEST(GameConstantsTest, DateTimesRoundTripThroughTheFixedCulture) {
    const Culture& culture = GameConstants::fixedCulture();
    EXPECT_EQ(&culture, &GameConstants::fixedCulture());
    DateTime when(2024, 2, 29, 7, 5, 9);
    EXPECT_EQ(culture.formatDateTime(when), "02/29/2024 07:05:09");
    EXPECT_EQ(culture.parseDateTime(culture.formatDateTime(when)), when);
    // Parsing accepts single-digit fields, although formatting pads them.
    EXPECT_EQ(culture.parseDateTime("2/9/2024 7:05:09"), DateTime(2024, 2, 9, 7, 5, 9));
    for (const char* bad : {"", "02/30/2024 00:00:00", "13/01/2024 00:00:00", "02/29/2024 07:05", "02/29/2024 07:05:09x",
                            "2024-02-29 07:05:09"})
        EXPECT_FALSE(culture.parseDateTime(bad).has_value()) << bad;
}

TEST(GameConstantsTest, WeeksStartOnMondayFromTheFirstFullWeek) {
    const Culture& culture = GameConstants::fixedCulture();
    struct Case { DateTime date; int week; };
    // The number is the whole weeks since the first Monday, plus one. 2024-12-31 lies 365 days
    // after Monday, January 1, and 365 / 7 gives 52, so it falls in week 53.
    const Case cases[] = {
        {DateTime(2024, 1, 1), 1},          // a Monday
        {DateTime(2024, 1, 7, 23, 59), 1},  // the Sunday after it
        {DateTime(2024, 1, 8), 2},
        {DateTime(2023, 1, 1), 52},         // a Sunday before the first Monday: the last week of 2022
        {DateTime(2023, 1, 2), 1},
        {DateTime(2022, 1, 1), 52},         // a Saturday: 2021 started on a Friday
        {DateTime(2021, 12, 31), 52},
        {DateTime(2024, 12, 31), 53},
    };
    for (const Case& c : cases) EXPECT_EQ(culture.weekOfYear(c.date), c.week) << culture.formatDateTime(c.date);
}

} // namespace
