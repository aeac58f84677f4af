/*
 * Turns a wave bonus into its display text and maps grades to rates by fixed tables. Everything
 * depends on the arguments alone, and grades outside the tables fall to 1.
 */
#include "Helper/WaveBonusRules.h"

#include "Helper/TextFormat.h"
#include "ZorvFoundation/Utility/StringUtils.h"

namespace Keldo {

std::string WaveBonusRules::effectText(const WaveBonusAsset& asset, int plainId) {
    // Bonuses other than plainId keep value1 as a fraction: 0.25 goes to the formatter as 25,
    // while for plainId a 3 stays 3.
    const float value = asset.id == plainId ? asset.value1 : asset.value1 * 100.f;
    return StringUtils::FormatString(asset.description, TextFormat::formatNumber(value, "", ""));
}

std::string WaveBonusRules::getStringWaveBonusEffect(const WaveBonusAsset& asset) { return effectText(asset, 4); }

bool WaveBonusRules::shouldAddToHistory(const WaveBonusAsset& asset) { return asset.id != 4; }

float WaveBonusRules::getWaveBonusRateByGrade(ColorGrade grade) {
    switch (grade) {
    case ColorGrade::Green: return 0.9f;
    case ColorGrade::Blue: return 0.7f;
    case ColorGrade::Purple: return 0.5f;
    case ColorGrade::Red: return 0.3f;
    default: return 1.f;
    }
}

float WaveBonusRules::getSpellTrainingDropRateByGrade(ColorGrade grade) {
    switch (grade) {
    case ColorGrade::Green: return 0.8f;
    case ColorGrade::Blue: return 0.5f;
    case ColorGrade::Purple: return 0.3f;
    case ColorGrade::Red: return 0.1f;
    default: return 1.f;
    }
}

} // namespace Keldo
