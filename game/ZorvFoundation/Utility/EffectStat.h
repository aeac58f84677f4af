#pragma once
#include <cstdint>

namespace Keldo {

// What a repeated activation of a timed effect does (EffectTimer applies the rules).
enum class StackType : int32_t { NoStackLonger = 0, NoStackShorter = 1, StackValue = 2, StackTime = 3 };

// Argument of a timed effect's change call-back.
enum class EffectEventType : int32_t { Activate = 0, Deactivate = 1, UpdateValue = 2 };

// Describes one timed effect. A value record: assignment copies it, so a record held by a
// data asset is only changed through the asset's own copy.
struct EffectStat {
    StackType stackType = StackType::NoStackLonger;
    float value = 0;    // only a value above 0 takes effect
    float duration = 0; // seconds; negative lasts until removed
    float cooldown = 0; // seconds set by each successful activation

    EffectStat() = default;
    EffectStat(StackType stacking, float amount, float seconds, float cooldownSeconds)
        : stackType(stacking), value(amount), duration(seconds), cooldown(cooldownSeconds) {}

    // Each setter changes this record and returns a copy of it as changed.
    EffectStat setValue(float newValue) {
        value = newValue;
        return *this;
    }
    EffectStat setDuration(float newDuration) {
        duration = newDuration;
        return *this;
    }
    EffectStat setCooldown(float newCooldown) {
        cooldown = newCooldown;
        return *this;
    }
    EffectStat clone() const { return *this; }

    bool operator==(const EffectStat&) const = default;
};

} // namespace Keldo
