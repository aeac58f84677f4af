#pragma once
#include <cstdint>
#include <string>

#include "Helper/TextFormat.h"

namespace Keldo {

// One number of a data asset. A percentage is stored as a fraction (0.15) and shown times 100 with
// a percent suffix.
class ValueFormation {
public:
    bool isPercentage = false;
    float value = 0.f;

    ValueFormation() = default;
    ValueFormation(float value_, bool isPercentage_) : isPercentage(isPercentage_), value(value_) {}

    // Truncated toward zero.
    int valueInt() const { return int(value); }
    int displayingMultiplier() const { return isPercentage ? 100 : 1; }
    std::string getPercentageSuffix() const;
    std::string getDisplayedValue(SignOption signOption = SignOption::Auto) const;

protected:
    // The display text of any number under this record's percentage setting.
    std::string displayedText(float number, SignOption signOption) const;
};

// ValueFormation with a 64-bit integer, scaled in 64-bit arithmetic before display.
class ValueFormationLong {
public:
    bool isPercentage = false;
    int64_t value = 0;

    ValueFormationLong() = default;
    ValueFormationLong(int64_t value_, bool isPercentage_) : isPercentage(isPercentage_), value(value_) {}

    int displayingMultiplier() const { return isPercentage ? 100 : 1; }
    std::string getPercentageSuffix() const;
    std::string getDisplayedValue(SignOption signOption = SignOption::Auto) const;
};

} // namespace Keldo
