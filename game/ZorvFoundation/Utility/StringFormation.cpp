/*
 * Turns a template and its list of values into text in two steps: each entry produces its own
 * display string, then the strings fill the placeholders by position. The highlighted variants
 * pass the strings through TextFormat between the two steps, so the template's own words are not
 * given to it.
 */
#include "ZorvFoundation/Utility/StringFormation.h"

#include "ZorvFoundation/Utility/ListExtensions.h"
#include "ZorvFoundation/Utility/StringUtils.h"

namespace Keldo {

std::string StringFormation::getFormattedContent() const {
    auto texts = ListExtensions::extractToArray(listValue, [](const ValueFormation& v) { return v.getDisplayedValue(); });
    return StringUtils::FormatString(content, texts);
}

std::string StringFormation::getHighlightedContentPercentage(const std::string& colorCode) const {
    auto texts = ListExtensions::extractToArray(listValue, [](const ValueFormation& v) { return v.getDisplayedValue(); });
    // The scale is fixed at 1 here; StringValueIncrement lets its caller choose it.
    return StringUtils::FormatString(content, TextFormat::getHighlightedText(colorCode, 1.f, texts));
}

float StringFormation::firstValue() const { return listValue.empty() ? 0.f : listValue[0].value; }

// A list of one entry gives 0 just as an empty one does, so 0 does not tell a missing entry from a
// stored 0.
float StringFormation::secondValue() const { return listValue.size() < 2 ? 0.f : listValue[1].value; }

std::string StringFormationLong::getFormattedContentPercentage() const {
    auto texts = ListExtensions::extractToArray(listValue, [](const ValueFormationLong& v) { return v.getDisplayedValue(); });
    return StringUtils::FormatString(content, texts);
}

std::string StringFormationLong::getHighlightedContent(const std::string& colorCode) const {
    auto texts = ListExtensions::extractToArray(listValue, [](const ValueFormationLong& v) { return v.getDisplayedValue(); });
    return StringUtils::FormatString(content, TextFormat::getHighlightedText(colorCode, 1.f, texts));
}

// Each entry works out its own text for the level, so the same template serves different levels.
std::string StringValueIncrement::getFormattedContent(int upgradedLevel, SignOption signOption) const {
    auto texts = ListExtensions::extractToArray(
        listValue, [&](const ValueIncrement& v) { return v.getDisplayedValue(upgradedLevel, signOption); });
    return StringUtils::FormatString(content, texts);
}

std::string StringValueIncrement::getHighlightedContent(int upgradedLevel, const std::string& colorCode,
                                                        float highlightScale) const {
    auto texts = ListExtensions::extractToArray(
        listValue, [&](const ValueIncrement& v) { return v.getDisplayedValue(upgradedLevel, SignOption::Auto); });
    return StringUtils::FormatString(content, TextFormat::getHighlightedText(colorCode, highlightScale, texts));
}

} // namespace Keldo
