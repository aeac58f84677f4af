/*
 * Drives one frame through its phases in a fixed order, passing events from the backend and the
 * injected queue to Input, then running the engine's systems and updates and presenting the draw
 * list they fill.
 */
#include "engine/loop/FrameLoop.h"

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace Keldo::Engine {

FrameLoop::FrameLoop(std::unique_ptr<Backend> backend) : backend_(std::move(backend)) {
    Input::reset();
    engine_.reset(new Engine(*backend_, drawList_));
}

FrameLoop::~FrameLoop() {
    // The engine goes while the backend, the draw list and the input state it may use are still
    // there.
    engine_.reset();
    Input::reset();
}

void FrameLoop::step(float dt) {
    Engine& e = *engine_;
    Time::beginFrame(dt);
    SceneManager::applyPendingLoads();

    std::vector<InputEvent> events;
    backend_->pollEvents(events);
    // Injected events come after the backend's, and each is seen by one frame only.
    events.insert(events.end(), injected_.begin(), injected_.end());
    injected_.clear();
    // Quit, focus and pause are acted on before any system or update of this frame runs.
    for (const auto& event : events) {
        switch (event.type) {
        case InputEvent::Type::Quit: e.requestQuit(); break;
        case InputEvent::Type::FocusLost: e.notifyFocus(false); break;
        case InputEvent::Type::FocusGained: e.notifyFocus(true); break;
        case InputEvent::Type::Paused: e.notifyPause(true); break;
        case InputEvent::Type::Resumed: e.notifyPause(false); break;
        default: break;
        }
    }
    Input::beginFrame(std::move(events));
    e.runSystems(Engine::Phase::Input, dt);
    e.runSystems(Engine::Phase::Physics, dt);
    e.runStarts();
    // Updates get the delta from Time, while systems get the dt passed in.
    e.runUpdates(false, Time::deltaTime());
    e.sequences().resumeFramePhase();
    e.runSystems(Engine::Phase::Tweens, dt);
    e.runUpdates(true, Time::deltaTime());
    e.runSystems(Engine::Phase::Layout, dt);
    drawList_.clear();
    e.runSystems(Engine::Phase::Render, dt);
    backend_->present(drawList_);
    e.runSystems(Engine::Phase::EndOfFrame, dt);
    e.sequences().resumeEndOfFramePhase();
    e.flushDestroyed();
    SceneManager::releaseUnloaded();
    e.runFrameEndListeners();
}

} // namespace Keldo::Engine
