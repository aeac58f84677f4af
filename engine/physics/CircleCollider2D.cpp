/*
 * Keeps a circle's unscaled radius and makes a Box2D circle from it for the transform's scale.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "engine/core/Log.h"

namespace Keldo::Engine {

void CircleCollider2D::setRadius(float radius) {
    // Negated, so that NaN is refused as well.
    if (!(radius > 0)) {
        Log::error(str("circle collider on '", name(), "': radius must be above 0"));
        return;
    }
    radius_ = radius;
    markShapeDirty();
}

void CircleCollider2D::buildShape(std::unique_ptr<b2Shape>& shape, Vec2 scale) const {
    if (!shape || shape->GetType() != b2Shape::e_circle) shape = std::make_unique<b2CircleShape>();
    auto& circle = static_cast<b2CircleShape&>(*shape);
    // Radius 0.5 at scale (2, -3) becomes 1.5, as a circle shape cannot stretch.
    circle.m_radius = std::max(radius_ * std::max(std::fabs(scale.x), std::fabs(scale.y)), 1e-3f);
    circle.m_p.Set(offset().x * scale.x, offset().y * scale.y);
}

} // namespace Keldo::Engine
