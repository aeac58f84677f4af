/*
 * Checks how numbers become display text. ValueFormation handles percentages and signs,
 * ValueIncrement first works out the value for a level, and the string classes put such texts into
 * numbered placeholders, optionally wrapped in colour and size tags. The last test diverts the log
 * to see what a bad template reports.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZorvFoundation/Utility/StringFormation.h"
#include "engine/core/Log.h"

using namespace Keldo;
using Engine::LogLevel;

namespace {

// The interval is the number of levels that make up one increment.
ValueIncrement increment(float value, float incrementValue, int interval, bool percentage = false) {
    ValueIncrement v;
    v.value = value;
    v.incrementValue = incrementValue;
    v.incrementInterval = interval;
    v.isPercentage = percentage;
    return v;
}

TEST(ValueFormationTest, PercentagesShowTimesAHundredWithASuffix) {
    EXPECT_EQ(ValueFormation(0.15f, true).getDisplayedValue(), "15%");
    EXPECT_EQ(ValueFormation(0.15f, false).getDisplayedValue(), "0.15");
    EXPECT_EQ(ValueFormation(0.15f, false).getPercentageSuffix(), "");
    // Never drops the minus, so -5% reads as 5%.
    EXPECT_EQ(ValueFormation(-0.05f, true).getDisplayedValue(SignOption::Never), "5%");
    EXPECT_EQ(ValueFormation(0.05f, true).getDisplayedValue(SignOption::Always), "+5%");
    // Cut toward zero; rounding down would give -3.
    EXPECT_EQ(ValueFormation(-2.9f, false).valueInt(), -2);
    EXPECT_EQ(ValueFormation(1, true).displayingMultiplier(), 100);
    // Neither 3000000000 nor its hundredfold fits in 32 bits, so the long variant must multiply in
    // a wider type.
    EXPECT_EQ(ValueFormationLong(3000000000, true).getDisplayedValue(), "300000000000%");
    // AlwaysPositive shows the size of the number with a plus, even for -7.
    EXPECT_EQ(ValueFormationLong(-7, false).getDisplayedValue(SignOption::AlwaysPositive), "+7");
}

TEST(ValueIncrementTest, GrowsOncePerInterval) {
    struct Case { int interval; int level; float expected; };
    // Only whole intervals count: level 7 with interval 3 gives 2 increments, 10 + 2 * 2 = 14.
    // Interval 0 leaves the base value instead of dividing by zero, and -1 turns growth around:
    // level 2 gives 10 - 4 = 6.
    const std::vector<Case> cases = {
        {3, 0, 10}, {3, 2, 10}, {3, 3, 12}, {3, 5, 12}, {3, 7, 14},
        {1, 4, 18},
        {0, 0, 10}, {0, 50, 10},
        {-1, 0, 10}, {-1, 1, 8}, {-1, 2, 6},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(increment(10, 2, c.interval).getValue(c.level), c.expected) << c.interval << " @" << c.level;

    ValueIncrement fresh;
    EXPECT_EQ(fresh.incrementInterval, 1);
    EXPECT_FLOAT_EQ(fresh.getValue(9), 0.f);

    ValueIncrement percent = increment(0.1f, 0.05f, 1, true);
    // 0.1 + 2 * 0.05 = 0.2, shown as 20%. The increment's own text takes no level.
    EXPECT_EQ(percent.getDisplayedValue(2), "20%");
    EXPECT_EQ(percent.getDisplayedIncrementValue(), "5%");
    EXPECT_EQ(percent.getDisplayedIncrementValue(SignOption::Always), "+5%");
}

TEST(StringFormationTest, TemplatesFillPlaceholdersInAnyOrder) {
    StringFormation f{"{1} before {0}, {1} again", {ValueFormation(3, false), ValueFormation(4, false)}};
    EXPECT_EQ(f.getFormattedContent(), "4 before 3, 4 again");
    EXPECT_FLOAT_EQ(f.firstValue(), 3.f);
    EXPECT_FLOAT_EQ(f.secondValue(), 4.f);
    EXPECT_EQ((StringFormation{"plain", {}}).getFormattedContent(), "plain");
    // A missing entry reads as 0 instead of failing.
    EXPECT_FLOAT_EQ(StringFormation{}.firstValue(), 0.f);
    EXPECT_FLOAT_EQ((StringFormation{"", {ValueFormation(1, false)}}).secondValue(), 0.f);

    StringFormation percent{"Attack +{0}", {ValueFormation(0.25f, true)}};
    // Only the inserted value is wrapped; the plus belongs to the template and stays outside the
    // tags.
    EXPECT_EQ(percent.getHighlightedContentPercentage("#f00"), "Attack +<color=#f00><size=100%>25%</size></color>");

    StringFormationLong big{"{0} gold", {ValueFormationLong(2500000000, false)}};
    EXPECT_EQ(big.getFormattedContentPercentage(), "2500000000 gold");
    EXPECT_EQ(big.getHighlightedContent(""), "<size=100%>2500000000</size> gold");
}

TEST(StringFormationTest, IncrementTemplatesPassTheSignOptionExceptWhenHighlighted) {
    StringValueIncrement f{"{0} / {1}", {increment(10, 2, 1), increment(0.1f, 0.1f, 2, true)}};
    // At level 2 the first entry has grown twice, 10 + 4 = 14, and the second, with interval 2,
    // once: 0.1 + 0.1 = 20%.
    EXPECT_EQ(f.getFormattedContent(2), "14 / 20%");
    EXPECT_EQ(f.getFormattedContent(2, SignOption::Always), "+14 / +20%");
    // Highlighting takes a size factor and no sign option; 1.5 becomes 150%.
    EXPECT_EQ(f.getHighlightedContent(2, "", 1.5f), "<size=150%>14</size> / <size=150%>20%</size>");

    StringValueIncrement negative{"{0}", {increment(-1, 0, 1)}};
    EXPECT_EQ(negative.getHighlightedContent(0, "", 1.f), "<size=100%>-1</size>");
}

TEST(StringFormationTest, APlaceholderWithoutAnEntryLeavesTheTemplateUnformattedAndLogs) {
    std::vector<std::string> lines;
    // The sink refers to a local vector, so the previous one must be put back before the test
    // returns.
    auto previous = Engine::Log::setSink([&](LogLevel, const std::string& line) { lines.push_back(line); });
    StringFormation f{"{0} and {1}", {ValueFormation(3, false)}};
    std::string text = f.getFormattedContent();
    StringValueIncrement broken{"{0:}}", {increment(1, 1, 1)}};
    std::string brokenText = broken.getFormattedContent(1);
    Engine::Log::setSink(previous);
    EXPECT_EQ(text, "{0} and {1}");
    // A malformed placeholder is handled like a missing entry: the template comes back untouched,
    // {0} included, with one log line per failure.
    EXPECT_EQ(brokenText, "{0:}}");
    EXPECT_EQ(lines.size(), 2u);
}

} // namespace
