/*
 * Builds the number and highlight strings shown to the player. The public formatters choose a
 * format string and hand it to StringUtils; the shortening methods first pick a unit and scale the
 * amount, then go through those formatters. Sign handling sits in one template shared by the float
 * and double overloads. No state is kept, so calls may come in any order.
 */
#include "Helper/TextFormat.h"

#include <cmath>

#include "ZorvFoundation/Utility/StringUtils.h"

namespace Keldo {
namespace {

// Slot 0 is the prefix, 1 the number and 2 the suffix. A # digit is dropped when it is zero, while
// a 0 digit is always written: 2.5 gives 2.5 here and 2.50 in the double-digit form.
constexpr std::string_view numberFormat = "{0}{1:0.##}{2}";
constexpr std::string_view singleDigitFormat = "{0}{1:0.0}{2}";
constexpr std::string_view doubleDigitFormat = "{0}{1:0.00}{2}";
// The three sections serve positive, negative and zero values in that order, so 3 gives +3, -3
// gives -3 and 0 gets no sign.
constexpr std::string_view signedFormat = "{0}{1:+0.##;-0.##;0}{2}";
constexpr std::string_view thousandsSuffix = "K";
constexpr std::string_view millionsSuffix = "M";
constexpr std::string_view billionsSuffix = "B";
constexpr std::string_view plainAmountFormat = "{0}";
// The colour tag goes in slot 0, ahead of the size tag, so the closing format has to end the size
// before the colour to keep the tags nested.
constexpr std::string_view highlightOpeningFormat = "{0}<size={1:0.##}%>";
constexpr std::string_view highlightClosingFormat = "</size>{0}";
constexpr std::string_view colourOpening = "<color=";
constexpr std::string_view colourMark = ">";
constexpr std::string_view colourClosing = "</color>";

// For -5, Never gives 5, AlwaysPositive gives +5, and both Always and Auto give -5; for 5, Always
// gives +5 and Auto gives 5. AlwaysPositive therefore shows a loss as a gain and suits callers
// that want the magnitude with a plus.
template <typename Number>
std::string formatWithSign(Number number, SignOption option, std::string_view prefix, std::string_view suffix) {
    std::string inner;
    switch (option) {
    case SignOption::Never: inner = TextFormat::formatNumber(std::abs(number)); break;
    case SignOption::AlwaysPositive: inner = TextFormat::formatSignedNumber(std::abs(number)); break;
    case SignOption::Always: inner = TextFormat::formatSignedNumber(number); break;
    // Auto lands here, as does a value outside the enum.
    default: inner = TextFormat::formatNumber(number); break;
    }
    // The affixes are added around the finished number, so the sign stands between prefix and
    // digits: prefix "x" with -5 gives "x-5".
    return StringUtils::GetString(prefix, inner, suffix);
}

} // namespace

std::string TextFormat::formatNumber(double number, std::string_view prefix, std::string_view suffix) {
    return StringUtils::FormatString(numberFormat, prefix, number, suffix);
}

std::string TextFormat::formatNumber(float number, std::string_view prefix, std::string_view suffix) {
    return StringUtils::FormatString(numberFormat, prefix, number, suffix);
}

std::string TextFormat::formatNumber(int number, std::string_view prefix, std::string_view suffix) {
    return StringUtils::FormatString(numberFormat, prefix, number, suffix);
}

std::string TextFormat::formatNumberPointSingleDigit(double number, std::string_view prefix, std::string_view suffix) {
    return StringUtils::FormatString(singleDigitFormat, prefix, number, suffix);
}

std::string TextFormat::formatNumberPointDoubleDigit(double number, std::string_view prefix, std::string_view suffix) {
    return StringUtils::FormatString(doubleDigitFormat, prefix, number, suffix);
}

std::string TextFormat::formatSignedNumber(double number, std::string_view prefix, std::string_view suffix) {
    return StringUtils::FormatString(signedFormat, prefix, number, suffix);
}

std::string TextFormat::formatNumber(double number, SignOption option, std::string_view prefix, std::string_view suffix) {
    return formatWithSign(number, option, prefix, suffix);
}

std::string TextFormat::formatNumber(float number, SignOption option, std::string_view prefix, std::string_view suffix) {
    return formatWithSign(number, option, prefix, suffix);
}

std::string TextFormat::formatLevel(int level, std::string_view prefix) { return StringUtils::GetString(prefix, level); }

// With a threshold of 10000, 9999 stays 9999 and 12345 becomes 12K. The integer division happens
// before the conversion to double, so 1999999 becomes 1M and not 2M.
std::string TextFormat::shortenAmountLong(int64_t amount, std::string_view prefix, int64_t threshold) {
    // Units are tried from the largest down; in the reverse order, billions would already be
    // caught by a smaller unit.
    if (amount >= 1000000000 && amount >= threshold)
        return formatNumber(double(amount / 1000000000), prefix, billionsSuffix);
    if (amount >= 1000000 && amount >= threshold) return formatNumber(double(amount / 1000000), prefix, millionsSuffix);
    // The test against 1000 matters for thresholds below it: with a threshold of 0, an amount of
    // 500 would otherwise be shown as 0K. With a threshold of 10000000, 2500000 ends here and is
    // written in full.
    if (amount < threshold || amount < 1000) return formatNumber(double(amount), prefix, "");
    return formatNumber(double(amount / 1000), prefix, thousandsSuffix);
}

std::string TextFormat::shortenAmount1K(int64_t amount, std::string_view prefix) { return shortenAmountLong(amount, prefix, 1000); }
std::string TextFormat::shortenAmount10K(int64_t amount, std::string_view prefix) { return shortenAmountLong(amount, prefix, 10000); }
std::string TextFormat::shortenAmount100K(int64_t amount, std::string_view prefix) { return shortenAmountLong(amount, prefix, 100000); }
std::string TextFormat::shortenAmount1M(int64_t amount, std::string_view prefix) { return shortenAmountLong(amount, prefix, 1000000); }
std::string TextFormat::shortenAmount10M(int64_t amount, std::string_view prefix) { return shortenAmountLong(amount, prefix, 10000000); }

// Divides in floating point, so the fraction survives: 1500 with a threshold of 1000 gives 1.5K.
// The decimal is also kept on amounts that are not shortened, so 500 gives 500.0.
std::string TextFormat::shortenAmountDouble(double amount, std::string_view prefix, int64_t threshold) {
    const double t = double(threshold);
    if (amount >= 1e9 && amount >= t) return formatNumberPointSingleDigit(amount / 1e9, prefix, billionsSuffix);
    if (amount >= 1e6 && amount >= t) return formatNumberPointSingleDigit(amount / 1e6, prefix, millionsSuffix);
    if (amount >= t && amount >= 1e3) return formatNumberPointSingleDigit(amount / 1e3, prefix, thousandsSuffix);
    return formatNumberPointSingleDigit(amount, prefix, "");
}

std::string TextFormat::shortenAmount1Bs(int64_t amount, std::string_view prefix) {
    // The bound is exclusive: exactly 1000000000 is written in full, while 1500000000 gives 1.5B.
    if (amount > 1000000000) return formatNumber(float(amount) / 1000000000.f, prefix, billionsSuffix);
    return StringUtils::FormatString(plainAmountFormat, amount);
}

// A scale of 1.5 is written as a size of 150 percent. The size tags are present even at scale 1;
// only the colour tags depend on colorCode.
Pair<std::string, std::string> TextFormat::getHighlightedPrefixSuffix(std::string_view colorCode, float scale) {
    std::string colourPiece = colorCode.empty() ? std::string() : StringUtils::GetString(colourOpening, colorCode, colourMark);
    std::string closingPiece = colorCode.empty() ? std::string() : std::string(colourClosing);
    return {StringUtils::FormatString(highlightOpeningFormat, colourPiece, scale * 100.f),
            StringUtils::FormatString(highlightClosingFormat, closingPiece)};
}

// The tags are built once and put around each element. Since args itself is changed, a second call
// on the same vector nests another pair of tags around the first. The returned reference is args,
// so it lives only as long as the caller's vector.
std::vector<std::string>& TextFormat::getHighlightedText(std::string_view colorCode, float highlightScale,
                                                         std::vector<std::string>& args) {
    Pair<std::string, std::string> tags = getHighlightedPrefixSuffix(colorCode, highlightScale);
    for (std::string& element : args) element = StringUtils::GetString(tags.value1, element, tags.value2);
    return args;
}

std::vector<std::string>& TextFormat::getHighlightedText(std::string_view colorCode, std::vector<std::string>& args) {
    return getHighlightedText(colorCode, 1.f, args);
}

} // namespace Keldo
