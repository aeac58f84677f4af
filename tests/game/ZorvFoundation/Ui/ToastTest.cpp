/*
 * Drives the toast banner and the touch catcher frame by frame in a test world and checks what a
 * player would see or press. The toast tests share a fixture that builds the canvas and runs one
 * frame; after that, time moves only through world.step, so each expected alpha follows from a
 * count of steps. The last test builds its own canvas with two overlapping catchers and sends taps
 * through it.
 */
#include <gtest/gtest.h>

#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/Toast.h"
#include "ZorvFoundation/Ui/ToastMessenger.h"
#include "ZorvFoundation/Ui/TouchDownOneTime.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/TestSupport.h"

using namespace Keldo;
using Engine::Testing::TestWorld;

namespace {
// A power of two, so the fade's sums are exact: 8 frames of fade-in, 24 of a 1.5 s hold.
constexpr float kDt = 0.0625f;

class ZorvFoundationToast : public ::testing::Test {
protected:
    void SetUp() override {
        // A raw pointer to a component on an object made in the world, so it is good only while
        // the fixture's world lives.
        canvas = world.create("CanvasGlobal")->addComponent<CanvasGlobal>();
        world.step(kDt);
    }
    // The time scale is global, so it is put back here even when a test ends early; left at 0, it
    // would freeze the fades of later tests.
    void TearDown() override { Engine::Time::setTimeScale(1.f); }
    Toast* toast() const { return canvas->toast.get(); }

    TestWorld world;
    CanvasGlobal* canvas = nullptr;
};
} // namespace

TEST_F(ZorvFoundationToast, FadesInFrameByFrameHoldsFadesOutAndHides) {
    canvas->showToast("hello", 1.5f);
    ASSERT_NE(toast(), nullptr);
    EXPECT_FLOAT_EQ(toast()->alpha(), 0.125f) << "the first step runs inside show: alpha = 2t";
    // Show itself took one step, so after frame n the fade has run n + 1 steps: frame 1 gives 0.25
    // and frame 7 gives 0.125 * 8 = 1.
    for (int frame = 1; frame <= 7; ++frame) {
        world.step(kDt);
        EXPECT_FLOAT_EQ(toast()->alpha(), std::min(1.f, 0.125f * float(frame + 1))) << "frame " << frame;
    }
    world.steps(24, kDt); // the hold started on frame 8 and lasts 24 frames
    EXPECT_FLOAT_EQ(toast()->alpha(), 1.f);
    world.step(kDt);
    EXPECT_NEAR(toast()->alpha(), (0.3f - kDt) / 0.3f, 1e-5f) << "the fade-out's first step";
    // Five fade-out steps cover 0.3125 s, just past the 0.3 s fade, so alpha ends at exactly 0.
    // That is step 36 after show, and hiding takes step 37.
    world.steps(4, kDt);
    EXPECT_FLOAT_EQ(toast()->alpha(), 0.f);
    EXPECT_TRUE(toast()->gameObject()->activeSelf()) << "hidden on the frame after reaching 0";
    world.step(kDt);
    EXPECT_FALSE(toast()->gameObject()->activeSelf());
}

TEST_F(ZorvFoundationToast, ASecondToastReplacesTheFirstWithAFullFadeIn) {
    canvas->showToast("first", 1.5f);
    // Seven steps finish the fade-in, so twelve put the first toast well inside its hold.
    world.steps(12, kDt);
    ASSERT_FLOAT_EQ(toast()->alpha(), 1.f);
    canvas->showToast("second", 1.5f);
    EXPECT_EQ(toast()->text(), "second");
    EXPECT_FLOAT_EQ(toast()->alpha(), 0.125f) << "starts over from 0";
    // The second toast's hold ends here, 7 + 24 steps after its show. On the first toast's clock
    // this would be step 43, past its hiding at step 37, so a full alpha proves the restart.
    world.steps(31, kDt);
    EXPECT_FLOAT_EQ(toast()->alpha(), 1.f) << "the first toast's timing is gone";
    world.steps(6, kDt);
    EXPECT_FALSE(toast()->gameObject()->activeSelf());
}

