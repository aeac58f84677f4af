#pragma once
#include <cstdint>

namespace Keldo::Engine {

// A source of time in seconds that sequences can wait on. The engine provides the scaled
// and unscaled clocks; game code adds its own (the run's game clock).
class Clock {
public:
    virtual ~Clock() = default;
    virtual double now() const = 0;
};

// Which engine time a timed thing advances on: scaled time stops when the game is paused
// (time scale 0); unscaled time is real time and never stops.
enum class TimeMode { Scaled, Unscaled };

// Frame time of the engine. deltaTime is the unscaled frame time multiplied by timeScale.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static double time();          // scaled seconds since the engine started
    static double unscaledTime();  // real seconds since the engine started
    static float timeScale();
    static void setTimeScale(float scale); // negative values are clamped to 0
    static int64_t frameCount();           // the frame being run; 0 is the first frame
    static int64_t frameIndex();           // as frameCount, but -1 before the first frame

    static const Clock& scaled();
    static const Clock& unscaled();
    static const Clock& clock(TimeMode mode) { return mode == TimeMode::Unscaled ? unscaled() : scaled(); }
    // This frame's time step in `mode`.
    static float deltaTime(TimeMode mode) { return mode == TimeMode::Unscaled ? unscaledDeltaTime() : deltaTime(); }

    // Engine only: advances to the next frame.
    static void beginFrame(float unscaledDt);
    static void reset();
};

} // namespace Keldo::Engine
