/*
 * Keeps the engine's frame time in one function-local state, which beginFrame moves on by one
 * frame and the getters read. The two clocks hold no time of their own, so a sequence waiting on
 * either of them sees an advance or a reset at its next check.
 */
#include "engine/time/Time.h"

#include <algorithm>

namespace Keldo::Engine {
namespace {
struct TimeState {
    float dt = 0, unscaledDt = 0, scale = 1;
    double time = 0, unscaledTime = 0;
    int64_t frame = -1;
};
TimeState& st() {
    static TimeState s;
    return s;
}
struct ScaledClock : Clock {
    double now() const override { return st().time; }
};
struct UnscaledClock : Clock {
    double now() const override { return st().unscaledTime; }
};
} // namespace

float Time::deltaTime() { return st().dt; }
float Time::unscaledDeltaTime() { return st().unscaledDt; }
double Time::time() { return st().time; }
double Time::unscaledTime() { return st().unscaledTime; }
float Time::timeScale() { return st().scale; }
void Time::setTimeScale(float scale) { st().scale = std::max(0.f, scale); }
int64_t Time::frameCount() { return std::max<int64_t>(st().frame, 0); }
int64_t Time::frameIndex() { return st().frame; }

const Clock& Time::scaled() {
    static ScaledClock c;
    return c;
}
const Clock& Time::unscaled() {
    static UnscaledClock c;
    return c;
}

void Time::beginFrame(float unscaledDt) {
    TimeState& s = st();
    ++s.frame;
    s.unscaledDt = unscaledDt;
    // The scale is applied here, so a scale set during a frame first counts in the next one: 0.02
    // s at scale 0.5 adds 0.01 s to scaled time.
    s.dt = unscaledDt * s.scale;
    s.unscaledTime += unscaledDt;
    s.time += s.dt;
}

void Time::reset() { st() = TimeState{}; }

} // namespace Keldo::Engine
