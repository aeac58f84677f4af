#pragma once
#include <functional>

#include "engine/core/Math.h"

namespace Keldo {

// Runs a colour around the hue wheel for flashing effects, on the start-up object so that it
// outlives the caller's object and scene. Nothing stops it early: callbackColor keeps being
// called until onComplete, so a caller that may close first must tolerate that.
class ColorWheelTween {
public:
    ColorWheelTween() = delete;

    // Each round starts at opaque red and passes magenta, blue, cyan, green and yellow back to red
    // in six linear steps of durationPerRound / 3 seconds of scaled time each, reporting every
    // intermediate colour. round 0 or less calls onComplete at once, inside this call. Both
    // call-backs may be empty. Without a start-up object nothing runs and a warning is logged.
    static void tweenColorWheel(int round, float durationPerRound, std::function<void(Engine::Color)> callbackColor,
                                std::function<void()> onComplete);
};

} // namespace Keldo
