/*
 * Pins the text helpers of StringUtils to exact results, mostly through literal input and output
 * pairs. The fixture redirects the engine log into a vector for the length of each test, which
 * lets the formatting tests check both the returned text and whether a line was logged. Formatting
 * is covered by two tables, one of formats that must be filled and one of formats that must come
 * back unchanged. The remaining tests cover joining, cutting, timers, short amounts and small
 * conversions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZorvFoundation/Utility/StringUtils.h"
#include "engine/core/Log.h"

using namespace Keldo;
using Engine::LogLevel;

namespace {

class StringUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink captures this fixture, so TearDown must put the previous one back before the
        // fixture is destroyed.
        previous_ = Engine::Log::setSink([this](LogLevel, const std::string& line) { lines_.push_back(line); });
    }
    void TearDown() override { Engine::Log::setSink(previous_); }

    std::vector<std::string> lines_;
    Engine::Log::Sink previous_;
};

// One table row. In the table of failing formats expected is null and never read, because the
// result there must equal format itself.
struct FormatCase {
    const char* format;
    std::vector<FormatArg> args;
    const char* expected;
};

TEST_F(StringUtilsTest, FormatStringFillsTheSupportedSubset) {
    // In a custom format each comma after the last digit place divides by 1000, so 1234567890 with
    // two commas becomes 1234.56789 and rounds to 1235. Sections split by semicolons are for
    // positive, negative and zero; 0.2 rounds to 0 and so takes the third. The negative section
    // supplies its own sign, which is why -1.25 shows as (1.3) with no minus. A positive width
    // pads on the left, a negative one on the right.
    const std::vector<FormatCase> cases = {
        {"{0}", {5}, "5"},
        {"{1:00}:{0}", {3, 7}, "07:3"},
        {"{0}-{0}", {int64_t(-9000000000)}, "-9000000000--9000000000"},
        {"[{0,5}]", {"ab"}, "[   ab]"},
        {"[{0,-5}]", {"ab"}, "[ab   ]"},
        {"[{0,6:0.0}]", {2.25}, "[   2.3]"},
        {"{{{0}}}", {7}, "{7}"},
        {"{0} {1} {2}", {true, 'x', "text"}, "True x text"},
        // Custom formats round halves away from zero.
        {"{0:0.#}", {1.25}, "1.3"},
        {"{0:0.#}", {2.0}, "2"},
        {"{0:0.#}", {0.05}, "0.1"},
        {"{0:#.##}", {0.5}, ".5"},
        {"{0:0.00}", {-1.005f}, "-1.01"},
        {"{0:#,##0}", {1234567}, "1,234,567"},
        {"{0:0,,}", {1234567890}, "1235"},
        {"{0:'#'0}", {5}, "#5"},
        {"{0:0%}", {0.256}, "26%"},
        // A float keeps seven significant digits in a custom format, so 0.15f * 100 shows as 15.
        {"{0:0.####}", {0.15f * 100.f}, "15"},
        {"{0:+0;-0;zero}", {5}, "+5"},
        {"{0:+0;-0;zero}", {-5}, "-5"},
        {"{0:+0;-0;zero}", {0}, "zero"},
        {"{0:+0;-0;zero}", {0.2}, "zero"},
        {"{0:0.0;(0.0)}", {-1.25}, "(1.3)"},
        {"{0:0.#}", {-0.04}, "-0"},
        // Standard formats are rounded from the exact binary value.
        {"{0:F1}", {0.25}, "0.3"},
        {"{0:F2}", {2.675}, "2.67"},
        {"{0:F1}", {0.15f}, "0.2"},
        {"{0:F2}", {3}, "3.00"},
        {"{0:F0}", {-0.4}, "-0"},
        {"{0:N0}", {1234567}, "1,234,567"},
        {"{0:N2}", {-1234.5}, "-1,234.50"},
        {"{0:N}", {0.004}, "0.00"},
        {"{0:P0}", {0.15f}, "15 %"},
        {"{0:P0}", {0.125}, "13 %"},
        {"{0:P1}", {-0.5}, "-50.0 %"},
        {"{0:D3}", {7}, "007"},
        {"{0:X2}", {uint8_t(10)}, "0A"},
        {"{0:x}", {-1}, "ffffffff"},
        // With no format a floating value is its shortest round-trip text.
        {"{0}", {0.1f}, "0.1"},
        {"{0}", {0.15f * 100.f}, "15.000001"},
        {"{0}", {0.1 + 0.2}, "0.30000000000000004"},
        {"{0}", {1e20}, "1E+20"},
        {"{0}", {0.00001}, "1E-05"},
        {"{0}", {-0.0}, "-0"},
        {"{0:G3}", {1234.5}, "1.23E+03"},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(StringUtils::FormatString(c.format, std::span<const FormatArg>(c.args)), c.expected) << c.format;
    }
    // None of the rows above may log, since a log line marks a format that could not be filled.
    EXPECT_TRUE(lines_.empty());
}

TEST_F(StringUtilsTest, FormatStringReturnsAFormatItCannotFillUnchangedAndLogs) {
    // The rows cover indexes without an argument, unbalanced braces, malformed items, an unknown
    // format letter, D and X given a floating value, and precisions of 100 or more.
    const std::vector<FormatCase> cases = {
        {"{0} and {1}", {1}, nullptr},
        {"{2}", {}, nullptr},
        {"open {", {1}, nullptr},
        {"close }", {1}, nullptr},
        {"{a}", {1}, nullptr},
        {"{0", {1}, nullptr},
        {"{0:F2", {1}, nullptr},
        {"{0,}", {1}, nullptr},
        {"{0:Q}", {1}, nullptr},
        {"{0:D}", {1.5}, nullptr},
        {"{0:X}", {1.5f}, nullptr},
        {"{0:D999999999}", {1}, nullptr},
        {"{0:F100}", {1.5}, nullptr},
        {"{0:X100}", {255}, nullptr},
    };
    for (const FormatCase& c : cases) {
        // Cleared for each row, so the count of one below belongs to this format alone.
        lines_.clear();
        EXPECT_EQ(StringUtils::FormatString(c.format, std::span<const FormatArg>(c.args)), c.format);
        EXPECT_EQ(lines_.size(), 1u) << c.format;
    }
    EXPECT_EQ(StringUtils::FormatString("{0}={1}", std::vector<std::string>{"a", "b"}), "a=b");
    EXPECT_EQ(StringUtils::FormatString("{0}={1}", std::vector<std::string>{"a"}), "{0}={1}");
    // D counts digits, so 99 gives 98 zeros and the 7. The rows with 100 above are refused.
    const std::vector<FormatArg> one{7};
    EXPECT_EQ(StringUtils::FormatString("{0:D99}", std::span<const FormatArg>(one)), std::string(98, '0') + "7")
        << "the cap itself is filled";
}

TEST_F(StringUtilsTest, GetStringJoinsTextFormsAndSkipsAbsentArguments) {
    // A typed null pointer adds nothing to the text, so the slash follows 12 directly.
    const char* absent = nullptr;
    EXPECT_EQ(StringUtils::GetString("hp ", 12, absent, '/', 2.5f, false), "hp 12/2.5False");
}

TEST_F(StringUtilsTest, CutStringKeepsShortTextsAndCutsLongOnes) {
    EXPECT_EQ(StringUtils::CutString("abcdefghij", 10), "abcdefghij");
    // The limit includes the three dots: 8 leaves five letters. In the next check five three-byte
    // characters with a limit of 4 leave one character and the dots.
    EXPECT_EQ(StringUtils::CutString("abcdefghij", 8), "abcde...");
    // Counts characters, not bytes, so a multi-byte character is never split.
    EXPECT_EQ(StringUtils::CutString("\xed\x95\x9c\xea\xb8\x80\xeb\xa7\x90\xec\x9d\xb4\xec\x9a\x94", 4), "\xed\x95\x9c...");
    // A limit of 2 is shorter than the dots, so the text to keep would have a negative length, and
    // the call throws.
    EXPECT_THROW(StringUtils::CutString("abcdef", 2), std::out_of_range);
}

TEST_F(StringUtilsTest, TimerTextsSplitSeconds) {
    // 3725 is 1 * 3600 + 2 * 60 + 5. Negative times count as zero.
    EXPECT_EQ(StringUtils::formatTimerHours(3725, "{0}:{1:00}:{2:00}"), "1:02:05");
    EXPECT_EQ(StringUtils::formatTimerHours(-1, "{0}:{1}:{2}"), "0:0:0");
    // Minutes are not wrapped at 60 here: 3725 / 60 is 62, with 5 seconds left.
    EXPECT_EQ(StringUtils::formatTimerMins(3725, "{0}:{1:00}"), "62:05");
    EXPECT_EQ(StringUtils::formatTimerMins(-10, "{0}:{1}"), "0:0");
    // 90061 is one day, one hour, one minute and one second; only the two largest units are shown.
    // Below an hour the text changes to minutes and seconds.
    EXPECT_EQ(StringUtils::formatTimer(90061), "1d 1h");
    EXPECT_EQ(StringUtils::formatTimer(3725), "1h 2m");
    EXPECT_EQ(StringUtils::formatTimer(59), "00:59");
    EXPECT_EQ(StringUtils::formatTimer(-5), "00:00");
}

TEST_F(StringUtilsTest, ShortenAmountUsesTheLargerOfUnitAndThreshold) {
    EXPECT_EQ(StringUtils::shortenAmount(999, 0, "0.#"), "999");
    EXPECT_EQ(StringUtils::shortenAmount(1500, 0, "0.#"), "1.5K");
    // 1500 has reached the K unit but not the threshold of 10000, so it stays unshortened.
    EXPECT_EQ(StringUtils::shortenAmount(1500, 10000, "0.#"), "1500");
    EXPECT_EQ(StringUtils::shortenAmount(2500000, 1000, "0.#"), "2.5M");
    EXPECT_EQ(StringUtils::shortenAmount(3000000000, 0, "0.#"), "3B");
}

TEST_F(StringUtilsTest, SmallConversions) {
    // Digits are cut towards zero, not rounded: 1.239 gives 1.23, and -1.239 gives -1.23 rather
    // than -1.24.
    EXPECT_FLOAT_EQ(StringUtils::GetFloat2(1.239f), 1.23f);
    EXPECT_FLOAT_EQ(StringUtils::GetFloat2(-1.239f), -1.23f);
    EXPECT_FLOAT_EQ(StringUtils::GetFloat1(1.99f), 1.9f);
    EXPECT_FLOAT_EQ(StringUtils::GetFloat3(0.12345f), 0.123f);

    // The most significant byte comes first, whatever the byte order of the machine.
    EXPECT_EQ(StringUtils::UlongToByte(1), (std::array<uint8_t, 8>{0, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(StringUtils::UlongToByte(0x0102030405060708ULL), (std::array<uint8_t, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(StringUtils::ToHexString(std::vector<uint8_t>{}), "");
    EXPECT_EQ(StringUtils::ToHexString(std::vector<uint8_t>{0x0A, 0xFF, 0x00}), "0AFF00");

    EXPECT_EQ(StringUtils::strToHexByte("0a ff"), (std::vector<uint8_t>{0x0A, 0xFF}));
    // With an odd number of digits the last one stands alone as a low half-byte, so C becomes
    // 0x0C.
    EXPECT_EQ(StringUtils::strToHexByte("ABC"), (std::vector<uint8_t>{0xAB, 0x0C}));
    EXPECT_THROW(StringUtils::strToHexByte("zz"), std::invalid_argument);

    // Escaping works on bytes, so the two-byte character gives two escapes. A space becomes %20,
    // not a plus sign, and the tilde stays.
    EXPECT_EQ(StringUtils::escapeStringToUrl("a b&c=d/\xc3\xa9~"), "a%20b%26c%3Dd%2F%C3%A9~");

    EXPECT_EQ(StringUtils::getOppositeFourDirection(FourDirection::Left), FourDirection::Right);
    EXPECT_EQ(StringUtils::getOppositeFourDirection(FourDirection::Back), FourDirection::Front);
    EXPECT_EQ(StringUtils::getOppositeFourDirection(static_cast<FourDirection>(7)), FourDirection::Left);

    // The draw must stay within the values passed in. Twenty draws give a stray value a fair
    // chance to show, but the loop does not require both directions to appear.
    const std::array<FourDirection, 2> declared{FourDirection::Front, FourDirection::Back};
    for (int i = 0; i < 20; ++i) {
        FourDirection d = StringUtils::getRandomEnum<FourDirection>(declared);
        EXPECT_TRUE(d == FourDirection::Front || d == FourDirection::Back);
    }
}

} // namespace
