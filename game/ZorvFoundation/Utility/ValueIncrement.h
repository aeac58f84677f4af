#pragma once
#include <string>

#include "ZorvFoundation/Utility/ValueFormation.h"

namespace Keldo {

// A ValueFormation that grows by incrementValue once every incrementInterval upgrade levels.
// An interval of 0 never changes the value; a negative interval counts the levels backwards.
class ValueIncrement : public ValueFormation {
public:
    float incrementValue = 0.f;
    int incrementInterval = 1;

    ValueIncrement() = default;

    float getValue(int upgradedLevel) const;
    std::string getDisplayedValue(int upgradedLevel, SignOption signOption = SignOption::Auto) const;
    std::string getDisplayedIncrementValue(SignOption signOption = SignOption::Auto) const;
};

} // namespace Keldo
