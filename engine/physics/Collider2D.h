#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class b2Body;
class b2Shape;
struct b2Transform;

namespace Keldo::Engine {

class Rigidbody2D;

// Base of the 2D colliders. While active and enabled it is in the engine's PhysicsWorld,
// placed at its transform (position, z rotation, x/y scale) before every step; the object's
// Rigidbody2D, if any, says whether physics moves it instead. Its object's `layer` and the
// collision matrix decide whom it meets. Contacts go to IContactHandler2D.
class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger);
    // Shape centre in the object's local space.
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);

    // World point inside the shape (as placed by the last step or query).
    bool overlapPoint(Vec2 world) const;
    Rigidbody2D* attachedRigidbody() const;

    void onEnable() override;
    void onDisable() override;

protected:
    Collider2D();
    Collider2D(const Collider2D& other);
    // Makes `shape` (or remakes it in place) for the transform's x/y scale; a negative scale
    // mirrors the offset.
    virtual void buildShape(std::unique_ptr<b2Shape>& shape, Vec2 scale) const = 0;
    // A shape setting changed: the shape is made again before the next step.
    void markShapeDirty() { shapeDirty_ = true; }

private:
    friend class PhysicsWorld;
    friend class Rigidbody2D;
    b2Transform placement() const;

    // A Box2D body only while physics moves it, or while something it moves may meet this one.
    b2Body* body_ = nullptr;
    std::unique_ptr<b2Shape> shape_;
    bool trigger_ = false;
    bool shapeDirty_ = false;
    bool dynamic_ = false; // moved by physics: its body's place is written back to the transform
    bool listed_ = false;  // in the world
    bool swept_ = false;   // in the world's own pair search (transform-driven colliders)
    Vec2 offset_{};
    Vec2 builtScale_{1, 1};
    Vec2 syncedPosition_{};
    float syncedAngle_ = 0;
    // Where the shape stands: the transform's place, or the body's after a step.
    Vec2 at_{};
    float radians_ = 0, cos_ = 1, sin_ = 0;
    // A circle around the shape in the collider's own frame, for the pair search's boxes.
    Vec2 centre_{};
    float reach_ = 0;
    bool wantsDynamic_ = false; // as of the last sync
    uint64_t order_ = 0;        // when it was switched on: later ones are on top for the pointer
    int layer_ = 0;             // its object's layer as of the last sync, for the pair filter of a step
};

} // namespace Keldo::Engine
