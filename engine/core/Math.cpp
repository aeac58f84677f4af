/*
 * The longer rotation, colour and scalar routines behind Math.h. Angles come in and go out in
 * degrees and are radians only in between. eulerAngles() undoes euler() and depends on its order
 * of turns, so the two must change together, and turnedZAngle() with them.
 */
#include "engine/core/Math.h"

#include <algorithm>

namespace Keldo::Engine {

Quat Quat::euler(float xDeg, float yDeg, float zDeg) {
    // Applied z, then x, then y, the usual game-engine convention.
    float cx = std::cos(xDeg * Mathf::Deg2Rad / 2), sx = std::sin(xDeg * Mathf::Deg2Rad / 2);
    // Half angles, because a quaternion turns a vector by twice the angle it stores.
    float cy = std::cos(yDeg * Mathf::Deg2Rad / 2), sy = std::sin(yDeg * Mathf::Deg2Rad / 2);
    float cz = std::cos(zDeg * Mathf::Deg2Rad / 2), sz = std::sin(zDeg * Mathf::Deg2Rad / 2);
    Quat qx{sx, 0, 0, cx}, qy{0, sy, 0, cy}, qz{0, 0, sz, cz};
    return qy * qx * qz;
}

static float wrap360(float deg) {
    float r = std::fmod(deg, 360.f);
    // fmod keeps the sign of its input, so -90 becomes 270. A tiny negative can round up to
    // exactly 360 when added, which the next line brings back to 0.
    if (r < 0) r += 360.f;
    if (r >= 360.f) r -= 360.f;
    return r;
}

Vec3 Quat::eulerAngles() const {
    // Inverse of euler(): q = qy * qx * qz.
    float sinX = 2.f * (w * x - y * z);
    sinX = std::clamp(sinX, -1.f, 1.f);
    float ax = std::asin(sinX);
    float ay, az;
    // Near x = 90 or -90 degrees the y and z turns share one axis and only their combination is
    // known; the other branch gives it all to y and sets z to 0.
    if (std::fabs(sinX) < 0.9999f) {
        ay = std::atan2(2.f * (w * y + x * z), 1.f - 2.f * (x * x + y * y));
        az = std::atan2(2.f * (w * z + x * y), 1.f - 2.f * (x * x + z * z));
    } else {
        ay = std::atan2(-2.f * (x * z - w * y), 1.f - 2.f * (y * y + z * z));
        az = 0;
    }
    return {wrap360(ax * Mathf::Rad2Deg), wrap360(ay * Mathf::Rad2Deg), wrap360(az * Mathf::Rad2Deg)};
}

float Quat::turnedZAngle() const {
    // The z branch of eulerAngles(), its steps unchanged.
    float sinX = 2.f * (w * x - y * z);
    sinX = std::clamp(sinX, -1.f, 1.f);
    // Written as a negation so that NaN also returns 0, as the else branch of eulerAngles() does.
    if (!(std::fabs(sinX) < 0.9999f)) return 0.f;
    const float az = std::atan2(2.f * (w * z + x * y), 1.f - 2.f * (x * x + z * z));
    return wrap360(az * Mathf::Rad2Deg);
}

Quat Quat::slerp(Quat a, Quat b, float t) {
    float cosHalf = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // b and -b are the same rotation; flipping the sign takes the shorter way round.
    if (cosHalf < 0) { b = {-b.x, -b.y, -b.z, -b.w}; cosHalf = -cosHalf; }
    // Closer than about 3.6 degrees of turn, s nears 0 and the division below loses precision, so
    // a straight blend, normalized again, stands in.
    if (cosHalf > 0.9995f) {
        Quat r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
        float l = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w);
        return {r.x / l, r.y / l, r.z / l, r.w / l};
    }
    float half = std::acos(cosHalf);
    float s = std::sin(half);
    float wa = std::sin((1 - t) * half) / s, wb = std::sin(t * half) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

Color Color::hsv(float h, float s, float v, float a) {
    // Hue wraps: 1.25 becomes 0.25, hp is 1.5 and xx is c / 2, so full s and v give (0.5, 1, 0).
    h = h - std::floor(h);
    float c = v * s;
    float hp = h * 6.f;
    float xx = c * (1 - std::fabs(std::fmod(hp, 2.f) - 1));
    float r = 0, g = 0, b = 0;
    if (hp < 1) { r = c; g = xx; }
    else if (hp < 2) { r = xx; g = c; }
    else if (hp < 3) { g = c; b = xx; }
    else if (hp < 4) { g = xx; b = c; }
    else if (hp < 5) { r = xx; b = c; }
    else { r = c; b = xx; }
    float m = v - c;
    return {r + m, g + m, b + m, a};
}

void Color::toHsv(float& h, float& s, float& v) const {
    float mx = std::max({r, g, b}), mn = std::min({r, g, b});
    float d = mx - mn;
    v = mx;
    s = mx > 0 ? d / mx : 0;
    // Greys have no hue; 0 is returned, and the divisions by d are avoided.
    if (d <= 0) { h = 0; return; }
    if (mx == r) h = std::fmod((g - b) / d, 6.f);
    else if (mx == g) h = (b - r) / d + 2;
    else h = (r - g) / d + 4;
    h /= 6.f;
    // Hues between magenta and red come out negative: (1, 0, 0.5) gives -0.5 / 6, which wraps to
    // about 0.917.
    if (h < 0) h += 1;
}

namespace Mathf {
float moveTowards(float current, float target, float maxDelta) {
    // Landing on the target itself prevents overshoot: from 9 towards 10 by 3 gives 10, not 12.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
bool approximately(float a, float b) {
    // The tolerance grows with the larger value but is at least 8e-6, so values near 0 can still
    // match.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f * 8);
}
} // namespace Mathf

} // namespace Keldo::Engine
