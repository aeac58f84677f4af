/*
 * Implements smoothing, springs, rounding, angle geometry and random draws as functions that keep
 * no state of their own. The smoothing overloads turn a rate and a time into one share of the
 * distance still left, then apply it to every component. The spring overloads prepare one set of
 * step constants and use it for each axis, with the caller holding position and velocity between
 * calls. Springs also read the engine's frame time, and the random helpers advance its shared
 * generator, so those results depend on more than the arguments.
 */
#include "ZorvFoundation/Utility/RMaths.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Random.h"
#include "engine/time/Time.h"

namespace Keldo {
namespace {

constexpr float degToRad = 0.017453292f;
constexpr float radToDeg = 57.29578f;
constexpr float pi = 3.1415927f;

// The share of the distance left after t seconds when `rate` of it is covered every 1/60 s.
float keep(float rate, float t) {
    // Limiting the rate to 0..1 keeps the logarithm's argument from going negative. With rate 0.5
    // and t = 1/30 s the exponent is -1 * 60 / 30 = -2, so 0.25 of the distance is left. Rate 1
    // gives log2(0), minus infinity, and so 0 left for positive t; at t = 0 that product is NaN,
    // which is why callers test for zero time first.
    float r = rate < 0.f ? 0.f : std::min(rate, 1.f);
    return std::exp2(std::log2(1.f - r) * 60.f * t);
}

// The clamp matters for negative times, where the share would exceed 1 and push the value away
// from its target; it then stays put.
float keep01(float rate, float t) { return std::clamp(keep(rate, t), 0.f, 1.f); }

// The new velocity adds the pull toward the target and subtracts drag proportional to the old
// velocity. Here k is the share of the old velocity that survives: 1 keeps it whole, 0 takes the
// new one outright.
float springVelocity(float current, float target, float v, float omega, float h, float damping, float k, bool blend) {
    float next = v + omega * omega * h * (target - current) - 2.f * omega * h * damping * v;
    return blend ? next + (v - next) * k : v;
}

struct SpringStep {
    float omega, h, k;
    bool blend;
};

SpringStep springStep(float frequency, float speed, float deltaTime) {
    float frameTime = Engine::Time::deltaTime();
    SpringStep s;
    s.omega = 2.f * pi * frequency;
    // The velocity step is capped at a tenth of the spring's period, which bounds omega * h at
    // about 0.63 on long frames. At frequency 2 the cap is 0.05 s, so a 0.1 s frame pulls as if it
    // were 0.05 s.
    s.h = std::min(deltaTime, 1.f / (10.f * frequency));
    s.blend = frameTime != 0.f;
    s.k = s.blend ? keep01(speed, frameTime) : 1.f;
    return s;
}

} // namespace

// Scales the remaining distance rather than adding a step, so two calls of half the time land
// where one full call does, apart from rounding.
float RMaths::Lerp(float value, float target, float rate, float deltaTime) {
    if (deltaTime == 0.f) return value;
    return target + (value - target) * keep01(rate, deltaTime);
}

RMaths::Vec2 RMaths::Lerp(Vec2 value, Vec2 target, float rate, float deltaTime) {
    if (deltaTime == 0.f) return value;
    float k = keep01(rate, deltaTime);
    return {target.x + (value.x - target.x) * k, target.y + (value.y - target.y) * k};
}

RMaths::Vec3 RMaths::Lerp(Vec3 value, Vec3 target, float rate, float deltaTime) {
    if (deltaTime == 0.f) return value;
    float k = keep01(rate, deltaTime);
    return {target.x + (value.x - target.x) * k, target.y + (value.y - target.y) * k, target.z + (value.z - target.z) * k};
}

RMaths::Vec4 RMaths::Lerp(Vec4 value, Vec4 target, float rate, float deltaTime) {
    if (deltaTime == 0.f) return value;
    float k = keep01(rate, deltaTime);
    return target + (value - target) * k;
}

RMaths::Color32 RMaths::Lerp(Color32 value, Color32 target, float rate, float deltaTime) {
    if (deltaTime == 0.f) return value;
    float k = keep01(rate, deltaTime);
    auto channel = [k](uint8_t v, uint8_t t) {
        // The difference is taken as signed int, so falling channels work too. From 0 to 255 with
        // k = 0.5 this gives 127.5, stored as 127.
        float mixed = float(t) + float(int(v) - int(t)) * k;
        return static_cast<uint8_t>(std::clamp(static_cast<int>(mixed), 0, 255));
    };
    return {channel(value.r, target.r), channel(value.g, target.g), channel(value.b, target.b),
            channel(value.a, target.a)};
}

RMaths::Color RMaths::Lerp(Color value, Color target, float rate, float deltaTime) {
    if (deltaTime == 0.f) return value;
    float k = keep01(rate, deltaTime);
    return {target.r + (value.r - target.r) * k, target.g + (value.g - target.g) * k, target.b + (value.b - target.b) * k,
            target.a + (value.a - target.a) * k};
}

RMaths::Quat RMaths::Lerp(Quat value, Quat target, float rate, float deltaTime) {
    if (deltaTime == 0.f) return value;
    float t = keep01(rate, deltaTime);
    Quat b = value;
    // q and -q are the same rotation; flipping the sign when the dot product is negative makes the
    // blend take the shorter way round.
    if (target.x * b.x + target.y * b.y + target.z * b.z + target.w * b.w < 0.f) b = {-b.x, -b.y, -b.z, -b.w};
    Quat q{target.x + (b.x - target.x) * t, target.y + (b.y - target.y) * t, target.z + (b.z - target.z) * t,
           target.w + (b.w - target.w) * t};
    // A component-wise blend shortens the quaternion, so it is scaled back to unit length. A zero
    // length cannot be divided by and yields a default Quat.
    float len = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return len > 0.f ? Quat{q.x / len, q.y / len, q.z / len, q.w / len} : Quat{};
}

void RMaths::Spring(float& currentValue, float targetValue, float& velocity, float damping, float frequency, float speed,
                    float deltaTime) {
    SpringStep s = springStep(frequency, speed, deltaTime);
    velocity = springVelocity(currentValue, targetValue, velocity, s.omega, s.h, damping, s.k, s.blend);
    // Velocity is updated first and the position moves with the new value. This uses the full
    // deltaTime, not the capped step.
    currentValue += velocity * deltaTime;
}

void RMaths::Spring(Vec2& currentValue, Vec2 targetValue, Vec2& velocity, float damping, float frequency, float speed,
                    float deltaTime) {
    SpringStep s = springStep(frequency, speed, deltaTime);
    velocity.x = springVelocity(currentValue.x, targetValue.x, velocity.x, s.omega, s.h, damping, s.k, s.blend);
    velocity.y = springVelocity(currentValue.y, targetValue.y, velocity.y, s.omega, s.h, damping, s.k, s.blend);
    currentValue += velocity * deltaTime;
}

void RMaths::Spring(Vec3& currentValue, Vec3 targetValue, Vec3& velocity, float damping, float frequency, float speed,
                    float deltaTime) {
    SpringStep s = springStep(frequency, speed, deltaTime);
    velocity.x = springVelocity(currentValue.x, targetValue.x, velocity.x, s.omega, s.h, damping, s.k, s.blend);
    velocity.y = springVelocity(currentValue.y, targetValue.y, velocity.y, s.omega, s.h, damping, s.k, s.blend);
    velocity.z = springVelocity(currentValue.z, targetValue.z, velocity.z, s.omega, s.h, damping, s.k, s.blend);
    currentValue += velocity * deltaTime;
}

void RMaths::Spring(Vec4& currentValue, Vec4 targetValue, Vec4& velocity, float damping, float frequency, float speed,
                    float deltaTime) {
    SpringStep s = springStep(frequency, speed, deltaTime);
    velocity.x = springVelocity(currentValue.x, targetValue.x, velocity.x, s.omega, s.h, damping, s.k, s.blend);
    velocity.y = springVelocity(currentValue.y, targetValue.y, velocity.y, s.omega, s.h, damping, s.k, s.blend);
    velocity.z = springVelocity(currentValue.z, targetValue.z, velocity.z, s.omega, s.h, damping, s.k, s.blend);
    velocity.w = springVelocity(currentValue.w, targetValue.w, velocity.w, s.omega, s.h, damping, s.k, s.blend);
    currentValue += velocity * deltaTime;
}

RMaths::Vec3 RMaths::RoundVector3(Vec3 vector) {
    return {std::nearbyint(vector.x), std::nearbyint(vector.y), std::nearbyint(vector.z)};
}

float RMaths::RoundToDecimal(float value, int numberOfDecimals) {
    if (numberOfDecimals <= 0) return std::nearbyint(value);
    float steps = 10.f * float(numberOfDecimals);
    return std::nearbyint(value * steps) / steps;
}

float RMaths::RoundToNearestHalf(float a) { return a - std::fmod(a, 0.5f); }

// Halving, rounding and doubling: 3 becomes 1.5, then 2, then 4.
int RMaths::roundToNearestEvenNumber(float n) { return 2 * int(std::round(n / 2.f)); }

// An empty list gives 0. On equal distances the flag chooses the smaller or larger candidate, not
// a distance: value 2 with {1, 3} gives 1 when set and 3 when clear. For negative values a tie
// keeps the earlier entry.
float RMaths::RoundToClosest(float value, const std::vector<float>& possibleValues, bool pickSmallestDistance) {
    if (possibleValues.empty()) return 0.f;
    float best = possibleValues[0];
    float bestDistance = std::fabs(value - best);
    for (std::size_t i = 1; i < possibleValues.size(); ++i) {
        float candidate = possibleValues[i];
        float distance = std::fabs(value - candidate);
        if (distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        } else if (distance == bestDistance && value >= 0.f) {
            best = pickSmallestDistance ? std::min(best, candidate) : std::max(best, candidate);
        }
    }
    return best;
}

// The maximum is applied last, so it wins if both limits are on and min exceeds max.
float RMaths::Clamp(float value, float min, float max, bool clampMin, bool clampMax) {
    if (clampMin && value < min) value = min;
    if (clampMax && value > max) value = max;
    return value;
}

// At most one turn is added or removed before limiting, so 400 is treated as 40. The minimum must
// not exceed the maximum, as std::clamp requires.
float RMaths::ClampAngle(float angle, float minimumAngle, float maximumAngle) {
    if (angle < -360.f) angle += 360.f;
    if (angle > 360.f) angle -= 360.f;
    return std::clamp(angle, minimumAngle, maximumAngle);
}

// Linear and unclamped, so x outside A..B extrapolates; A and B must differ. Remap(5, 0, 10, 100,
// 200) gives 150.
float RMaths::Remap(float x, float A, float B, float C, float D) { return (x - A) / (B - A) * (D - C) + C; }

float RMaths::Remap01(float x, float A, float B) { return (x - A) / (B - A); }

float RMaths::Approach(float from, float to, float amount) {
    // The tolerance grows with the larger magnitude, and the tiny floor keeps it above zero when
    // both values are 0. Within it the result is `from`, not `to`, so don't wait for exact
    // equality.
    float tolerance = std::max(1e-6f * std::max(std::fabs(from), std::fabs(to)),
                               8.f * std::numeric_limits<float>::denorm_min());
    if (std::fabs(to - from) < tolerance) return from;
    return from < to ? std::min(from + amount, to) : std::max(from - amount, to);
}

int RMaths::Sum(const std::vector<int>& thingsToAdd) {
    int sum = 0;
    for (int v : thingsToAdd) sum += v;
    return sum;
}

// Angle 0 points along +Z and 90 along +X, in the XZ plane; the 2D variant starts at +X and turns
// toward +Y.
RMaths::Vec3 RMaths::DirectionFromAngle(float angle, float additionalAngle) {
    float t = (angle + additionalAngle) * degToRad;
    return {std::sin(t), 0.f, std::cos(t)};
}

RMaths::Vec3 RMaths::DirectionFromAngle2D(float angle, float additionalAngle) {
    float t = (angle + additionalAngle) * degToRad;
    return {std::cos(t), std::sin(t), 0.f};
}

RMaths::Vec2 RMaths::calculateOffsetByDegreeAndDistance(float degrees, float distance) {
    float t = degrees * degToRad;
    return {std::cos(t) * distance, std::sin(t) * distance};
}

RMaths::Vec2 RMaths::RotateVector2(Vec2 vector, float angle) {
    if (angle == 0.f) return vector;
    float t = angle * degToRad;
    float c = std::cos(t), s = std::sin(t);
    return {vector.x * c - vector.y * s, vector.x * s + vector.y * c};
}

RMaths::Vec3 RMaths::getDirectionFromBaseAndAngleOffet(Vec3 baseDirection, float angleOffset) {
    float t = angleOffset * degToRad;
    float c = std::cos(t), s = std::sin(t);
    return {baseDirection.x * c - baseDirection.y * s, baseDirection.x * s + baseDirection.y * c, baseDirection.z};
}

// Gives the turn about Z that brings +X onto the direction: (0, 1) yields 90 degrees. A zero
// vector yields 0.
RMaths::Quat RMaths::LookAt2D(Vec2 direction) { return Quat::fromZ(std::atan2(direction.y, direction.x) * radToDeg); }

// Works in the XY plane and returns z = 0 whatever the inputs' depth; the quaternion overload
// rotates all three components.
RMaths::Vec3 RMaths::RotatePointAroundPivot(Vec3 point, Vec3 pivot, float angle) {
    Vec2 rotated = RotateVector2({point.x - pivot.x, point.y - pivot.y}, angle);
    return {pivot.x + rotated.x, pivot.y + rotated.y, 0.f};
}

RMaths::Vec3 RMaths::RotatePointAroundPivot(Vec3 point, Vec3 pivot, Vec3 angles) {
    return RotatePointAroundPivot(point, pivot, Quat::euler(angles.x, angles.y, angles.z));
}

RMaths::Vec3 RMaths::RotatePointAroundPivot(Vec3 point, Vec3 pivot, Quat rotation) {
    return pivot + rotation.rotate(point - pivot);
}

float RMaths::AngleBetween(Vec3 vectorA, Vec3 vectorB) {
    float lengths = vectorA.length() * vectorB.length();
    float a = 0.f;
    // Rounding can push the cosine just past 1, where acos returns NaN, hence the clamp. Near-zero
    // vectors skip the division and leave 0.
    if (lengths >= 1e-15f) a = std::acos(std::clamp(Vec3::dot(vectorA, vectorB) / lengths, -1.f, 1.f)) * radToDeg;
    // acos covers only 0..180, so the Z part of the cross product picks the side: from (1, 0) to
    // (0, 1) is 270, the reverse 90.
    return vectorA.x * vectorB.y - vectorA.y * vectorB.x > 0.f ? 360.f - a : a;
}

// The sign tells which side of A, seen against `up`, B lies on; the size depends on the vectors'
// lengths and is not an angle.
float RMaths::AngleDirection(Vec3 vectorA, Vec3 vectorB, Vec3 up) { return Vec3::dot(Vec3::cross(vectorA, vectorB), up); }

RMaths::Vec3 RMaths::ProjectPointOnLine(Vec3 point, Vec3 lineStart, Vec3 lineEnd) {
    Vec3 d = lineEnd - lineStart;
    float length = d.length();
    if (length > 1e-6f) d = d / length;
    // Limiting t to the length keeps the result on the segment: for (0,0,0) to (10,0,0), point
    // (12,5,0) projects to (10,0,0). The length test above avoids dividing by zero when the ends
    // coincide.
    float t = std::clamp(Vec3::dot(point - lineStart, d), 0.f, length);
    return lineStart + d * t;
}

float RMaths::DistanceBetweenPointAndLine(Vec3 point, Vec3 lineStart, Vec3 lineEnd) {
    return (ProjectPointOnLine(point, lineStart, lineEnd) - point).length();
}

RMaths::Vec3 RMaths::Vector2ToVector3(Vec2 target, float newZValue) { return {target.x, target.y, newZValue}; }

RMaths::Vec2 RMaths::Vector3ToVector2(Vec3 target) { return {target.x, target.y}; }

int RMaths::RollADice(int numberOfSides) { return Engine::Random::range(1, numberOfSides + 1); }

bool RMaths::Chance(int percent) { return Engine::Random::range(0, 100) <= percent; }

int RMaths::getRandomSign() { return Engine::Random::value() < 0.5f ? 1 : -1; }

// Takes two draws, sign first; changing their number or order shifts later results from the shared
// generator.
float RMaths::signedRandomRange(float min, float max) {
    float u = Engine::Random::value();
    float v = Engine::Random::range(min, max);
    return u < 0.5f ? v : -v;
}

RMaths::Vec2 RMaths::RandomVector2(Vec2 minimum, Vec2 maximum) {
    float x = Engine::Random::range(minimum.x, maximum.x);
    float y = Engine::Random::range(minimum.y, maximum.y);
    return {x, y};
}

RMaths::Vec3 RMaths::RandomVector3(Vec3 minimum, Vec3 maximum) {
    float x = Engine::Random::range(minimum.x, maximum.x);
    float y = Engine::Random::range(minimum.y, maximum.y);
    float z = Engine::Random::range(minimum.z, maximum.z);
    return {x, y, z};
}

RMaths::Vec2 RMaths::RandomPointOnCircle(float circleRadius) {
    float angle = Engine::Random::range(0.f, 2.f * pi);
    float radius = std::sqrt(Engine::Random::value());
    Vec2 p{std::cos(angle) * radius, std::sin(angle) * radius};
    float length = p.length();
    if (length <= 1e-5f) return {};
    // Scaling to unit length puts the point on the rim, so the drawn radius matters only for the
    // near-centre case above, which returns a zero vector.
    return p / length * circleRadius;
}

RMaths::Vec3 RMaths::RandomPointOnSphere(float sphereRadius) {
    // Equal height bands of a sphere have equal area, so a uniform z with a uniform angle spreads
    // points evenly. The ring radius follows from z: 0.6 gives 0.8.
    float z = Engine::Random::range(-1.f, 1.f);
    float angle = Engine::Random::range(0.f, 2.f * pi);
    float r = std::sqrt(std::max(0.f, 1.f - z * z));
    return Vec3{r * std::cos(angle), r * std::sin(angle), z} * sphereRadius;
}

} // namespace Keldo
