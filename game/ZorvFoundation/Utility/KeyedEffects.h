#pragma once
#include "ZorvFoundation/Utility/EffectTimer.h"

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>

namespace Keldo {

// Timers under keys, with a summary (any enabled, the largest value, the summed layers) that is
// refreshed only by this collection's activations: it still shows lapsed timers until the next
// one. Ticking the timers is their owner's task, directly or through map(). The collection holds
// the caller's own timers and owns none of them: each must outlive the collection (or its use),
// so what the owner does to a timer (ticks, gates, re-enabling) is what the collection sees.
// The two stored call-backs are kept for the owner.
template <typename K>
class KeyedEffects {
public:
    KeyedEffects() = default;
    KeyedEffects(const KeyedEffects&) = delete;
    KeyedEffects& operator=(const KeyedEffects&) = delete;

    // Replaces the timer's call-back with the collection's own; a key already present throws
    // std::invalid_argument. No refresh.
    void addEffect(const K& skillId, EffectTimer& effect) {
        if (map_.count(skillId)) throw std::invalid_argument("KeyedEffects: the key is already present");
        effect.setActivationCallback(&KeyedEffects::onEffectChanged);
        map_.emplace(skillId, &effect);
    }

    bool hasSkillEffectSingle(const K& skillId) const { return map_.count(skillId) > 0; }
    // Null for an absent key.
    EffectTimer* getSkillEffectSingle(const K& skillId) {
        auto it = map_.find(skillId);
        return it == map_.end() ? nullptr : it->second;
    }

    // An absent key throws std::out_of_range. Each returns the collection whether or not the
    // rule took the activation.
    KeyedEffects& activateSkillValidatedLonger(const K& skillId, float percent, float endTime) {
        map_.at(skillId)->activateNoStackLonger(percent, endTime);
        refreshSummary();
        return *this;
    }
    KeyedEffects& activateSkillStackedValue(const K& skillId, float percent, float endTime) {
        map_.at(skillId)->activateStackedValue(percent, endTime);
        refreshSummary();
        return *this;
    }
    KeyedEffects& activateSkillStackedTime(const K& skillId, float percent, float duration) {
        map_.at(skillId)->activateStackedTime(percent, duration);
        refreshSummary();
        return *this;
    }

    float getEffectValue() const { return isEnabled_ ? effectValue_ : 0.f; }
    bool isActivating() const { return effectValue_ > 0.f; }
    int32_t layerStacked() const { return layerStacked_; }
    bool isEnabled() const { return isEnabled_; }
    const std::map<K, EffectTimer*>& map() const { return map_; }

    KeyedEffects& setOnActivateCallback(std::function<void()> callback) {
        onActivateCallback_ = std::move(callback);
        return *this;
    }
    KeyedEffects& setOnDeactivateCallback(std::function<void()> callback) {
        onDeactivateCallback_ = std::move(callback);
        return *this;
    }
    const std::function<void()>& onActivateCallback() const { return onActivateCallback_; }
    const std::function<void()>& onDeactivateCallback() const { return onDeactivateCallback_; }

private:
    static void onEffectChanged(EffectEventType) {}

    void refreshSummary() {
        isEnabled_ = false;
        effectValue_ = 0.f;
        layerStacked_ = 0;
        for (const auto& [key, timer] : map_) {
            if (!timer->isEnabled()) continue;
            isEnabled_ = true;
            effectValue_ = std::max(effectValue_, timer->percent());
            layerStacked_ += timer->layerStacked();
        }
    }

    bool isEnabled_ = false;
    int32_t layerStacked_ = 0;
    float effectValue_ = 0.f;
    std::function<void()> onActivateCallback_;
    std::function<void()> onDeactivateCallback_;
    std::map<K, EffectTimer*> map_;
};

} // namespace Keldo
