/*
 * Pins the exact text that amounts, signed numbers, levels and highlighted arguments turn into.
 * The cases sit on the edges where the text changes form: just below and at a unit's bound, at
 * zero, with negative numbers and with an option outside the enumeration. Most calls build a new
 * string, while the highlighting of a list rewrites the caller's own strings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Helper/TextFormat.h"

using namespace Keldo;

namespace {

TEST(TextFormatTest, ShortenedAmountsUseAUnitOnlyFromItsBoundAndTheThreshold) {
    using Shorten = std::string (*)(int64_t, std::string_view);
    struct Case { Shorten shorten; int64_t amount; const char* expected; };
    const std::vector<Case> cases = {
        {TextFormat::shortenAmount1K, 999, "999"},
        {TextFormat::shortenAmount1K, 1000, "1K"},
        {TextFormat::shortenAmount1K, 1999, "1K"},
        {TextFormat::shortenAmount1K, 1500000, "1M"},
        {TextFormat::shortenAmount1K, 2000000000, "2B"},
        {TextFormat::shortenAmount1K, -5000, "-5000"},
        {TextFormat::shortenAmount10K, 9999, "9999"},
        {TextFormat::shortenAmount10K, 10000, "10K"},
        {TextFormat::shortenAmount100K, 99999, "99999"},
        {TextFormat::shortenAmount100K, 250000, "250K"},
        {TextFormat::shortenAmount1M, 999999, "999999"},
        {TextFormat::shortenAmount1M, 1000000, "1M"},
        {TextFormat::shortenAmount10M, 5000000, "5000000"},
        {TextFormat::shortenAmount10M, 12000000, "12M"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.shorten(c.amount, ""), c.expected) << c.amount;

    EXPECT_EQ(TextFormat::shortenAmount1K(1500, "x"), "x1K");
    EXPECT_EQ(TextFormat::shortenAmountLong(1500, "", 0), "1K");
    // The double form keeps one decimal and rounds it, so 1.55 thousand becomes 1.6K where the
    // whole-unit form would give 1K.
    EXPECT_EQ(TextFormat::shortenAmountDouble(1550, "", 1000), "1.6K");
    EXPECT_EQ(TextFormat::shortenAmountDouble(2500000, "$", 0), "$2.5M");
    EXPECT_EQ(TextFormat::shortenAmountDouble(999, "", 0), "999.0");
    EXPECT_EQ(TextFormat::shortenAmount1Bs(1000000000, "x"), "1000000000");
    EXPECT_EQ(TextFormat::shortenAmount1Bs(1500000000, "x"), "x1.5B");
}

TEST(TextFormatTest, SignOptionsDecideTheSign) {
    struct Case { double number; SignOption option; const char* expected; };
    const std::vector<Case> cases = {
        {-3, SignOption::Never, "[3]"},
        {-3, SignOption::AlwaysPositive, "[+3]"},
        {-3, SignOption::Always, "[-3]"},
        {-3, SignOption::Auto, "[-3]"},
        {3, SignOption::Always, "[+3]"},
        {2.5, SignOption::Auto, "[2.5]"},
        {0, SignOption::Always, "[0]"},
        {-1, static_cast<SignOption>(9), "[-1]"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextFormat::formatNumber(c.number, c.option, "[", "]"), c.expected) << c.number;
        // The float overload must give the same text; the numbers used here are exact in both
        // types.
        EXPECT_EQ(TextFormat::formatNumber(float(c.number), c.option, "[", "]"), c.expected) << c.number;
    }
}

TEST(TextFormatTest, NumberFormsAndLevels) {
    EXPECT_EQ(TextFormat::formatNumber(15, "x", "%"), "x15%");
    // 0.15 has no exact float form, so the product can sit a hair off 15; that noise must not
    // reach the text.
    EXPECT_EQ(TextFormat::formatNumber(0.15f * 100.f), "15");
    EXPECT_EQ(TextFormat::formatNumber(0.15), "0.15");
    EXPECT_EQ(TextFormat::formatNumberPointSingleDigit(2), "2.0");
    // The nearest double to 1.005 lies slightly below it, so plain two-digit printing would give
    // 1.00; the expected text follows the decimal value.
    EXPECT_EQ(TextFormat::formatNumberPointDoubleDigit(1.005), "1.01");
    EXPECT_EQ(TextFormat::formatSignedNumber(1.5, "", "s"), "+1.5s");
    EXPECT_EQ(TextFormat::formatLevel(7, "Lv."), "Lv.7");
}

TEST(TextFormatTest, HighlightsWrapEachElementInPlace) {
    Pair<std::string, std::string> tags = TextFormat::getHighlightedPrefixSuffix("#ff0", 1.2f);
    // The size tag opens inside the colour tag and so closes first. The scale is written as a
    // percentage, 1.2 as 120%, and an empty colour leaves its tag out altogether.
    EXPECT_EQ(tags.value1, "<color=#ff0><size=120%>");
    EXPECT_EQ(tags.value2, "</size></color>");
    Pair<std::string, std::string> plain = TextFormat::getHighlightedPrefixSuffix("", 1.f);
    EXPECT_EQ(plain.value1, "<size=100%>");
    EXPECT_EQ(plain.value2, "</size>");

    std::vector<std::string> args{"5", "6"};
    std::vector<std::string>& result = TextFormat::getHighlightedText("red", args);
    // The result is the argument itself, so a caller that still needs the plain strings has to
    // copy them first.
    EXPECT_EQ(&result, &args);
    EXPECT_EQ(args, (std::vector<std::string>{"<color=red><size=100%>5</size></color>", "<color=red><size=100%>6</size></color>"}));
}

} // namespace
