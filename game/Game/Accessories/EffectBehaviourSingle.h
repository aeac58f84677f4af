#pragma once
#include <functional>
#include <map>
#include <string>

#include "Game/Accessories/MetaSkillVisualEffectPooler.h"
#include "Helper/BattleSession.h"
#include "ZorvFoundation/Utility/EffectTimer.h"
#include "ZorvFoundation/Utility/OztCallback.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Keldo {

// The timed effects of one owner, one timer per kind of T (an enumeration of kCount values from
// 0), on the run's game clock. It does not tick by itself: the owner calls onGameFrame from its
// own game tick, so effects stand still while the run is paused. While a kind is active its
// marker object (named `markerName(kind)`) shows under this component's object; the owner hears
// every change through its callback. A copy (an instantiated template) starts with no timers.
template <typename T, int kCount> class EffectBehaviourSingle : public Engine::Component {
public:
    using ChangedCallback = std::function<void(T, EffectEventType)>;

    EffectBehaviourSingle() { resetFlags(); }
    EffectBehaviourSingle(const EffectBehaviourSingle& other) : Engine::Component(other) { resetFlags(); }

    // The marker placed in the template for a kind; emptied the first time it ends.
    std::map<T, Engine::Ref<Engine::GameObject>> mapSkillEffectMarker;

    virtual EffectBehaviourSingle* setCallback(ChangedCallback callback) {
        effectActivationChangedCallback_ = std::move(callback);
        return this;
    }
    virtual EffectBehaviourSingle* setGlobalValidate(OztCallback<bool> validator) {
        globalValidator_ = std::move(validator);
        return this;
    }

    // Applies the stat by its stack rule; false when it does not take (nothing changes).
    bool applyEffect(T type, const EffectStat& stat) {
        EffectTimer& timer = initEffectData(type);
        timer.setEffectStat(stat, false);
        return timer.activate();
    }
    bool applyEffect(T type, float value, float duration) {
        return initEffectData(type).activateNoStackLonger(value, BattleSession::getEffectEndTime(duration));
    }
    bool applyEffectStackedValue(T type, float value, float duration) {
        return initEffectData(type).activateStackedValue(value, BattleSession::getEffectEndTime(duration));
    }
    void deactivate(T type) {
        if (EffectTimer* t = getEffectSingle(type)) t->deactivate();
    }
    void deactivateStackedValue(T type, float value) {
        if (EffectTimer* t = getEffectSingle(type)) t->deactivateStackedValue(value);
    }
    // Ends the kind without its timer's call-back; the marker goes and the owner hears a
    // Deactivate if the kind was active, so its view never keeps an ended effect.
    void resetSkillEffectType(T type) {
        EffectTimer* t = getEffectSingle(type);
        if (!t) return;
        t->reset();
        setEffectMarkerActive(type, false);
        if (isEffectActivating(type)) notifyEffectChanged(type, EffectEventType::Deactivate);
    }
    void resetAllSkillEffects() {
        for (auto& [kind, timer] : effectTimers_) timer.reset();
        for (int i = 0; i < kCount; ++i) {
            const T kind = T(i);
            setEffectMarkerActive(kind, false);
            if (activeFlags_[kind]) notifyEffectChanged(kind, EffectEventType::Deactivate);
        }
    }

    EffectTimer* getEffectSingle(T type) {
        auto it = effectTimers_.find(type);
        return it == effectTimers_.end() ? nullptr : &it->second;
    }
    bool isEffectActivating(T type) const {
        auto it = activeFlags_.find(type);
        return it != activeFlags_.end() && it->second;
    }
    float getEffectValue(T type) const {
        auto it = effectTimers_.find(type);
        return it == effectTimers_.end() ? 0.f : it->second.percent();
    }
    int getEffectLayerStacked(T type) const {
        auto it = effectTimers_.find(type);
        return it == effectTimers_.end() ? 0 : it->second.layerStacked();
    }
    // The shown marker of a kind, or null.
    Engine::GameObject* marker(T type) const {
        auto it = mapSkillEffectMarker.find(type);
        return it == mapSkillEffectMarker.end() ? nullptr : it->second.get();
    }

    static void setScaleAndPosEffect(Engine::GameObject* fx, float scaleValue, Engine::Vec3 pos) {
        if (!fx) return;
        fx->transform()->setLocalScale({scaleValue, scaleValue, scaleValue});
        fx->transform()->setLocalPosition(pos);
    }

    void onGameFrame() {
        for (auto& [kind, timer] : effectTimers_) {
            timer.onFrame();
            if (globalValidator_() && timer.isCooldownFinished() && timer.localValidator()()) timer.activate();
        }
    }

    EffectTimer& initEffectData(T type) {
        auto it = effectTimers_.find(type);
        if (it != effectTimers_.end()) return it->second;
        EffectTimer& timer =
            effectTimers_.try_emplace(type, BattleSession::timeGetter(), BattleSession::deltaTimeGetter()).first->second;
        timer.setEnabled(true);
        timer.setActivationCallback([this, type](EffectEventType e) { onEffectEvent(type, e); });
        return timer;
    }

    virtual std::string markerName(T type) const { return "Effect" + std::to_string(int(type)); }

private:
    void resetFlags() {
        for (int i = 0; i < kCount; ++i) activeFlags_[T(i)] = false;
    }
    void onEffectEvent(T kind, EffectEventType e) {
        if (e == EffectEventType::Activate) setEffectMarkerActive(kind, true);
        else if (e == EffectEventType::Deactivate) setEffectMarkerActive(kind, false);
        notifyEffectChanged(kind, e);
    }
    void notifyEffectChanged(T kind, EffectEventType e) {
        auto it = effectTimers_.find(kind);
        activeFlags_[kind] = it != effectTimers_.end() && it->second.percent() > 0.f;
        if (effectActivationChangedCallback_) effectActivationChangedCallback_(kind, e);
    }
    void setEffectMarkerActive(T kind, bool show) {
        auto it = mapSkillEffectMarker.find(kind);
        if (show) {
            if (it == mapSkillEffectMarker.end() || !it->second) {
                Engine::GameObject* fx = MetaSkillVisualEffectPooler::get(markerName(kind), gameObject()->transform());
                setScaleAndPosEffect(fx, 1.f, {0, 0, 0});
                it = mapSkillEffectMarker.insert_or_assign(kind, Engine::Ref<Engine::GameObject>(fx)).first;
            }
            it->second->setActive(true);
        } else if (it != mapSkillEffectMarker.end() && it->second) {
            // The entry stays, empty, so showing the kind again reuses its node.
            it->second->setActive(false);
            it->second = Engine::Ref<Engine::GameObject>();
        }
        shownMarkers_.clear();
        for (const auto& [k, marker] : mapSkillEffectMarker)
            if (marker) shownMarkers_.push_back(marker.get());
        MetaSkillVisualEffectPooler::layOut(shownMarkers_);
    }

    // Kept between changes; layOut only places the markers, it never calls back here.
    std::vector<Engine::GameObject*> shownMarkers_;

    std::map<T, EffectTimer> effectTimers_;
    std::map<T, bool> activeFlags_;
    ChangedCallback effectActivationChangedCallback_;
    OztCallback<bool> globalValidator_ = [] { return true; };
};

} // namespace Keldo
