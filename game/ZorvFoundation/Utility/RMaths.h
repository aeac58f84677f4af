#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace Keldo {

// Stateless maths helpers: frame-rate independent smoothing, damped springs, rounding, angles
// (degrees), projections and random points. Draws use the engine's shared generator.
class RMaths {
public:
    using Vec2 = Engine::Vec2;
    using Vec3 = Engine::Vec3;
    using Vec4 = Engine::Vec4;
    using Quat = Engine::Quat;
    using Color = Engine::Color;
    using Color32 = Engine::Color32;

    // Moves value toward target so that `rate` is the share of the distance covered per 1/60 s;
    // value itself when deltaTime is 0, a negative rate keeps value.
    static float Lerp(float value, float target, float rate, float deltaTime);
    static Vec2 Lerp(Vec2 value, Vec2 target, float rate, float deltaTime);
    static Vec3 Lerp(Vec3 value, Vec3 target, float rate, float deltaTime);
    static Vec4 Lerp(Vec4 value, Vec4 target, float rate, float deltaTime);
    static Color Lerp(Color value, Color target, float rate, float deltaTime);
    // Each channel truncated to a whole byte.
    static Color32 Lerp(Color32 value, Color32 target, float rate, float deltaTime);
    static Quat Lerp(Quat value, Quat target, float rate, float deltaTime);

    // One damped-spring step; currentValue and velocity are updated in place. The velocity blends
    // toward its new value by `speed` over the engine's current frame time (kept when that is 0).
    static void Spring(float& currentValue, float targetValue, float& velocity, float damping, float frequency,
                       float speed, float deltaTime);
    static void Spring(Vec2& currentValue, Vec2 targetValue, Vec2& velocity, float damping, float frequency,
                       float speed, float deltaTime);
    static void Spring(Vec3& currentValue, Vec3 targetValue, Vec3& velocity, float damping, float frequency,
                       float speed, float deltaTime);
    static void Spring(Vec4& currentValue, Vec4 targetValue, Vec4& velocity, float damping, float frequency,
                       float speed, float deltaTime);

    // Halves to the even neighbour.
    static Vec3 RoundVector3(Vec3 vector);
    // Rounds to steps of 1 / (10 x numberOfDecimals), halves to even.
    static float RoundToDecimal(float value, int numberOfDecimals);
    // The multiple of 0.5 toward zero.
    static float RoundToNearestHalf(float a);
    // Halves away from zero.
    static int roundToNearestEvenNumber(float n);
    static float RoundToClosest(float value, const std::vector<float>& possibleValues, bool pickSmallestDistance);
    static float Clamp(float value, float min, float max, bool clampMin, bool clampMax);
    static float ClampAngle(float angle, float minimumAngle, float maximumAngle);
    static float Remap(float x, float A, float B, float C, float D);
    static float Remap01(float x, float A, float B);
    static float Approach(float from, float to, float amount);
    static int Sum(const std::vector<int>& thingsToAdd);

    static Vec3 DirectionFromAngle(float angle, float additionalAngle);
    static Vec3 DirectionFromAngle2D(float angle, float additionalAngle);
    static Vec2 calculateOffsetByDegreeAndDistance(float degrees, float distance);
    static Vec2 RotateVector2(Vec2 vector, float angle);
    static Vec3 getDirectionFromBaseAndAngleOffet(Vec3 baseDirection, float angleOffset);
    static Quat LookAt2D(Vec2 direction);
    static Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, float angle);
    static Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Vec3 angles);
    static Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Quat rotation);
    // 0..360: measured the other way round when B lies counter-clockwise of A.
    static float AngleBetween(Vec3 vectorA, Vec3 vectorB);
    static float AngleDirection(Vec3 vectorA, Vec3 vectorB, Vec3 up);

    static Vec3 ProjectPointOnLine(Vec3 point, Vec3 lineStart, Vec3 lineEnd);
    static float DistanceBetweenPointAndLine(Vec3 point, Vec3 lineStart, Vec3 lineEnd);
    static Vec3 Vector2ToVector3(Vec2 target, float newZValue = 0.f);
    static Vec2 Vector3ToVector2(Vec3 target);

    static int RollADice(int numberOfSides);
    static bool Chance(int percent);
    static int getRandomSign();
    static float signedRandomRange(float min, float max);
    static Vec2 RandomVector2(Vec2 minimum, Vec2 maximum);
    static Vec3 RandomVector3(Vec3 minimum, Vec3 maximum);
    static Vec2 RandomPointOnCircle(float circleRadius);
    static Vec3 RandomPointOnSphere(float sphereRadius);
};

} // namespace Keldo
