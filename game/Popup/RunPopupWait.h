#pragma once
#include <functional>

#include "Game/Core/GcVanto.h"
#include "engine/core/Object.h"

namespace Keldo {

// Runs `action` on `self` after `seconds` of run time (the run controller's clock, which stops
// while the run is paused); at once when no run controller is on. Nothing runs once `self` is
// gone.
template <typename T> void afterRunTime(T* self, float seconds, std::function<void(T&)> action) {
    Engine::Ref<T> ref(self);
    auto go = [ref, action] {
        if (T* t = ref.get()) action(*t);
    };
    if (GcVanto* gc = GcVanto::instance(); gc && gc->isActiveAndEnabled()) gc->wait(seconds, go);
    else go();
}

} // namespace Keldo
