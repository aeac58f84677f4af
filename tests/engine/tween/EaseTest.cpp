/*
 * Checks evaluateEase against one table of expected results that both tests walk through. The
 * first test compares fixed points of every curve and then samples the range between them to see
 * whether the curve leaves 0 to 1. The second feeds in progress below 0 and above 1. A new row in
 * the table is therefore covered by both.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/tween/Ease.h"

using namespace Keldo::Engine;

namespace {
// atQuarter and atHalf are the eased values at progress 0.25 and 0.5. For OutQuad, 1 - (1 -
// 0.25)^2 gives 0.4375.
struct EaseCase {
    Ease ease;
    const char* name;
    float atQuarter;
    float atHalf;
    bool overshootsAbove1;
    bool dipsBelow0;
};

// Reference values from the closed forms of the curves.
const std::vector<EaseCase> kCases = {
    {Ease::Linear, "Linear", 0.25f, 0.5f, false, false},
    {Ease::InSine, "InSine", 0.0761205f, 0.2928932f, false, false},
    {Ease::OutSine, "OutSine", 0.3826834f, 0.7071068f, false, false},
    {Ease::InQuad, "InQuad", 0.0625f, 0.25f, false, false},
    {Ease::OutQuad, "OutQuad", 0.4375f, 0.75f, false, false},
    {Ease::InOutQuad, "InOutQuad", 0.125f, 0.5f, false, false},
    {Ease::OutQuart, "OutQuart", 0.6835938f, 0.9375f, false, false},
    {Ease::InOutQuart, "InOutQuart", 0.03125f, 0.5f, false, false},
    {Ease::InBack, "InBack", -0.0641366f, -0.0876975f, false, true},
    {Ease::OutBack, "OutBack", 0.8174097f, 1.0876975f, true, false},
    {Ease::OutBounce, "OutBounce", 0.4726563f, 0.765625f, false, false},
    {Ease::OutExpo, "OutExpo", 0.8232233f, 0.96875f, false, false},
    {Ease::OutCirc, "OutCirc", 0.6614378f, 0.8660254f, false, false},
    {Ease::OutElastic, "OutElastic", 0.9116117f, 1.015625f, true, false},
};
} // namespace

TEST(TweenEaseTest, EveryCurveMatchesItsReferenceValues) {
    for (const EaseCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // Both ends must be exact, while the points in between may be off by 1e-5.
        EXPECT_EQ(evaluateEase(c.ease, 0.f), 0.f);
        EXPECT_EQ(evaluateEase(c.ease, 1.f), 1.f);
        EXPECT_NEAR(evaluateEase(c.ease, 0.25f), c.atQuarter, 1e-5f);
        EXPECT_NEAR(evaluateEase(c.ease, 0.5f), c.atHalf, 1e-5f);

        // These start values keep both flags false until a sample really leaves the range.
        // OutBounce may touch 1 but must not pass it.
        float highest = 0, lowest = 1;
        for (int i = 1; i < 1000; ++i) {
            float v = evaluateEase(c.ease, float(i) / 1000.f);
            highest = std::max(highest, v);
            lowest = std::min(lowest, v);
        }
        EXPECT_EQ(highest > 1.f, c.overshootsAbove1) << "highest " << highest;
        EXPECT_EQ(lowest < 0.f, c.dipsBelow0) << "lowest " << lowest;
    }
}

TEST(TweenEaseTest, ProgressOutsideTheUnitRangeIsClamped) {
    for (const EaseCase& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(evaluateEase(c.ease, -0.5f), 0.f);
        EXPECT_EQ(evaluateEase(c.ease, 1.5f), 1.f);
    }
}
