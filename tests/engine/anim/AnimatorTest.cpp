/*
 * Drives an Animator on a popup through a TestWorld and checks scale, CanvasGroup alpha and
 * completion callbacks at chosen moments. A test calls play, advances the world by fixed steps,
 * then reads the transform and group that the animator writes to. The last test builds its own
 * world because its popup must start without a CanvasGroup.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/scene/Transform.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"

using namespace Keldo::Engine;
using Keldo::Engine::Testing::TestWorld;

namespace {

// Members initialise in the order written, so world must come first: popup is created from it, and
// both components are then added to popup.
struct AnimatorFixture : ::testing::Test {
    TestWorld world;
    GameObject* popup = world.create("Popup");
    CanvasGroup* group = popup->addComponent<CanvasGroup>();
    Animator* animator = popup->addComponent<Animator>();
    int completions = 0;

    float scale() const { return popup->transform()->localScale().x; }
    // The time scale is shared beyond one test and one test here leaves it at 0; without this
    // reset, later tests that use scaled time would stand still.
    void TearDown() override { Time::setTimeScale(1); }
};

TEST_F(AnimatorFixture, OpenAndCloseScaleAndFadeOverTime) {
    struct Sample {
        float at;
        float scale, alpha;
    };
    struct Case {
        const char* state;
        std::vector<Sample> samples;
    } cases[] = {
        {Animator::kOpen,
         {{0.f, 0.8f, 0.f},
          {0.15f, 0.8f + 0.2f * evaluateEase(Ease::OutBack, 0.5f), evaluateEase(Ease::OutQuad, 0.5f)},
          {0.3f, 1.f, 1.f}}},
        {Animator::kClose, {{0.f, 1.f, 1.f}, {0.15f, 1.f - 0.2f * evaluateEase(Ease::InQuad, 0.5f), 0.5f}, {0.3f, 0.8f, 0.f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        completions = 0;
        animator->play(c.state, [&] { ++completions; });
        float now = 0.f;
        for (const Sample& s : c.samples) {
            // The sample at 0 takes no step, so it checks the values that play sets by itself
            // before a frame has run.
            if (s.at > now) world.step(s.at - now);
            now = s.at;
            SCOPED_TRACE(s.at);
            EXPECT_NEAR(scale(), s.scale, 1e-4f);
            EXPECT_NEAR(popup->transform()->localScale().y, s.scale, 1e-4f);
            EXPECT_NEAR(group->alpha(), s.alpha, 1e-4f);
            EXPECT_EQ(completions, s.at >= 0.3f ? 1 : 0);
        }
        EXPECT_EQ(scale(), c.samples.back().scale) << "the last value is set exactly";
        EXPECT_FALSE(animator->isPlaying());
        world.steps(5);
        EXPECT_EQ(completions, 1) << "the completion runs once";
    }
    // The scale at half time is 0.8 + 0.2 * ease, so an ease above 1 puts the popup above its
    // final size.
    EXPECT_GT(evaluateEase(Ease::OutBack, 0.5f), 1.f) << "the open state overshoots on the way";
}

TEST_F(AnimatorFixture, UnknownStateDoesNothingAndLogsOnce) {
    animator->play(Animator::kOpen);
    // 0.5 s runs past the 0.3 s open state, so the scale of 1 expected below is its end value.
    world.step(0.5f);
    animator->play("wobble", [&] { ++completions; });
    animator->play("wobble", [&] { ++completions; });
    world.steps(10, 0.1f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(animator->currentState(), Animator::kOpen);
    EXPECT_FLOAT_EQ(scale(), 1.f);
    int lines = 0;
    for (const std::string& l : world.logLines()) lines += l.find("wobble") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(AnimatorFixture, PlayingAgainDropsTheEarlierCompletion) {
    bool openDone = false;
    animator->play(Animator::kOpen, [&] { openDone = true; });
    world.step(0.1f);
    animator->play(Animator::kClose, [&] { ++completions; });
    EXPECT_FLOAT_EQ(scale(), 1.f) << "the new state's first values at once";
    // 0.4 s covers the whole close state and also the 0.2 s that open had left, so a surviving
    // open callback would have run.
    world.steps(4, 0.1f);
    EXPECT_FALSE(openDone);
    EXPECT_EQ(completions, 1);
}

TEST_F(AnimatorFixture, SpeedAndClockChooseHowTimePasses) {
    // Scale runs from 0 to 2 in one second, so it reads as twice the normalized time.
    animator->addState({"grow", 1.f, {0, 0, 0}, {2, 2, 2}, 1.f, 1.f});
    animator->speed = 0.f;
    animator->play("grow");
    world.steps(5, 0.1f);
    EXPECT_FLOAT_EQ(scale(), 0.f) << "speed 0 holds the state";
    animator->speed = 2.f;
    world.step(0.25f);
    EXPECT_FLOAT_EQ(scale(), 1.f);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.5f);

    Time::setTimeScale(0);
    world.step(0.1f);
    EXPECT_FLOAT_EQ(scale(), 1.f) << "scaled time stopped";
    animator->timeMode = TimeMode::Unscaled;
    // Speed still applies to unscaled time: 0.1 s * 2 moves the state from 0.5 to 0.7, and 0.7 * 2
    // is 1.4.
    world.step(0.1f);
    EXPECT_FLOAT_EQ(scale(), 1.4f);
}

} // namespace

// The fade goes to whatever alpha target the object has at each frame of the state: one added
// while it plays, or the one that replaced a destroyed one.
TEST(AnimatorFade, ReachesTheAlphaTargetTheObjectHasAsItPlays) {
    TestWorld world;
    GameObject* popup = world.create("Popup");
    Animator* animator = popup->addComponent<Animator>();
    animator->addState({"fade", 1.f, {1, 1, 1}, {1, 1, 1}, 1.f, 0.f, Ease::Linear, Ease::Linear});
    animator->play("fade");
    // Alpha falls linearly from 1 to 0 in one second. This first quarter plays with no group on
    // the object at all.
    world.step(0.25f);
    auto* first = popup->addComponent<CanvasGroup>();
    world.step(0.25f);
    EXPECT_NEAR(first->alpha(), 0.5f, 1e-5f) << "a group added while it plays";
    destroy(first);
    auto* second = popup->addComponent<CanvasGroup>();
    world.step(0.25f);
    EXPECT_NEAR(second->alpha(), 0.25f, 1e-5f) << "the group that replaced a destroyed one";
    world.step(0.25f);
    EXPECT_NEAR(second->alpha(), 0.f, 1e-5f);
}
