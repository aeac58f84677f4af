/*
 * Moves its object to the target's offset position each frame, clamped to bounds that are read
 * once at start.
 */
#include "Game/Core/ObjectFollower2D.h"

#include <algorithm>
#include <cmath>

#include "Meta/MetaMapDragging.h"

namespace Keldo {

namespace {
// The bound counts by its magnitude, so a negative limit works too: with bound 5 or -5, 7 becomes
// 5 and -7 becomes -5.
float clampSymmetric(float v, float bound) { return std::max(-std::fabs(bound), std::min(v, std::fabs(bound))); }
} // namespace

void ObjectFollower2D::onStart() {
    if (const MetaMapDragging* drag = MetaMapDragging::instance()) {
        boundX = drag->limitUp();
        boundY = drag->limitDown();
    }
}

void ObjectFollower2D::update(float) {
    const Engine::Transform* followed = target.get();
    if (!followed) return;
    const Engine::Vec3 to = followed->position();
    const float z = transform()->position().z;
    transform()->setPosition({clampSymmetric(to.x + offset.x, boundX), clampSymmetric(to.y + offset.y, boundY), z});
}

} // namespace Keldo
