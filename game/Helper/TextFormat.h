#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ZorvFoundation/Utility/Pair.h"

namespace Keldo {

// How a displayed number shows its sign.
enum class SignOption { Auto = 0, Never = 1, Always = 2, AlwaysPositive = 3 };

// Numbers as the player sees them, filled through StringUtils::FormatString in the fixed culture.
// A number shows up to two decimals, trailing zeros dropped (15, 0.15, 2.5); the signed form puts a
// plus before positive values; shortened amounts end in K, M or B. Highlights are rich-text colour
// and size tags around a piece of text.
class TextFormat {
public:
    static std::string formatNumber(double number, std::string_view prefix = {}, std::string_view suffix = {});
    static std::string formatNumber(float number, std::string_view prefix = {}, std::string_view suffix = {});
    static std::string formatNumber(int number, std::string_view prefix = {}, std::string_view suffix = {});
    static std::string formatNumberPointSingleDigit(double number, std::string_view prefix = {}, std::string_view suffix = {});
    static std::string formatNumberPointDoubleDigit(double number, std::string_view prefix = {}, std::string_view suffix = {});
    static std::string formatSignedNumber(double number, std::string_view prefix = {}, std::string_view suffix = {});

    static std::string formatNumber(double number, SignOption option, std::string_view prefix, std::string_view suffix);
    static std::string formatNumber(float number, SignOption option, std::string_view prefix, std::string_view suffix);

    static std::string formatLevel(int level, std::string_view prefix);

    // A unit is used only when both its own bound and the threshold are reached; negative amounts
    // are never shortened. The shortened value is truncated to a whole number.
    static std::string shortenAmountLong(int64_t amount, std::string_view prefix, int64_t threshold);
    static std::string shortenAmount1K(int64_t amount, std::string_view prefix = {});
    static std::string shortenAmount10K(int64_t amount, std::string_view prefix = {});
    static std::string shortenAmount100K(int64_t amount, std::string_view prefix = {});
    static std::string shortenAmount1M(int64_t amount, std::string_view prefix = {});
    static std::string shortenAmount10M(int64_t amount, std::string_view prefix = {});
    // As shortenAmountLong with one decimal.
    static std::string shortenAmountDouble(double amount, std::string_view prefix, int64_t threshold);
    // Billions with a decimal above 1000000000, else the plain amount (the prefix unused).
    static std::string shortenAmount1Bs(int64_t amount, std::string_view prefix = {});

    // The opening and closing tags of a highlight; no colour tags when colorCode is empty.
    static Pair<std::string, std::string> getHighlightedPrefixSuffix(std::string_view colorCode, float scale);
    // Wraps every element of args in place and returns args.
    static std::vector<std::string>& getHighlightedText(std::string_view colorCode, float highlightScale,
                                                        std::vector<std::string>& args);
    static std::vector<std::string>& getHighlightedText(std::string_view colorCode, std::vector<std::string>& args);
};

} // namespace Keldo