TEST_F(ZorvFoundationToast, ATimeScaleOfZeroHoldsTheBannerWhereItIs) {
    canvas->showToast("paused", 1.5f);
    world.steps(2, kDt);
    // Three fade steps have run, one in show and two here, so the banner is held at 0.375, in the
    // middle of its fade-in.
    const float held = toast()->alpha();
    Engine::Time::setTimeScale(0.f);
    world.steps(100, kDt);
    EXPECT_FLOAT_EQ(toast()->alpha(), held);
    Engine::Time::setTimeScale(1.f);
    // 35 of the 37 steps from show to hidden are still to come, so 40 are enough only if the fade
    // picks up where it stopped.
    world.steps(40, kDt);
    EXPECT_FALSE(toast()->gameObject()->activeSelf());
}

TEST_F(ZorvFoundationToast, MessengerShowsForTheUsualLifeTime) {
    Engine::GameObject* holder = world.create("Messenger");
    // No life time is passed, so the 1.5 s checked below is the messenger's own choice.
    holder->addComponent<ToastMessenger>()->showToast("from a template");
    ASSERT_TRUE(canvas->lastToast());
    EXPECT_EQ(canvas->lastToast()->message, "from a template");
    EXPECT_FLOAT_EQ(canvas->lastToast()->lifeTime, 1.5f);
    EXPECT_EQ(toast()->text(), "from a template");
    // Drawn on a canvas, as a banner in the lower part of the screen.
    EXPECT_NE(toast()->getComponentInParent<Engine::Canvas>(), nullptr);
    auto* rect = dynamic_cast<Engine::RectTransform*>(toast()->transform());
    ASSERT_NE(rect, nullptr);
    const Engine::Rect on = rect->worldRect();
    EXPECT_GT(on.width, 0.f);
    EXPECT_GE(on.x, 0.f);
    EXPECT_LE(on.x + on.width, 1080.f);
    // y + height is the banner's top edge, as y grows upward: the whole banner has to lie under
    // 960.
    EXPECT_LT(on.y + on.height, 960.f);
}

// Pointer catching on a real canvas: every press counts, and a catcher switched off lets the
// press reach the image below it.
TEST(ZorvFoundationTouchDownOneTime, CatchesEveryPressUntilSwitchedOff) {
    TestWorld world;
    Engine::GameObject* root = Engine::UiTest::makeCanvas();
    Engine::GameObject* below = Engine::GameObject::attach(Engine::GameObject::makeWith<Engine::RectTransform>("Below"), root->transform());
    Engine::UiTest::rectOf(below)->stretch();
    below->addComponent<Engine::Image>();
    auto* belowCatcher = below->addComponent<TouchDownOneTime>();
    int belowPresses = 0;
    belowCatcher->onTouchDown = [&] { ++belowPresses; };

    // Attached after "Below" and stretched over the same area, so it lies on top and each tap at
    // the centre hits both rectangles.
    Engine::GameObject* top = Engine::GameObject::attach(Engine::GameObject::makeWith<Engine::RectTransform>("Top"), root->transform());
    Engine::UiTest::rectOf(top)->stretch();
    auto* catcher = top->addComponent<TouchDownOneTime>();
    catcher->image = top->addComponent<Engine::Image>();
    int presses = 0;

    world.tap({540, 960});
    world.step();
    EXPECT_EQ(belowPresses, 0) << "a catcher without a call-back still takes the press";

    catcher->onTouchDown = [&] { ++presses; };
    for (int i = 0; i < 3; ++i) {
        world.tap({540, 960});
        world.step();
    }
    // The below count is not read here, but the final check expects exactly 1, so it would also
    // catch a press that leaked through in this loop.
    EXPECT_EQ(presses, 3);

    catcher->setInteractable(false);
    world.tap({540, 960});
    world.step();
    EXPECT_EQ(presses, 3);
    EXPECT_EQ(belowPresses, 1);
}
