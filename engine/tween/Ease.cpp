/*
 * Turns linear progress into eased progress. evaluateEase settles both ends itself and leaves what
 * lies between to one stateless curve function, so a curve need not be exact at 0 or 1.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace Keldo::Engine {

namespace {
constexpr float kBackOvershoot = 1.70158f;

float linear(float t) { return t; }
float inSine(float t) { return 1.f - std::cos(t * Mathf::PI / 2.f); }
float outSine(float t) { return std::sin(t * Mathf::PI / 2.f); }
float inQuad(float t) { return t * t; }
float outQuad(float t) { return 1.f - (1.f - t) * (1.f - t); }
float inOutQuad(float t) {
    // The second half mirrors the first: t = 0.25 gives 0.125, and t = 0.75 gives u = 0.5 and 1 -
    // 0.125 = 0.875.
    if (t < 0.5f) return 2.f * t * t;
    float u = -2.f * t + 2.f;
    return 1.f - u * u / 2.f;
}
float outQuart(float t) {
    float u = 1.f - t;
    return 1.f - u * u * u * u;
}
float inOutQuart(float t) {
    if (t < 0.5f) return 8.f * t * t * t * t;
    float u = -2.f * t + 2.f;
    return 1.f - u * u * u * u / 2.f;
}
// Negative until t passes about 0.63, where the bracket changes sign.
float inBack(float t) { return t * t * ((kBackOvershoot + 1.f) * t - kBackOvershoot); }
float outBack(float t) {
    float u = t - 1.f;
    return 1.f + (kBackOvershoot + 1.f) * u * u * u + kBackOvershoot * u * u;
}
float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    // n is d squared, so the first arc reaches 1 at t = 1/d. Each later arc is shifted to its own
    // lowest point and is back at 1 on its edges, which keeps the curve continuous.
    if (t < 1.f / d) return n * t * t;
    if (t < 2.f / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
float outExpo(float t) { return 1.f - std::pow(2.f, -10.f * t); }
float outCirc(float t) {
    float u = t - 1.f;
    return std::sqrt(1.f - u * u);
}
float outElastic(float t) {
    // Period 0.3 of the unit duration, amplitude 1.
    constexpr float c = 2.f * Mathf::PI / 3.f;
    return std::pow(2.f, -10.f * t) * std::sin((t * 10.f - 0.75f) * c) + 1.f;
}
} // namespace

float evaluateEase(Ease ease, float t) {
    // Some curves miss their ends: outExpo would stop at about 0.999 for t = 1.
    if (t <= 0.f) return 0.f;
    if (t >= 1.f) return 1.f;
    switch (ease) {
    case Ease::Linear: return linear(t);
    case Ease::InSine: return inSine(t);
    case Ease::OutSine: return outSine(t);
    case Ease::InQuad: return inQuad(t);
    case Ease::OutQuad: return outQuad(t);
    case Ease::InOutQuad: return inOutQuad(t);
    case Ease::OutQuart: return outQuart(t);
    case Ease::InOutQuart: return inOutQuart(t);
    case Ease::InBack: return inBack(t);
    case Ease::OutBack: return outBack(t);
    case Ease::OutBounce: return outBounce(t);
    case Ease::OutExpo: return outExpo(t);
    case Ease::OutCirc: return outCirc(t);
    case Ease::OutElastic: return outElastic(t);
    }
    // Only a value outside the enumerators gets here; it moves linearly.
    return t;
}

} // namespace Keldo::Engine
