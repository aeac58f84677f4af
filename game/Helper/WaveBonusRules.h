#pragma once
#include <string>

#include "AssetData/BattleEnums.h"
#include "AssetData/WaveBonusAsset.h"

namespace Keldo {

// Texts and odds of the bonuses and spell trainings offered between waves. Stateless.
class WaveBonusRules {
public:
    WaveBonusRules() = delete;

    // The description filled with value1 for bonus 4, else with value1 as a percentage (x 100).
    static std::string getStringWaveBonusEffect(const WaveBonusAsset& asset);
    // False only for bonus 4.
    static bool shouldAddToHistory(const WaveBonusAsset& asset);
    // Green 0.9, Blue 0.7, Purple 0.5, Red 0.3; 1 for any other grade.
    static float getWaveBonusRateByGrade(ColorGrade grade);
    // Green 0.8, Blue 0.5, Purple 0.3, Red 0.1; 1 for any other grade.
    static float getSpellTrainingDropRateByGrade(ColorGrade grade);

    // The description of a bonus filled with its value: as it stands for plainId, else x 100.
    static std::string effectText(const WaveBonusAsset& asset, int plainId);
};

} // namespace Keldo
