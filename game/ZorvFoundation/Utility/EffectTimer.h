#pragma once
#include "ZorvFoundation/Utility/EffectStat.h"
#include "ZorvFoundation/Utility/OztCallback.h"
#include "ZorvFoundation/Utility/OztGetter.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <functional>

namespace Keldo {

class EffectTimer;
class SkillRunner;

// Chains a follow-up timer to the expiry of another, behind a validator (always true at first).
class EffectTimerGate {
public:
    explicit EffectTimerGate(EffectTimer* effectBuilder) : effectBuilder_(effectBuilder) {}

    EffectTimerGate& setActivationValidator(OztCallback<bool> validator) {
        activationValidator_ = std::move(validator);
        return *this;
    }
    EffectTimer* effectBuilder() const { return effectBuilder_; }
    const OztCallback<bool>& activationValidator() const { return activationValidator_; }

private:
    EffectTimer* effectBuilder_;
    OztCallback<bool> activationValidator_ = [] { return true; };
};

// One timed effect on the battle clock: its value (above 0 = active), absolute end time, a
// cooldown that each successful activation sets and onFrame counts down (it may fall below 0),
// a count of stacked layers, and the rule by which a new activation meets a running one.
//
// Every activation refuses (false, nothing changed, no call-back) a value of 0 or below or a
// disabled timer. The change call-back hears Activate, UpdateValue (re-activation while active,
// or a layer removed) and Deactivate (always on deactivate, also when idle; before the layer
// count drops). The timer owns none of the objects it refers to. A timer made without getters
// must never be ticked while active nor stacked by time.
class EffectTimer {
public:
    using ActivationCallback = std::function<void(EffectEventType)>;

    EffectTimer() = default;
    EffectTimer(OztGetter<float> timeGetter, OztGetter<float> deltaTimeGetter)
        : timeGetter_(std::move(timeGetter)), deltaTimeGetter_(std::move(deltaTimeGetter)) {}

    float percent() const { return percent_; }
    float endTime() const { return endTime_; }
    float cooldown() const { return cooldown_; }
    int32_t id() const { return id_; }
    bool isEnabled() const { return isEnabled_; }
    int32_t layerStacked() const { return layerStacked_; }
    int64_t effectExtraValueLong() const { return effectExtraValueLong_; }
    float effectExtraValueFloat() const { return effectExtraValueFloat_; }
    Engine::Object* effectExtraValueObject() const { return effectExtraValueObject_.get(); }
    const OztCallback<bool>& localValidator() const { return localValidator_; }
    const EffectStat& effectStat() const { return effectStat_; }
    bool isActivating() const { return percent_ > 0.f; }
    bool isCooldownFinished() const { return cooldown_ <= 0.f; }

    // Disabling zeroes the cooldown and deactivates.
    EffectTimer& setEnabled(bool enabled);
    EffectTimer& setEffectStat(const EffectStat& stat, bool alsoSetCooldown);
    // Ignored by a disabled timer.
    EffectTimer& setCooldown(float value);
    EffectTimer& updateCooldown(float amount);
    // Only an enabled, active timer takes it.
    EffectTimer& updateEndTime(float value);
    EffectTimer& setId(int32_t value);
    EffectTimer& setExtraValue(Engine::Object* value);
    EffectTimer& setExtraValue(float value);
    EffectTimer& setExtraValue(int64_t value);
    EffectTimer& setLocalValidator(OztCallback<bool> validator);
    EffectTimer& setEffectAction(SkillRunner* action);
    EffectTimer& append(EffectTimerGate* gate);
    EffectTimer& setActivationCallback(ActivationCallback callback);

    // Applies effectStat by its rule; the end time is the battle session's (now + duration, or
    // until removed for a negative duration). False for a stack type outside the four rules.
    bool activate();
    // Takes only an end strictly later than the current one.
    bool activateNoStackLonger(float value, float endTime);
    // Takes an end when nothing runs or when it is strictly earlier than the current one.
    bool activateNoStackShorter(float value, float endTime);
    // Adds the value as one more layer; the end is replaced, also by an earlier one.
    bool activateStackedValue(float value, float endTime);
    // Keeps the larger value and adds the duration to the later of the current end and now; one
    // layer. A negative duration lasts until removed.
    bool activateStackedTime(float value, float duration);

    void deactivate();
    // Removes one layer of that amount; the whole effect when the amount covers the value.
    EffectTimer& deactivateStackedValue(float value);
    // Clears the effect without a call-back; the cooldown stays.
    void reset();
    // Once per battle frame: expiry (the clock strictly past the end), which may start the
    // follow-up gate, then the cooldown count-down. Allocates nothing.
    void onFrame();

private:
    bool applyActivation(float value, float endTime);
    void afterStacking(bool wasActive);
    void notify(EffectEventType type) const {
        if (activationCallback_) activationCallback_(type);
    }

    float percent_ = 0.f;
    float endTime_ = 0.f;
    float cooldown_ = 0.f;
    int32_t id_ = 0;
    bool isEnabled_ = false;
    int32_t layerStacked_ = 0;
    int64_t effectExtraValueLong_ = 0;
    float effectExtraValueFloat_ = 0.f;
    Engine::Ref<Engine::Object> effectExtraValueObject_;
    OztCallback<bool> localValidator_ = [] { return false; };
    EffectStat effectStat_;
    OztGetter<float> timeGetter_;
    OztGetter<float> deltaTimeGetter_;
    ActivationCallback activationCallback_;
    SkillRunner* effectAction_ = nullptr;
    EffectTimerGate* sequentialEffect_ = nullptr;
};

} // namespace Keldo
