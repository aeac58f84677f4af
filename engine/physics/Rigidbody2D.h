#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Keldo::Engine {

// How the colliders of its object move. Kinematic (the default, and the same as no
// Rigidbody2D): each step places them at their transforms, and physics never pushes them.
// Dynamic: physics moves them (gravity times `gravityScale`, `velocity`, collisions) and
// writes the position and rotation back to the transform after each step; moving the
// transform by hand teleports the body. One collider per dynamic object.
class Rigidbody2D : public Component {
public:
    enum class BodyType { Kinematic, Dynamic };
    KELDO_CLONEABLE(Rigidbody2D)
    Rigidbody2D() { addTraits(kTraitRigidbody2D); }

    BodyType bodyType() const { return bodyType_; }
    void setBodyType(BodyType type) { bodyType_ = type; }
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale) { gravityScale_ = scale; }
    bool freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(bool freeze) { freezeRotation_ = freeze; }

    // The body's velocity in world units per second (0 for kinematic bodies).
    Vec2 velocity() const;
    void setVelocity(Vec2 v);

protected:
    Rigidbody2D(const Rigidbody2D&) = default;

private:
    friend class PhysicsWorld;
    BodyType bodyType_ = BodyType::Kinematic;
    float gravityScale_ = 1;
    bool freezeRotation_ = false;
    bool velocityPending_ = false;
    Vec2 velocity_{};
};

} // namespace Keldo::Engine
