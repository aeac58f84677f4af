/*
 * Keeps a box's unscaled size and makes a Box2D polygon from it, scaled by the transform, whenever
 * the world asks for a shape.
 */
#include "engine/physics/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "engine/core/Log.h"

namespace Keldo::Engine {

namespace {
// Box2D refuses degenerate polygons; a zero scale keeps a sliver instead.
constexpr float kMinHalfExtent = 1e-3f;
} // namespace

void BoxCollider2D::setSize(Vec2 size) {
    // Negated tests, so that NaN is refused as well.
    if (!(size.x > 0) || !(size.y > 0)) {
        Log::error(str("box collider on '", name(), "': size must be above 0"));
        return;
    }
    size_ = size;
    markShapeDirty();
}

void BoxCollider2D::buildShape(std::unique_ptr<b2Shape>& shape, Vec2 scale) const {
    if (!shape || shape->GetType() != b2Shape::e_polygon) shape = std::make_unique<b2PolygonShape>();
    // A width of 2 at scale -3 gives a half extent of 3; only the offset is mirrored.
    float hx = std::max(size_.x * std::fabs(scale.x) / 2, kMinHalfExtent);
    float hy = std::max(size_.y * std::fabs(scale.y) / 2, kMinHalfExtent);
    static_cast<b2PolygonShape&>(*shape).SetAsBox(hx, hy, b2Vec2(offset().x * scale.x, offset().y * scale.y), 0);
}

} // namespace Keldo::Engine
