#pragma once
#include "Game/Accessories/EffectBehaviourSingle.h"
#include "Game/Accessories/StatusEffectType.h"

namespace Keldo {

// The status effects of one fighter (stun, freeze, poison, shields, buffs...), created under its
// effect container. Markers are named after the kind ("Stun", "Poison", ...).
class EffectBehaviourPassive : public EffectBehaviourSingle<StatusEffectType, 12> {
public:
    KELDO_CLONEABLE(EffectBehaviourPassive)
    static constexpr const char* className = "EffectBehaviourPassive";
    EffectBehaviourPassive() = default;
    std::string markerName(StatusEffectType type) const override;

protected:
    EffectBehaviourPassive(const EffectBehaviourPassive&) = default;
};

const char* statusEffectName(StatusEffectType type);

} // namespace Keldo
