#pragma once
#include "engine/physics/Collider2D.h"

namespace Keldo::Engine {

class CircleCollider2D : public Collider2D {
public:
    KELDO_CLONEABLE(CircleCollider2D)
    CircleCollider2D() = default;
    float radius() const { return radius_; }
    // Before scale (the larger of x and y); radii at or below 0 are refused with a log line.
    void setRadius(float radius);

protected:
    CircleCollider2D(const CircleCollider2D&) = default;
    void buildShape(std::unique_ptr<b2Shape>& shape, Vec2 scale) const override;

private:
    float radius_ = 0.5f;
};

} // namespace Keldo::Engine
