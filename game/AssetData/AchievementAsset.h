#pragma once
#include <string>

#include "AssetData/EconomyEnums.h"
#include "AssetData/PackageItem.h"
#include "ZorvFoundation/Utility/ValueIncrement.h"

namespace Keldo {

// One achievement line with repeated levels; level L needs requireValue.getValue(L).
struct AchievementAsset {
    std::string title;
    std::string description;
    AchievementType achievementType = AchievementType::EarnGold;
    int maxLevel = 0;
    ValueIncrement requireValue;
    PackageItem reward; // of each claimed level
};

} // namespace Keldo
