/*
 * Runs a colour wheel tween on a hand-stepped world and records each reported colour with its time
 * since the start. The tests then look up the colour nearest to a given moment and check when
 * completion arrives. The tween moves only while the world is stepped, after the fixture has
 * created an InitScript and let it run for one frame.
 */
#include <gtest/gtest.h>

#include "ZorvFoundation/Utility/ColorWheelTween.h"
#include "ZorvFoundation/Utility/InitScript.h"
#include "ZorvFoundation/Utility/StartupLists.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"

#include <cmath>
#include <vector>

using namespace Keldo;
using namespace Keldo::Engine;

namespace {

class ZorvFoundationColorWheelTween : public ::testing::Test {
protected:
    void SetUp() override {
        // The startup lists are emptied before InitScript runs its frame, and TearDown puts them
        // back for later tests.
        StartupLists::replace({});
        world.create("boot")->addComponent<InitScript>();
        world.step();
    }
    void TearDown() override { StartupLists::restore(); }

    // A 0.01 frame moves a channel by 0.05 of a 0.2 second step, so 0.06 allows one frame of lag;
    // alpha must match exactly.
    bool near(Color a, Color b) const {
        return std::abs(a.r - b.r) < 0.06f && std::abs(a.g - b.g) < 0.06f && std::abs(a.b - b.b) < 0.06f && a.a == b.a;
    }
    // The reported colour closest in time to `seconds` after the start.
    Color at(double seconds) const {
        // Needs at least one report, which the caller asserts first; on a tie the earlier report
        // wins.
        size_t best = 0;
        for (size_t i = 0; i < times.size(); ++i)
            if (std::abs(times[i] - seconds) < std::abs(times[best] - seconds)) best = i;
        return colors[best];
    }

    Testing::TestWorld world;
    std::vector<Color> colors;
    std::vector<double> times;
    int completed = 0;
    double start = 0;
    double completedAt = -1;
};

} // namespace

TEST_F(ZorvFoundationColorWheelTween, OneRoundPassesTheHuesInSixLinearSteps) {
    start = Time::time();
    // The duration covers half a round: 0.6 gives a round of 1.2 seconds, or six steps of 0.2.
    ColorWheelTween::tweenColorWheel(
        1, 0.6f,
        [this](Color c) {
            colors.push_back(c);
            times.push_back(Time::time() - start);
        },
        [this] {
            ++completed;
            completedAt = Time::time() - start;
        });
    EXPECT_EQ(completed, 0);
    for (int i = 0; i < 150; ++i) world.step(0.01f);

    ASSERT_EQ(completed, 1);
    EXPECT_NEAR(completedAt, 1.2, 0.03);
    ASSERT_FALSE(colors.empty());
    const struct {
        double t;
        Color color;
    } stops[] = {{0.2, {1, 0, 1, 1}}, {0.4, {0, 0, 1, 1}}, {0.6, {0, 1, 1, 1}}, {0.8, {0, 1, 0, 1}},
                 {1.0, {1, 1, 0, 1}}, {1.2, {1, 0, 0, 1}}, {0.1, {1, 0, 0.5f, 1}}, {0.5, {0, 0.5f, 1, 1}}};
    for (const auto& s : stops)
        EXPECT_TRUE(near(at(s.t), s.color)) << "t " << s.t << ": " << at(s.t).r << " " << at(s.t).g << " " << at(s.t).b;
    // The last report must be exactly red, without tolerance, so no rounding error is left behind.
    EXPECT_EQ(colors.back(), (Color{1, 0, 0, 1}));
    for (const Color& c : colors) EXPECT_EQ(c.a, 1.f);
}

TEST_F(ZorvFoundationColorWheelTween, RoundsRunBackToBackAndWorkWithoutAColourCallBack) {
    start = Time::time();
    ColorWheelTween::tweenColorWheel(2, 0.3f, nullptr, [this] {
        ++completed;
        completedAt = Time::time() - start;
    });
    for (int i = 0; i < 150; ++i) world.step(0.01f);
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(completedAt, 1.2, 0.04);
}

// Without rounds, completion is reported before the call returns and no colour is sent. A negative
// count behaves the same and accepts a null completion callback.
TEST_F(ZorvFoundationColorWheelTween, NoRoundsCompleteInsideTheCall) {
    int reported = 0;
    ColorWheelTween::tweenColorWheel(0, 1.f, [&](Color) { ++reported; }, [this] { ++completed; });
    EXPECT_EQ(completed, 1);
    ColorWheelTween::tweenColorWheel(-3, 1.f, [&](Color) { ++reported; }, nullptr);
    world.steps(10);
    EXPECT_EQ(reported, 0);
    EXPECT_EQ(completed, 1);
}
