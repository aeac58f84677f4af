/*
 * Runs the life of one timed effect: activate picks a stacking rule, the rule checks its
 * conditions and writes value, end time and layer count, and afterStacking runs the skill, sets
 * the cooldown and notifies. A value above 0 marks the effect as active, and an end time of 0
 * means that none is set. onFrame ends the effect through deactivate and counts the cooldown down,
 * both using the clock getters given at construction.
 */
#include "ZorvFoundation/Utility/EffectTimer.h"

#include "Game/Core/SkillRunner.h"
#include "Helper/BattleSession.h"

#include <algorithm>

namespace Keldo {

EffectTimer& EffectTimer::setEnabled(bool enabled) {
    isEnabled_ = enabled;
    if (!enabled) {
        // The cooldown goes first, so the Deactivate call-back already sees a disabled timer with
        // no cooldown.
        cooldown_ = 0.f;
        deactivate();
    }
    return *this;
}

EffectTimer& EffectTimer::setEffectStat(const EffectStat& stat, bool alsoSetCooldown) {
    effectStat_ = stat;
    // Replacing the description leaves a running effect's value and end time alone; they change
    // with the next activation.
    if (alsoSetCooldown && isEnabled_) cooldown_ = stat.cooldown;
    return *this;
}

EffectTimer& EffectTimer::setCooldown(float value) {
    if (isEnabled_) cooldown_ = value;
    return *this;
}

EffectTimer& EffectTimer::updateCooldown(float amount) {
    // Unlike setCooldown, this also works on a disabled timer, and a negative amount shortens the
    // wait.
    cooldown_ += amount;
    return *this;
}

EffectTimer& EffectTimer::updateEndTime(float value) {
    if (isEnabled_ && isActivating()) endTime_ = value;
    return *this;
}

EffectTimer& EffectTimer::setId(int32_t value) {
    id_ = value;
    return *this;
}

EffectTimer& EffectTimer::setExtraValue(Engine::Object* value) {
    effectExtraValueObject_ = Engine::Ref<Engine::Object>(value);
    return *this;
}

EffectTimer& EffectTimer::setExtraValue(float value) {
    effectExtraValueFloat_ = value;
    return *this;
}

EffectTimer& EffectTimer::setExtraValue(int64_t value) {
    effectExtraValueLong_ = value;
    return *this;
}

EffectTimer& EffectTimer::setLocalValidator(OztCallback<bool> validator) {
    localValidator_ = std::move(validator);
    return *this;
}

EffectTimer& EffectTimer::setEffectAction(SkillRunner* action) {
    effectAction_ = action;
    return *this;
}

EffectTimer& EffectTimer::append(EffectTimerGate* gate) {
    sequentialEffect_ = gate;
    return *this;
}

EffectTimer& EffectTimer::setActivationCallback(ActivationCallback callback) {
    activationCallback_ = std::move(callback);
    return *this;
}

bool EffectTimer::activate() {
    const float value = effectStat_.value;
    switch (effectStat_.stackType) {
    case StackType::NoStackLonger:
        return activateNoStackLonger(value, BattleSession::getEffectEndTime(effectStat_.duration));
    case StackType::NoStackShorter:
        return activateNoStackShorter(value, BattleSession::getEffectEndTime(effectStat_.duration));
    case StackType::StackValue:
        return activateStackedValue(value, BattleSession::getEffectEndTime(effectStat_.duration));
    // This rule takes the bare duration because it adds to the end already running, where the
    // others replace it with an absolute time.
    case StackType::StackTime: return activateStackedTime(value, effectStat_.duration);
    }
    return false;
}

bool EffectTimer::applyActivation(float value, float endTime) {
    // Read before percent_ is overwritten, since isActivating looks at that very field; afterwards
    // a first activation would be reported as an update.
    const bool wasActive = isActivating();
    percent_ = value;
    endTime_ = endTime;
    layerStacked_ = 1;
    afterStacking(wasActive);
    return true;
}

void EffectTimer::afterStacking(bool wasActive) {
    if (effectAction_) effectAction_->runSkill();
    // Tested again after the skill has run, in case that disabled the timer, so that a disabled
    // one keeps no new cooldown.
    if (isEnabled_) cooldown_ = effectStat_.cooldown;
    notify(wasActive ? EffectEventType::UpdateValue : EffectEventType::Activate);
}

bool EffectTimer::activateNoStackLonger(float value, float endTime) {
    // An idle timer has end time 0, so any positive end passes.
    if (value <= 0.f || !isEnabled_ || !(endTime > endTime_)) return false;
    return applyActivation(value, endTime);
}

bool EffectTimer::activateNoStackShorter(float value, float endTime) {
    if (value <= 0.f || !isEnabled_) return false;
    // The 0 of an idle timer has to be let through separately, as no later end could be earlier
    // than it.
    if (endTime_ != 0.f && !(endTime < endTime_)) return false;
    return applyActivation(value, endTime);
}

bool EffectTimer::activateStackedValue(float value, float endTime) {
    if (value <= 0.f || !isEnabled_) return false;
    const bool wasActive = isActivating();
    // Layers add up: value 5 with one layer, stacked with 3, becomes 8 with two layers.
    percent_ += value;
    endTime_ = endTime;
    layerStacked_ += 1;
    afterStacking(wasActive);
    return true;
}

bool EffectTimer::activateStackedTime(float value, float duration) {
    if (value <= 0.f || !isEnabled_) return false;
    const bool wasActive = isActivating();
    percent_ = std::max(percent_, value);
    if (duration < 0.f) {
        endTime_ = BattleSession::kUntilRemovedEndTime;
    } else {
        const float now = timeGetter_();
        // Time is added to whichever is later: at now 10 with end 12, a duration of 5 gives 17;
        // with no end set it gives 15.
        endTime_ = std::max(endTime_, now) + duration;
    }
    layerStacked_ = 1;
    afterStacking(wasActive);
    return true;
}

void EffectTimer::deactivate() {
    effectExtraValueObject_ = {};
    percent_ = 0.f;
    endTime_ = 0.f;
    effectExtraValueFloat_ = 0.f;
    effectExtraValueLong_ = 0;
    // Value, end time and extra values are already cleared when the call-back runs, so it cannot
    // read the ended effect's data from the timer.
    notify(EffectEventType::Deactivate);
    layerStacked_ = std::max(layerStacked_ - 1, 0);
}

EffectTimer& EffectTimer::deactivateStackedValue(float value) {
    if (value <= 0.f || !isEnabled_) return *this;
    if (value >= percent_) {
        deactivate();
        return *this;
    }
    percent_ -= value;
    layerStacked_ = std::max(layerStacked_ - 1, 0);
    notify(EffectEventType::UpdateValue);
    return *this;
}

void EffectTimer::reset() {
    effectExtraValueObject_ = {};
    percent_ = 0.f;
    endTime_ = 0.f;
    layerStacked_ = 0;
    effectExtraValueLong_ = 0;
    effectExtraValueFloat_ = 0.f;
}

void EffectTimer::onFrame() {
    if (percent_ > 0.f && endTime_ > 0.f && timeGetter_() > endTime_) {
        deactivate();
        // The follow-up starts only after this effect's Deactivate has been heard, and only if its
        // gate has both a timer and a validator that agrees.
        if (sequentialEffect_ && sequentialEffect_->effectBuilder() && sequentialEffect_->activationValidator() &&
            sequentialEffect_->activationValidator()())
            sequentialEffect_->effectBuilder()->activate();
    }
    if (cooldown_ > 0.f) cooldown_ -= deltaTimeGetter_();
}

} // namespace Keldo
