/*
 * Turns stored numbers into display text: the number is multiplied by 100 or 1 and handed to
 * TextFormat::formatNumber with the matching suffix. ValueIncrement first derives its number from
 * the upgrade level, then shares displayedText with the plain value.
 */
#include "ZorvFoundation/Utility/ValueFormation.h"

#include "ZorvFoundation/Utility/ValueIncrement.h"

namespace Keldo {
namespace {
constexpr const char* percentageSuffix = "%";
}

std::string ValueFormation::getPercentageSuffix() const { return isPercentage ? percentageSuffix : ""; }

std::string ValueFormation::displayedText(float number, SignOption signOption) const {
    float shown = number * float(displayingMultiplier());
    return TextFormat::formatNumber(shown, signOption, "", getPercentageSuffix());
}

std::string ValueFormation::getDisplayedValue(SignOption signOption) const { return displayedText(value, signOption); }

std::string ValueFormationLong::getPercentageSuffix() const { return isPercentage ? percentageSuffix : ""; }

std::string ValueFormationLong::getDisplayedValue(SignOption signOption) const {
    // The int multiplier is widened to 64 bits here, so a percentage of 3 becomes 300 before the
    // change to double.
    int64_t shown = value * displayingMultiplier();
    return TextFormat::formatNumber(double(shown), signOption, "", getPercentageSuffix());
}

float ValueIncrement::getValue(int upgradedLevel) const {
    // Integer division counts full intervals only: with value 10, increment 3 and interval 5,
    // level 12 gives 2 steps and a result of 16. An interval of 0 would divide by zero, so it
    // counts as no steps and gives the plain value.
    int steps = incrementInterval == 0 ? 0 : upgradedLevel / incrementInterval;
    return value + incrementValue * float(steps);
}

std::string ValueIncrement::getDisplayedValue(int upgradedLevel, SignOption signOption) const {
    return displayedText(getValue(upgradedLevel), signOption);
}

std::string ValueIncrement::getDisplayedIncrementValue(SignOption signOption) const {
    return displayedText(incrementValue, signOption);
}

} // namespace Keldo
