#pragma once
#include <cstdint>
#include <memory>
#include <utility>

#include "engine/scene/Engine.h"

namespace Keldo::Engine {

// One T per engine, kept in a process-wide slot. `getOrMake` makes it on first use and
// registers a system that runs it each frame in `phase` at `order`; that system holds the only owning
// reference, so the T is freed with the engine (after the engine's own teardown) and never
// outlives it. `current` is null when no T was made for the running engine.
template <class T>
class EngineService {
public:
    T* current() const { return serial_ == Engine::serial() ? instance_.lock().get() : nullptr; }

    // `make` returns a std::shared_ptr<T>; `run(T&, float dt)` is the per-frame system.
    template <class Make, class Run>
    T& getOrMake(Engine::Phase phase, Engine::Order order, Make make, Run run) {
        if (T* t = current()) return *t;
        Engine& engine = Engine::instance();
        std::shared_ptr<T> t = make();
        instance_ = t;
        serial_ = Engine::serial();
        engine.addSystem(phase, order, [t, run = std::move(run)](float dt) { run(*t, dt); });
        return *t;
    }

private:
    std::weak_ptr<T> instance_;
    uint64_t serial_ = 0;
};

} // namespace Keldo::Engine
