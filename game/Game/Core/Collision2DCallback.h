#pragma once
#include <functional>

#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactHandler2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Keldo {

// Hands the trigger contacts of its object to two callbacks that take the other collider's
// transform; a callback not set is skipped.
class Collision2DCallback : public Engine::Component, public Engine::IContactHandler2D {
public:
    KELDO_CLONEABLE(Collision2DCallback)
    using Callback = std::function<void(Engine::Transform*)>;
    Collision2DCallback() = default;

    Callback onEnter, onExit;

    void setCallback(Callback enter, Callback exit) {
        onEnter = std::move(enter);
        onExit = std::move(exit);
    }
    void onTriggerEnter2D(Engine::Collider2D* other) override {
        if (onEnter && other) onEnter(other->gameObject()->transform());
    }
    void onTriggerExit2D(Engine::Collider2D* other) override {
        if (onExit && other) onExit(other->gameObject()->transform());
    }

protected:
    // A copy keeps no callbacks: they capture the original's owner.
    Collision2DCallback(const Collision2DCallback& o) : Engine::Component(o) {}
};

} // namespace Keldo
