#pragma once
#include <string>
#include <vector>

#include "AssetData/BuffTypes.h"
#include "ZorvFoundation/Utility/ValueFormation.h"
#include "ZorvFoundation/Utility/ValueIncrement.h"

namespace Keldo {

// A buff of the data: who and which stat, with a value.
struct BuffFormation {
    BuffTarget target;
    ValueFormation buffValue;
    bool isShortDesc = false;

    BuffFormation() = default;
    BuffFormation(BuffTarget target_, ValueFormation buffValue_) : target(target_), buffValue(buffValue_) {}
    BuffFormation(BuffTarget target_, float value, bool isPercentage)
        : target(target_), buffValue(value, isPercentage) {}
};

// A buff whose value grows with a level.
struct BuffIncrement {
    BuffTarget target;
    ValueIncrement buffValue;
    bool isShortDesc = false;

    BuffIncrement() = default;
    BuffIncrement(BuffTarget target_, ValueIncrement buffValue_) : target(target_), buffValue(buffValue_) {}
};

struct ListBuffFormation {
    std::vector<BuffFormation> list;
};

// How a buff text is written.
struct BuffFormatOption {
    bool isShortType = false;
    bool includeIncrementValue = false;
    std::string highlightColorCode; // may be empty
};

// The icon shown for a buff target.
struct TalentDisplay {
    BuffTarget buffTarget;
    std::string icon; // sprite name
};

} // namespace Keldo
