#pragma once
#include "engine/core/Math.h"
#include "engine/input/PointerRouter.h"
#include "engine/scene/Component.h"

namespace Keldo::Engine {

// An on-screen stick over its rectangle: a drag that starts on it sets direction() to the
// pointer's offset from the rectangle's centre divided by `radius` (design units), at most 1
// long; the release sets it back to zero. Shown and hidden with its object.
class VirtualJoystick : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    KELDO_CLONEABLE(VirtualJoystick)
    VirtualJoystick() = default;

    float radius = 150;

    Vec2 direction() const { return direction_; }
    void onBeginDrag(PointerEventData& e) override { follow(e); }
    void onDrag(PointerEventData& e) override { follow(e); }
    void onEndDrag(PointerEventData&) override { direction_ = {}; }
    void onDisable() override { direction_ = {}; }

protected:
    VirtualJoystick(const VirtualJoystick&) = default;

private:
    void follow(const PointerEventData& e);
    Vec2 direction_{};
};

} // namespace Keldo::Engine
