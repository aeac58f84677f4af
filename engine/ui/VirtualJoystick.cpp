/*
 * Turns a pointer position into the stick's direction, measured in the rectangle's own local
 * space.
 */
#include "engine/ui/VirtualJoystick.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Keldo::Engine {

void VirtualJoystick::follow(const PointerEventData& e) {
    auto* rect = dynamic_cast<RectTransform*>(transform());
    if (!rect || radius <= 0) return;
    const Vec2 offset = screenToLocalPoint(*rect, e.position) - rect->rect().center();
    Vec2 d = offset * (1.f / radius);
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // With radius 150, an offset of (300, 0) becomes (2, 0), then (1, 0); shorter vectors keep
    // their length.
    if (length > 1) d = d * (1.f / length);
    direction_ = d;
}

} // namespace Keldo::Engine
