#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/UiEvent.h"

namespace Keldo {

// Invokes `callback` `delay` seconds after each enabling; switching the object off earlier
// cancels it.
class DelayedInvoker : public Engine::Component {
public:
    KELDO_CLONEABLE(DelayedInvoker)
    DelayedInvoker() = default;

    float delay = 0.f; // seconds of scaled time
    Engine::UiEvent<> callback;

    void onEnable() override;
    void remapReferences(const Engine::CloneMap& map) override { callback.remap(map); }

protected:
    DelayedInvoker(const DelayedInvoker&) = default;
};

} // namespace Keldo
