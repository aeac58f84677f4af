#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "engine/core/Log.h"

namespace Keldo::Engine {

void CircleCollider2D::setRadius(float radius) {
    if (!(radius > 0)) {
        Log::error(str("circle collider on '", name(), "': radius must be above 0"));
        return;
    }
    radius_ = radius;
    markShapeDirty();
}

void CircleCollider2D::createFixture(b2Body& body, b2FixtureDef& def, Vec2 scale) const {
    b2CircleShape shape;
    shape.m_radius = std::max(radius_ * std::max(std::fabs(scale.x), std::fabs(scale.y)), 1e-3f);
    shape.m_p.Set(offset().x * scale.x, offset().y * scale.y);
    def.shape = &shape;
    body.CreateFixture(&def);
}

} // namespace Keldo::Engine
