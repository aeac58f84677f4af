/*
 * Reads and sets velocity through the object's dynamic collider body when there is one, and
 * otherwise falls back on the value kept in velocity_.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/physics/Collider2D.h"

namespace Keldo::Engine {

Vec2 Rigidbody2D::velocity() const {
    if (bodyType_ != BodyType::Dynamic) return {};
    for (Collider2D* c : gameObject()->getComponents<Collider2D>())
        if (c->body_ && c->dynamic_) {
            b2Vec2 v = c->body_->GetLinearVelocity();
            return {v.x, v.y};
        }
    return velocity_;
}

void Rigidbody2D::setVelocity(Vec2 v) {
    velocity_ = v;
    // Stays set while there is no dynamic body to take the velocity; reaching one below clears it.
    velocityPending_ = true;
    for (Collider2D* c : gameObject()->getComponents<Collider2D>())
        if (c->body_ && c->dynamic_) {
            c->body_->SetLinearVelocity(b2Vec2(v.x, v.y));
            velocityPending_ = false;
        }
}

} // namespace Keldo::Engine
