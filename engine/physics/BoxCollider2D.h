#pragma once
#include "engine/physics/Collider2D.h"

namespace Keldo::Engine {

class BoxCollider2D : public Collider2D {
public:
    KELDO_CLONEABLE(BoxCollider2D)
    BoxCollider2D() = default;
    Vec2 size() const { return size_; }
    // Full width and height before scale; sizes at or below 0 are refused with a log line.
    void setSize(Vec2 size);

protected:
    BoxCollider2D(const BoxCollider2D&) = default;
    void buildShape(std::unique_ptr<b2Shape>& shape, Vec2 scale) const override;

private:
    Vec2 size_{1, 1};
};

} // namespace Keldo::Engine
