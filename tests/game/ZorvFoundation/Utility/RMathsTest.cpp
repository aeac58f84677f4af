/*
 * Pins the numeric behaviour of the maths helpers: frame-rate independent smoothing, springs,
 * rounding, angles, projections and random picks. The expected values are mostly worked out by
 * hand, so they document rules such as how ties fall and where results are clamped. The spring
 * tests depend on the global frame clock and the random test on the global generator, so they set
 * that state before using it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ZorvFoundation/Utility/RMaths.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"

using namespace Keldo;
using Engine::Random;
using Engine::Time;
using Engine::Vec2;
using Engine::Vec3;

namespace {

void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(RMathsTest, LerpCoversTheRateOfTheDistanceEverySixtiethOfASecond) {
    // The share of the distance left is (1 - rate) to the power of 60 x deltaTime: after 1/30 s at
    // rate 0.5 it is 0.5 squared, so 10 becomes 2.5. A rate of -1 acts as 0 and leaves the value
    // alone.
    EXPECT_FLOAT_EQ(RMaths::Lerp(10.f, 0.f, 0.5f, 1.f / 60.f), 5.f);
    EXPECT_FLOAT_EQ(RMaths::Lerp(10.f, 0.f, 0.5f, 1.f / 30.f), 2.5f);
    EXPECT_FLOAT_EQ(RMaths::Lerp(10.f, 0.f, 0.5f, 0.f), 10.f);
    EXPECT_FLOAT_EQ(RMaths::Lerp(10.f, 0.f, 1.f, 1.f / 60.f), 0.f);
    EXPECT_FLOAT_EQ(RMaths::Lerp(10.f, 0.f, -1.f, 1.f / 60.f), 10.f);
    Vec3 v = RMaths::Lerp(Vec3{10, 20, 30}, Vec3{0, 0, 0}, 0.5f, 1.f / 60.f);
    expectNear(v, {5, 10, 15});
    Engine::Quat q = RMaths::Lerp(Engine::Quat::fromZ(90), Engine::Quat{}, 1.f, 1.f / 60.f);
    EXPECT_NEAR(q.w, 1.f, 1e-6f);
}

TEST(RMathsTest, SpringStepsAreCappedAndKeepVelocityWithoutAFrame) {
    // With no frame begun the spring leaves the velocity unchanged, yet the value still moves by
    // it: 1 + 2 x 0.5 = 2.
    Time::reset();
    float value = 1.f, velocity = 2.f;
    RMaths::Spring(value, 10.f, velocity, 0.5f, 1.f, 1.f, 0.5f);
    EXPECT_FLOAT_EQ(velocity, 2.f);
    EXPECT_FLOAT_EQ(value, 2.f);

    Time::beginFrame(1.f / 60.f);
    value = 0.f;
    velocity = 0.f;
    RMaths::Spring(value, 1.f, velocity, 0.f, 1.f, 1.f, 5.f);
    // h is capped at 1 / (10 x frequency) = 0.1 s; the value still advances by the full deltaTime.
    float omega = 2.f * 3.1415927f;
    EXPECT_FLOAT_EQ(velocity, omega * omega * 0.1f);
    EXPECT_FLOAT_EQ(value, velocity * 5.f);

    velocity = 3.f;
    // The value is its own target and the fourth argument is 0, so nothing changes the velocity.
    RMaths::Spring(value, value, velocity, 0.f, 1.f, 0.f, 0.1f);
    EXPECT_FLOAT_EQ(velocity, 3.f);
    // The frame clock is global, so it is reset here to keep this frame from reaching other tests.
    Time::reset();
}

TEST(RMathsTest, FourComponentAndByteColourLerpsMoveEachChannel) {
    Engine::Vec4 v = RMaths::Lerp(Engine::Vec4{10, 20, 30, 40}, Engine::Vec4{0, 0, 0, 80}, 0.5f, 1.f / 60.f);
    EXPECT_EQ(v, (Engine::Vec4{5, 10, 15, 60}));
    EXPECT_EQ(RMaths::Lerp(Engine::Vec4{1, 2, 3, 4}, Engine::Vec4{}, 0.5f, 0.f), (Engine::Vec4{1, 2, 3, 4}));

    // Each channel is truncated: 255 -> 0 keeps 127.5 (127); 0 -> 255 ends at 127.5 (127); 9 -> 0 keeps 4.5 (4).
    Engine::Color32 c = RMaths::Lerp(Engine::Color32{255, 0, 9, 200}, Engine::Color32{0, 255, 0, 200}, 0.5f, 1.f / 60.f);
    EXPECT_EQ(c, (Engine::Color32{127, 127, 4, 200}));
    EXPECT_EQ(RMaths::Lerp(Engine::Color32{1, 2, 3, 4}, Engine::Color32{}, 1.f, 1.f / 60.f), (Engine::Color32{}));
    // Zero elapsed time wins over a rate of 1, so nothing moves.
    EXPECT_EQ(RMaths::Lerp(Engine::Color32{1, 2, 3, 4}, Engine::Color32{}, 1.f, 0.f), (Engine::Color32{1, 2, 3, 4}));
}

TEST(RMathsTest, FourComponentSpringStepsEveryComponentLikeTheFloatOne) {
    Time::reset();
    // Without a frame the velocity would stay fixed and the comparison would cover only the
    // position step.
    Time::beginFrame(1.f / 60.f);
    Engine::Vec4 value{0, 1, 2, 3}, velocity{1, 0, -1, 2};
    const Engine::Vec4 target{4, 3, 2, 1};
    Engine::Vec4 expected;
    float* out[] = {&expected.x, &expected.y, &expected.z, &expected.w};
    const float cur[] = {0, 1, 2, 3}, vel[] = {1, 0, -1, 2}, tgt[] = {4, 3, 2, 1};
    Engine::Vec4 expectedVelocity;
    float* outVelocity[] = {&expectedVelocity.x, &expectedVelocity.y, &expectedVelocity.z, &expectedVelocity.w};
    // The float overload supplies the reference, one component at a time. The comparison below is
    // exact, so both overloads have to do the same arithmetic in the same order.
    for (int i = 0; i < 4; ++i) {
        float c = cur[i], vv = vel[i];
        RMaths::Spring(c, tgt[i], vv, 0.3f, 2.f, 0.5f, 0.02f);
        *out[i] = c;
        *outVelocity[i] = vv;
    }
    RMaths::Spring(value, target, velocity, 0.3f, 2.f, 0.5f, 0.02f);
    EXPECT_EQ(value, expected);
    EXPECT_EQ(velocity, expectedVelocity);
    EXPECT_NE(velocity, (Engine::Vec4{1, 0, -1, 2})) << "the velocity moved";
    Time::reset();
}

TEST(RMathsTest, Rounding) {
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    expectNear(RMaths::RoundVector3({2.5f, 3.5f, -2.5f}), {2, 4, -2});
    EXPECT_FLOAT_EQ(RMaths::RoundToDecimal(1.26f, 1), 1.3f);
    EXPECT_FLOAT_EQ(RMaths::RoundToDecimal(1.26f, 2), 1.25f);
    EXPECT_FLOAT_EQ(RMaths::RoundToDecimal(2.5f, 0), 2.f);
    // The result is cut toward zero to a multiple of one half: 1.4 doubled is 2.8, cut to 2, and
    // halved is 1.
    EXPECT_FLOAT_EQ(RMaths::RoundToNearestHalf(1.4f), 1.f);
    EXPECT_FLOAT_EQ(RMaths::RoundToNearestHalf(1.9f), 1.5f);
    EXPECT_FLOAT_EQ(RMaths::RoundToNearestHalf(-1.4f), -1.f);
    // The fraction is dropped first, so 2.9 becomes 2 and is already even; an odd whole number
    // then moves away from zero.
    EXPECT_EQ(RMaths::roundToNearestEvenNumber(3), 4);
    EXPECT_EQ(RMaths::roundToNearestEvenNumber(-3), -4);
    EXPECT_EQ(RMaths::roundToNearestEvenNumber(2.9f), 2);
    EXPECT_EQ(RMaths::roundToNearestEvenNumber(5), 6);
    // On a tie, true picks the entry that comes first in the list and false the later one,
    // whatever their sizes; the swapped -4 and -6 show this.
    EXPECT_FLOAT_EQ(RMaths::RoundToClosest(5, {4, 6}, true), 4);
    EXPECT_FLOAT_EQ(RMaths::RoundToClosest(5, {4, 6}, false), 6);
    EXPECT_FLOAT_EQ(RMaths::RoundToClosest(-5, {-4, -6}, true), -4);
    EXPECT_FLOAT_EQ(RMaths::RoundToClosest(-5, {-6, -4}, true), -6);
    EXPECT_FLOAT_EQ(RMaths::RoundToClosest(2, {}, true), 0);
    // Whole turns are removed before clamping: -400 becomes -40, which lies in range, and 400
    // becomes 40, which is cut to 30.
    EXPECT_FLOAT_EQ(RMaths::ClampAngle(-400, -90, 90), -40);
    EXPECT_FLOAT_EQ(RMaths::ClampAngle(400, 0, 30), 30);
    EXPECT_FLOAT_EQ(RMaths::Clamp(-5, 0, 10, false, true), -5);
    EXPECT_FLOAT_EQ(RMaths::Remap(5, 0, 10, 100, 200), 150);
    EXPECT_FLOAT_EQ(RMaths::Approach(1, 5, 10), 5);
    EXPECT_FLOAT_EQ(RMaths::Approach(5, 1, 1), 4);
    // At this magnitude a gap of 0.5 counts as already arrived, so the start value comes back
    // although the step of 10 could cover it.
    EXPECT_FLOAT_EQ(RMaths::Approach(1000000, 1000000.5f, 10), 1000000);
}

TEST(RMathsTest, AnglesRotationsAndProjections) {
    // The angle runs clockwise from the first vector to the second in 0 to 360 degrees, so
    // swapping the arguments turns 270 into 90.
    EXPECT_FLOAT_EQ(RMaths::AngleBetween(Vec2{1, 0}, Vec2{0, 1}), 270);
    EXPECT_FLOAT_EQ(RMaths::AngleBetween(Vec2{0, 1}, Vec2{1, 0}), 90);
    EXPECT_FLOAT_EQ(RMaths::AngleBetween(Vec2{0, 0}, Vec2{1, 0}), 0);
    // The result is not normalised: the cross product is (0, 0, 6), and its dot product with the
    // up vector is 6.
    EXPECT_FLOAT_EQ(RMaths::AngleDirection({2, 0, 0}, {0, 3, 0}, {0, 0, 1}), 6);
    // The overload with a single angle works in the plane and returns z as 0, while the one with
    // Euler angles keeps z at 5.
    expectNear(RMaths::RotatePointAroundPivot(Vec3{2, 0, 5}, Vec3{1, 0, 5}, 90.f), {1, 1, 0});
    expectNear(RMaths::RotatePointAroundPivot(Vec3{2, 0, 5}, Vec3{1, 0, 5}, Vec3{0, 0, 90}), {1, 1, 5});
    expectNear(RMaths::getDirectionFromBaseAndAngleOffet({1, 0, 7}, 90), {0, 1, 7});
    EXPECT_NEAR(RMaths::LookAt2D({0, 1}).zAngle(), 90.f, 1e-3f);
    // The two angles are added, and a sum of 90 points along +x here, whereas LookAt2D gives 90
    // for +y.
    expectNear(RMaths::DirectionFromAngle(80, 10), {1, 0, 0});

    // The projection stops at the ends of the segment, so x = 5 is held at 2. A segment of zero
    // length returns its own point.
    expectNear(RMaths::ProjectPointOnLine({5, 1, 0}, {0, 0, 0}, {2, 0, 0}), {2, 0, 0});
    expectNear(RMaths::ProjectPointOnLine({1, 3, 0}, {0, 0, 0}, {2, 0, 0}), {1, 0, 0});
    expectNear(RMaths::ProjectPointOnLine({5, 1, 0}, {1, 1, 1}, {1, 1, 1}), {1, 1, 1});
    EXPECT_FLOAT_EQ(RMaths::DistanceBetweenPointAndLine({1, 3, 0}, {0, 0, 0}, {2, 0, 0}), 3);
}

TEST(RMathsTest, RandomHelpers) {
    Random::seed(0);
    int hits = 0;
    for (int i = 0; i < 2000; ++i) {
        int roll = RMaths::RollADice(6);
        ASSERT_GE(roll, 1);
        ASSERT_LE(roll, 6);
        // Chance(0) still succeeds about once in a hundred, so 2000 tries give around 20 hits, and
        // Chance(99) always succeeds.
        hits += RMaths::Chance(0) ? 1 : 0;
        EXPECT_TRUE(RMaths::Chance(99));
    }
    EXPECT_NEAR(hits, 20, 15);
    EXPECT_GT(hits, 0);

    Random::seed(2);
    uint64_t before = Random::drawCount();
    RMaths::signedRandomRange(1, 2);
    // The number of draws is part of the contract: another draw would shift the later results of a
    // seeded sequence.
    EXPECT_EQ(Random::drawCount(), before + 2);
    for (int i = 0; i < 50; ++i) {
        EXPECT_NEAR(RMaths::RandomPointOnCircle(3).length(), 3.f, 1e-4f);
        EXPECT_NEAR(RMaths::RandomPointOnSphere(2).length(), 2.f, 1e-4f);
        float s = RMaths::signedRandomRange(1, 2);
        EXPECT_GE(std::fabs(s), 1.f);
        EXPECT_LE(std::fabs(s), 2.f);
    }
}

} // namespace
