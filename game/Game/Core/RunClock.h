#pragma once
#include <functional>

#include "engine/core/Object.h"
#include "engine/time/Sequence.h"
#include "engine/time/Time.h"

namespace Keldo {

// What battle pieces use of the run's game clock: game seconds (now), the last tick's length,
// whether the run is paused, and the per-tick list. The run controller implements it and
// installs itself while it lives; tests install a hand-driven one.
class RunClock : public Engine::Clock {
public:
    virtual float deltaTime() const = 0;
    virtual bool isPaused() const = 0;
    // `operation` is called once per tick while `owner` is listed; an owner freed since is skipped.
    virtual void addGameFrame(Engine::Object* owner, std::function<void()> operation) = 0;
    virtual void removeGameFrame(const Engine::Object* owner) = 0;

    // The installed clock; null when none is, or once the object that installed it is gone.
    static RunClock* current();
    static void install(RunClock* clock, Engine::Object* owner);
    static void uninstall(const RunClock* clock);

    // Next frame, and no further while the run is paused (a frame when no clock is installed).
    static Engine::WaitAwaiter waitWhileBusy();
    // The current clock's tick length, else the engine's scaled frame time.
    static float tickTime();
    // A skeleton's time source on the run clock: the frame's time, none while the run is paused.
    static float playTime(float frameDt);
};

} // namespace Keldo
