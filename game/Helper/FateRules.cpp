/*
 * Leaves effect texts to WaveBonusRules, passing 2 as the fate whose value is shown plain, and
 * reads a grade's rate from a fixed switch.
 */
#include "Helper/FateRules.h"

#include "Helper/WaveBonusRules.h"

namespace Keldo {

std::string FateRules::getStringFateEffect(const FateAsset& asset) { return WaveBonusRules::effectText(asset, 2); }

float FateRules::getFateRateByGrade(ColorGrade grade) {
    switch (grade) {
    case ColorGrade::Green: return 0.9f;
    case ColorGrade::Blue: return 0.8f;
    case ColorGrade::Purple: return 0.7f;
    case ColorGrade::Red: return 0.6f;
    default: return 1.f;
    }
}

} // namespace Keldo
