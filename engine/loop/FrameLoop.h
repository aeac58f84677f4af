#pragma once
#include <memory>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/platform/Backend.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Engine.h"

namespace Keldo::Engine {

// The frame loop: the top of the engine layer, above every other room. Owns the backend, the
// frame's draw list and the Engine, and runs the frames. One at a time per process.
//
// Frame order (step):
//   1. time advanced; pending scene loads applied
//   2. input events and the back key                  (Phase::Input systems)
//   3. fixed physics steps, then buffered contacts     (Phase::Physics systems)
//   4. pending onStart calls
//   5. update of every started, active and enabled component, in creation order
//   6. sequences resumed, in start order
//   7. tweens                                          (Phase::Tweens systems)
//   8. lateUpdate
//   9. layout pass                                     (Phase::Layout systems)
//  10. render: draw list built and presented           (Phase::Render systems)
//  11. end-of-frame waits resumed                      (Phase::EndOfFrame systems first)
//  12. destroy queue flushed (onDestroy, then freed); frame-end listeners (the stores commit)
// Inside a phase, systems run in their Engine::Order.
class FrameLoop {
public:
    explicit FrameLoop(std::unique_ptr<Backend> backend);
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    // Runs one frame of `dt` real seconds.
    void step(float dt);
    bool quitRequested() const { return engine_->quitRequested(); }

    Engine& engine() { return *engine_; }
    Backend& backend() { return *backend_; }
    DrawList& drawList() { return drawList_; }
    // Queues input events as if the backend produced them (tests, tools).
    void injectEvent(InputEvent event) { injected_.push_back(event); }

private:
    std::unique_ptr<Backend> backend_;
    DrawList drawList_;
    std::unique_ptr<Engine> engine_; // last, so it goes first: its teardown may still draw or poll
    std::vector<InputEvent> injected_;
};

} // namespace Keldo::Engine
