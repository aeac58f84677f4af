#pragma once
#include <functional>
#include <vector>

#include "ZorvFoundation/Utility/SingletonBehaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/PointerRouter.h"

namespace Keldo::Engine {
class BoxCollider2D;
}

namespace Keldo {

// The board's touch area, a box collider behind the board: presses, drag steps (the pointer's
// movement since the previous step, in screen pixels) and releases on it become three events.
class TouchReceiver : public SingletonBehaviour<TouchReceiver>, public Engine::IPointerTarget {
public:
    KELDO_CLONEABLE(TouchReceiver)
    TouchReceiver() = default;

    Engine::Ref<Engine::BoxCollider2D> boxCollider2D;

    void onCreate() override;

    void addTouchListener(std::function<void()> onDown, std::function<void()> onUp);
    void addDraggingListener(std::function<void(Engine::Vec3)> onDrag);
    void setColliderEnabled(bool enabled);
    bool colliderEnabled() const;
    bool pressed() const { return pressed_; }
    Engine::Vec3 touchDownPosition() const { return touchDownPosition_; }

    void onPointerPress(const Engine::PointerEventData& e) override;
    void onPointerHold(const Engine::PointerEventData& e) override;
    void onPointerRelease(const Engine::PointerEventData& e) override;

protected:
    TouchReceiver(const TouchReceiver&) = default;

private:
    Engine::Vec3 touchDownPosition_{};
    Engine::Vec3 lastTouchPosition_{};
    bool pressed_ = false;
    std::vector<std::function<void(Engine::Vec3)>> draggingEvent_;
    std::vector<std::function<void()>> touchDownEvent_;
    std::vector<std::function<void()>> touchUpEvent_;
};

} // namespace Keldo
