#pragma once
#include <functional>

#include "engine/physics/ContactHandler2D.h"
#include "engine/scene/Component.h"

namespace Keldo {

// Hands the trigger contacts of its object's sensor to the owner's two callbacks.
class ColliderTrigger2DListener : public Engine::Component, public Engine::IContactHandler2D {
public:
    KELDO_CLONEABLE(ColliderTrigger2DListener)
    using Callback = std::function<void(Engine::Collider2D*)>;
    ColliderTrigger2DListener() = default;

    void setCallback(Callback onEnter, Callback onExit) {
        onEnter_ = std::move(onEnter);
        onExit_ = std::move(onExit);
    }
    void onTriggerEnter2D(Engine::Collider2D* other) override {
        if (onEnter_ && other) onEnter_(other);
    }
    void onTriggerExit2D(Engine::Collider2D* other) override {
        if (onExit_ && other) onExit_(other);
    }

protected:
    // A copy keeps no callbacks: they capture the original's owner.
    ColliderTrigger2DListener(const ColliderTrigger2DListener& o) : Engine::Component(o) {}

private:
    Callback onEnter_, onExit_;
};

} // namespace Keldo
