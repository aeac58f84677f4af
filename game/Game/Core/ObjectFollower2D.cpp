#include "Game/Core/ObjectFollower2D.h"

#include <algorithm>
#include <cmath>

namespace Keldo {

namespace {
float clampSymmetric(float v, float bound) { return std::max(-std::fabs(bound), std::min(v, std::fabs(bound))); }
} // namespace

void ObjectFollower2D::update(float) {
    const Engine::Transform* followed = target.get();
    if (!followed) return;
    const Engine::Vec3 to = followed->position();
    const float z = transform()->position().z;
    transform()->setPosition({clampSymmetric(to.x + offset.x, boundX), clampSymmetric(to.y + offset.y, boundY), z});
}

} // namespace Keldo
