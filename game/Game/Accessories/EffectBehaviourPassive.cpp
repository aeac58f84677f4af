/*
 * Turns a kind of status effect into the text that names its marker.
 */
#include "Game/Accessories/EffectBehaviourPassive.h"

namespace Keldo {

const char* statusEffectName(StatusEffectType type) {
    // Indexed by the enum's number, so the order matters: 2 gives Poison, and 12 gives None.
    static constexpr const char* names[] = {"None",      "Stun",      "Poison",  "Burn",   "Frozen", "Health",
                                            "Shield",    "Knockback", "Paralyze", "AtkBuff", "Bleed", "AtkSpeedBuff"};
    const int i = int(type);
    return i >= 0 && i < 12 ? names[i] : "None";
}

std::string EffectBehaviourPassive::markerName(StatusEffectType type) const { return statusEffectName(type); }

} // namespace Keldo
