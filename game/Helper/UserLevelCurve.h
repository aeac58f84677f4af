#pragma once
#include <cstdint>

#include "AssetData/BattleEnums.h"

namespace Keldo {

// The user level of an experience total. Level 1 begins at 0 xp and level L >= 2 at
// getXpOfLevel(L) = 12 * floor(L^1.5) + 50 (L^1.5 in single precision).
class UserLevelCurve {
public:
    // 0 for level <= 0; 62 for level 1, although level 1 begins at 0.
    static int getXpOfLevel(int level);
    static int xpToLevelRounded(int64_t xp);
    // The rounded level plus the fraction of the way to the next one, in single precision.
    static float xpToLevel(int64_t xp);
    static int getXpPerCardGrade(Grade grade);
    static void initLevel() {}
};

} // namespace Keldo
