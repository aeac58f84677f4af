#pragma once
#include <string>

#include "AssetData/BattleEnums.h"
#include "AssetData/WaveBonusAsset.h"

namespace Keldo {

// Texts and odds of the run's fates. Stateless.
class FateRules {
public:
    FateRules() = delete;

    // The description filled with value1 for fate 2, else with value1 as a percentage (x 100).
    static std::string getStringFateEffect(const FateAsset& asset);
    // Green 0.9, Blue 0.8, Purple 0.7, Red 0.6; 1 for any other grade.
    static float getFateRateByGrade(ColorGrade grade);
};

} // namespace Keldo
