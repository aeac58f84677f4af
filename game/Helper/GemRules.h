#pragma once
#include "AssetData/BattleEnums.h"
#include "engine/core/Math.h"

namespace Keldo {

// Colours, prices and levels of gems. Stateless.
class GemRules {
public:
    GemRules() = delete;

    // Common white, Rare green, Epic violet, Legendary gold; transparent black for any other grade.
    static Engine::Color getColorInGrade(Grade grade);
    // Common 50, Rare 250, Epic 1000, Legendary 2500; 0 for any other grade.
    static int getPrice(Grade gemGrade);
    // A uniform pick from round - 1 to round + 2 inclusive, raised to 1 below 2.
    static int getLevelGemItem(int round);
};

} // namespace Keldo
