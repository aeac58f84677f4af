/*
 * Moves an object to one edge of an orthographic camera's view by changing a single coordinate,
 * worked out from the camera's position, size and aspect.
 */
#include "ZorvFoundation/Ui/AnchorNonCanvas.h"

#include "engine/scene/Transform.h"

namespace Keldo {

// Every camera of the engine is orthographic.
void AnchorNonCanvas::applyAnchor() {
    if (!targetCamera) return;
    const float v = 2.f * targetCamera->orthographicSize();
    const float a = Engine::Camera::aspect();
    const Engine::Vec3 c = targetCamera->transform()->position();
    Engine::Vec3 p = transform()->position();
    switch (anchorDirection) {
    // With size 5, aspect 0.5, the camera at x = 0 and offset 0.2, the view is 10 high and 5 wide,
    // so x becomes -2.5 + 0.2 = -2.3.
    case AnchorDirection::Left: p.x = c.x - v * a / 2.f + anchorOffset; break;
    case AnchorDirection::Right: p.x = c.x + v * a / 2.f - anchorOffset; break;
    case AnchorDirection::Up: p.y = c.y + v / 2.f - anchorOffset; break;
    case AnchorDirection::Down: p.y = c.y - v / 2.f + anchorOffset; break;
    case AnchorDirection::None: return;
    }
    transform()->setPosition(p);
}

} // namespace Keldo
