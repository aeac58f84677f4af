#pragma once
#include <functional>

#include "ZorvFoundation/Ui/ItemCurveTransitionHelper.h"
#include "ZorvFoundation/Ui/UiResource.h"
#include "ZorvFoundation/Utility/ObjectPooler.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace Keldo {

// A counter that can show an increase as a burst of icons flying into it. The caller credits
// the store first without refreshing, then calls tweenValueVisually on the class's newest live
// counter: every counter of the class keeps the old number while the icons fly and shows the
// store's value when the last one lands.
template <typename T>
class UiResourceVisual : public UiResource<T> {
public:
    Engine::Ref<Engine::Transform> iconPoint;  // where the icons land
    Engine::Ref<ObjectPooler> itemPooler;      // pool of ItemCurveTransition icons; may be absent

    virtual CurveTransitionOptionRef getDefaultTransitionOption() const { return ItemCurveTransitionHelper::defaultOption(); }

    // fromPos is a world position; a null option flies the shared default. Without an icon pool
    // there is nothing to fly: every counter of the class refreshes and onComplete runs at once.
    void tweenValueVisually(Engine::Vec3 fromPos, CurveTransitionOptionRef transitionOption,
                            std::function<void()> onComplete) {
        auto landed = [onComplete = std::move(onComplete)] {
            InstanceStack<T>::refreshAll();
            if (onComplete) onComplete();
        };
        ObjectPooler* pool = itemPooler.get();
        if (!pool) {
            landed();
            return;
        }
        const Engine::Transform* target = iconPoint.get();
        const Engine::Vec3 toPos = target ? target->position() : this->transform()->position();
        ItemCurveTransitionHelper::doTransition(pool, fromPos, toPos,
                                                transitionOption ? transitionOption : getDefaultTransitionOption(),
                                                std::move(landed));
    }

    // Counts the shown number up to the store's value over `duration` seconds, from `amount`
    // below it, without icons; the count dies with the counter's object.
    void tweenValueSilently(int amount, float duration, std::function<void()> onComplete) {
        const int64_t target = this->valueGetter()();
        const int from = int(target - amount);
        T* self = static_cast<T*>(this);
        Engine::Tween::intTo([from] { return from; }, [self](int value) { self->setValueText(value); }, int(target),
                             duration)
            .setLink(this->gameObject())
            .onComplete([onComplete = std::move(onComplete)] {
                InstanceStack<T>::refreshAll();
                if (onComplete) onComplete();
            });
    }

    void remapReferences(const Engine::CloneMap& map) override {
        UiResource<T>::remapReferences(map);
        iconPoint = map.map(iconPoint);
        itemPooler = map.map(itemPooler);
    }
};

} // namespace Keldo
