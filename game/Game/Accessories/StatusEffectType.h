#pragma once

namespace Keldo {

// The kinds of timed status effect a fighter can carry.
enum class StatusEffectType : int {
    None = 0,
    Stun = 1,
    Poison = 2,
    Burn = 3,
    Frozen = 4,
    Health = 5,
    Shield = 6,
    Knockback = 7,
    Paralyze = 8,
    AtkBuff = 9,
    Bleed = 10,
    AtkSpeedBuff = 11,
};

} // namespace Keldo
