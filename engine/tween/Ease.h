#pragma once

namespace Keldo::Engine {

// Easing curves: each maps the linear progress t in [0, 1] to the eased progress. Every curve
// gives exactly 0 at t <= 0 and exactly 1 at t >= 1; OutBack, OutElastic overshoot 1 on the way
// and InBack dips below 0.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    OutQuart,
    InOutQuart,
    InBack,
    OutBack,
    OutBounce,
    OutExpo,
    OutCirc,
    OutElastic,
};

// The ease of a tween that sets none.
inline constexpr Ease DefaultEase = Ease::OutQuad;

float evaluateEase(Ease ease, float t);

} // namespace Keldo::Engine
