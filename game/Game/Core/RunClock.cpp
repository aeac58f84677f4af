/*
 * Keeps one process-wide clock together with a reference to the object that installed it, and
 * answers the static time queries from that pair. Each query goes through current(), so a clock
 * whose owner is gone counts as not installed.
 */
#include "Game/Core/RunClock.h"

namespace Keldo {

namespace {
struct Installed {
    RunClock* clock = nullptr;
    Engine::Ref<Engine::Object> owner;
};
Installed& installed() {
    static Installed i;
    return i;
}
} // namespace

RunClock* RunClock::current() {
    const Installed& i = installed();
    return i.owner.alive() ? i.clock : nullptr;
}

void RunClock::install(RunClock* clock, Engine::Object* owner) { installed() = Installed{clock, Engine::Ref<Engine::Object>(owner)}; }

// Clears the slot only for the clock that holds it, so a late uninstall cannot remove its
// successor.
void RunClock::uninstall(const RunClock* clock) {
    if (installed().clock == clock) installed() = {};
}

Engine::WaitAwaiter RunClock::waitWhileBusy() {
    auto paused = [] {
        // Looked up at each check, so a wait ends if the paused clock is removed.
        const RunClock* clock = current();
        return clock && clock->isPaused();
    };
    return Engine::waitWhile(paused);
}

float RunClock::tickTime() {
    const RunClock* clock = current();
    return clock ? clock->deltaTime() : Engine::Time::deltaTime();
}

float RunClock::playTime(float frameDt) {
    const RunClock* clock = current();
    return clock && clock->isPaused() ? 0.f : frameDt;
}

} // namespace Keldo
