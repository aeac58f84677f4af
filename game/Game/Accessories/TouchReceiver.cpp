/*
 * Turns pointer callbacks on the board's collider into listener calls. A press opens a gesture by
 * setting pressed_, holds report movement while it is set, and a release ends it; without a press,
 * holds and releases are ignored.
 */
#include "Game/Accessories/TouchReceiver.h"

#include "ZorvFoundation/Ui/UiWidthScaler.h"
#include "engine/physics/BoxCollider2D.h"

namespace Keldo {

using namespace Engine;

void TouchReceiver::onCreate() {
    SingletonBehaviour<TouchReceiver>::onCreate();
    if (!boxCollider2D) boxCollider2D = Ref<BoxCollider2D>(getComponent<BoxCollider2D>());
    if (BoxCollider2D* box = boxCollider2D.get()) {
        const Vec2 size = box->size();
        // Dividing by the width scale makes the box taller as the scale shrinks: a height of 10 at
        // scale 0.8 becomes 12.5.
        box->setSize({size.x, size.y / UiWidthScaler::WidthScaleAll()});
    }
}

void TouchReceiver::addTouchListener(std::function<void()> onDown, std::function<void()> onUp) {
    if (onDown) touchDownEvent_.push_back(std::move(onDown));
    if (onUp) touchUpEvent_.push_back(std::move(onUp));
}

void TouchReceiver::addDraggingListener(std::function<void(Vec3)> onDrag) {
    if (onDrag) draggingEvent_.push_back(std::move(onDrag));
}

void TouchReceiver::setColliderEnabled(bool enabled) {
    if (BoxCollider2D* box = boxCollider2D.get()) box->setEnabled(enabled);
    // Drops a press in progress, so its later holds and release reach no listener.
    if (!enabled) pressed_ = false;
}

bool TouchReceiver::colliderEnabled() const { return boxCollider2D && boxCollider2D->enabled(); }

void TouchReceiver::onPointerPress(const PointerEventData& e) {
    pressed_ = true;
    // Stored before the listeners run, because MetaTileInfo reads touchDownPosition from inside
    // its press listener.
    touchDownPosition_ = {e.position.x, e.position.y, 0};
    lastTouchPosition_ = touchDownPosition_;
    for (size_t i = 0; i < touchDownEvent_.size(); ++i) touchDownEvent_[i]();
}

void TouchReceiver::onPointerHold(const PointerEventData& e) {
    if (!pressed_) return;
    const Vec3 now{e.position.x, e.position.y, 0};
    // Movement since the last reported step, not since the press: a press at x 100 with holds at
    // 104 and 109 reports 4, then 5.
    const Vec3 delta = now - lastTouchPosition_;
    if (delta.x == 0.f && delta.y == 0.f) return;
    for (size_t i = 0; i < draggingEvent_.size(); ++i) draggingEvent_[i](delta);
    lastTouchPosition_ = now;
}

void TouchReceiver::onPointerRelease(const PointerEventData&) {
    if (!pressed_) return;
    pressed_ = false;
    for (size_t i = 0; i < touchUpEvent_.size(); ++i) touchUpEvent_[i]();
}

} // namespace Keldo
