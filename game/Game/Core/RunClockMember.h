#pragma once
#include "Game/Core/RunClock.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace Keldo {

// A component on the run's per-tick list while it is enabled: onGameFrame is called once per
// game tick. With no run clock installed when it is enabled, it joins when it starts.
class RunClockMember : public Engine::Component {
public:
    virtual void onGameFrame() = 0;

    void onEnable() override { join(); }
    void onStart() override {
        if (!joinedTo_) join();
    }
    void onDisable() override {
        if (RunClock* clock = RunClock::current(); clock && clock == joinedTo_) clock->removeGameFrame(this);
        joinedTo_ = nullptr;
    }

protected:
    RunClockMember() = default;
    RunClockMember(const RunClockMember& other) : Engine::Component(other) {}

private:
    void join() {
        RunClock* clock = RunClock::current();
        if (!clock) {
            Engine::Log::once("run-clock-missing", "a game-clock member was switched on with no run clock: it does not tick");
            return;
        }
        if (clock == joinedTo_) return;
        clock->addGameFrame(this, [this] { onGameFrame(); });
        joinedTo_ = clock;
    }

    RunClock* joinedTo_ = nullptr;
};

} // namespace Keldo
