/*
 * Fixed lookups by grade, plus one random roll for a gem's level.
 */
#include "Helper/GemRules.h"

#include "engine/core/Random.h"

namespace Keldo {

Engine::Color GemRules::getColorInGrade(Grade grade) {
    switch (grade) {
    case Grade::Common: return {1.f, 1.f, 1.f, 1.f};
    case Grade::Rare: return {0.f, 1.f, 0.f, 1.f};
    case Grade::Epic: return {0.6f, 0.2f, 1.f, 1.f};
    case Grade::Legendary: return {1.f, 235.f / 255.f, 4.f / 255.f, 1.f};
    default: return {0.f, 0.f, 0.f, 0.f};
    }
}

int GemRules::getPrice(Grade gemGrade) {
    switch (gemGrade) {
    case Grade::Common: return 50;
    case Grade::Rare: return 250;
    case Grade::Epic: return 1000;
    case Grade::Legendary: return 2500;
    default: return 0;
    }
}

// The upper bound of range is exclusive. Round 1 draws 0 to 3, and both 0 and 1 become level 1, so
// half of its gems are level 1.
int GemRules::getLevelGemItem(int round) {
    const int r = Engine::Random::range(round - 1, round + 3);
    return r < 2 ? 1 : r;
}

} // namespace Keldo
