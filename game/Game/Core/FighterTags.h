#pragma once

namespace Keldo {

// The collider tags of each side's fighters; the same texts name their physics layers.
struct FighterTags {
    static constexpr const char* kHero = "hero";
    static constexpr const char* kEnemy = "enemy";
};

} // namespace Keldo
