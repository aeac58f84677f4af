#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Engine.h"

namespace Keldo::Engine {

Collider2D::Collider2D() = default;

Collider2D::Collider2D(const Collider2D& other) : Component(other), trigger_(other.trigger_), offset_(other.offset_) {}

Collider2D::~Collider2D() {
    // Freed without onDisable only when the engine goes: no one is left to hear exits.
    if (listed_ && PhysicsWorld::exists()) PhysicsWorld::instance().removeCollider(this, false);
}

void Collider2D::setTrigger(bool trigger) {
    if (trigger_ == trigger) return;
    trigger_ = trigger;
    shapeDirty_ = true;
}

void Collider2D::setOffset(Vec2 offset) {
    offset_ = offset;
    shapeDirty_ = true;
}

bool Collider2D::overlapPoint(Vec2 world) const {
    return listed_ && shape_ && shape_->TestPoint(placement(), b2Vec2(world.x, world.y));
}

b2Transform Collider2D::placement() const {
    b2Transform xf;
    xf.p.Set(at_.x, at_.y);
    xf.q.c = cos_;
    xf.q.s = sin_;
    return xf;
}

// Asked for every collider at every physics step: the trait finds it without casting.
Rigidbody2D* Collider2D::attachedRigidbody() const {
    const GameObject* g = gameObject();
    if (!g || !g->mayHave(kTraitRigidbody2D)) return nullptr;
    for (const auto& c : g->components())
        if ((c->traits() & kTraitRigidbody2D) && !c->isDestroyed()) return static_cast<Rigidbody2D*>(c.get());
    return nullptr;
}

void Collider2D::onEnable() {
    if (Engine::exists()) PhysicsWorld::instance().addCollider(this);
}

void Collider2D::onDisable() {
    // Only a collider switched off by itself leaves its object listening; a deactivated or
    // destroyed object counts as gone.
    if (PhysicsWorld::exists()) PhysicsWorld::instance().removeCollider(this, true, !enabled());
}

} // namespace Keldo::Engine
