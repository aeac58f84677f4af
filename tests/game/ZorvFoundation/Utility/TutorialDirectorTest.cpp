/*
 * Drives a TutorialDirector through its steps in 10 ms frames: delay, fade-in, tap, fade-out and
 * ending. The fixture builds a detached template, instantiates it on a canvas above a full-size
 * button, and records hooks, events, callbacks and the clicks that reach that button. A test calls
 * open first, as the step helpers read the tutorial it creates. Time is then run to just before
 * and just after a limit, to pin down when something happens.
 */
#include <gtest/gtest.h>

#include "ZorvFoundation/Ui/TouchDownOneTime.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/LobbyEvents.h"
#include "ZorvFoundation/Utility/TutorialDirector.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSpec.h"

#include <memory>
#include <string>
#include <vector>

using namespace Keldo;
using namespace Keldo::Engine;

namespace {

constexpr Vec2 kCenter{540, 960};

// Records the hooks in the order they come.
class RecordingTutorial : public TutorialDirector {
public:
    // open runs an instantiated copy, so the copy has to be of this class for the recording
    // overrides to be called.
    KELDO_CLONEABLE(RecordingTutorial)
    RecordingTutorial() = default;

    std::vector<std::string> hooks;

    void onStepPreparing(int i) override { hooks.push_back("preparing " + std::to_string(i)); }
    void onStepShown(int i) override { hooks.push_back("shown " + std::to_string(i)); }
    void onStepHidden(int i) override { hooks.push_back("hidden " + std::to_string(i)); }
    void onTutorialEnded() override {
        // Recorded before the base call, since ending the tutorial destroys its object. The base
        // call is needed: endedCallbacks is counted through it.
        hooks.push_back("ended");
        TutorialDirector::onTutorialEnded();
    }

protected:
    RecordingTutorial(const RecordingTutorial&) = default;
};

// The defaults describe a plain step, written {} in the tests: no delay, advanced by a tap, faded
// out, no skip button.
struct StepSetup {
    float delay = 0.f;
    bool pauseSerie = false;
    bool instantFadeOut = false;
    bool skipButton = false;
};

class TutorialListener : public IEventListener<IngameTutorialEvent> {
public:
    void OnEvent(IngameTutorialEvent e) override { actions.push_back(e.action); }
    std::vector<TutorialEventAction> actions;
};

class ZorvFoundationTutorialDirector : public ::testing::Test {
protected:
    void SetUp() override {
        auto canvasObject = GameObject::makeWith<RectTransform>("Canvas");
        canvasObject->addComponent<Canvas>();
        canvas = GameObject::attach(std::move(canvasObject));
        // The interface below the tutorial; a catcher that lets taps through lets them reach it.
        GameObject* below = GameObject::attach(buildUi(UiNode{.id = "below", .kind = UiKind::Button, .rect = UiRect::fill()}),
                                               canvas->transform());
        UiBindings(*below).onClick("below", [this] { ++belowClicks; });
        // Added before a test opens the tutorial, so the Open event is caught. The bus is given
        // the address of a member, so TearDown has to remove it before the fixture goes.
        EventBus::AddListener<IngameTutorialEvent>(&listener);
        world.step();
    }
    void TearDown() override { EventBus::RemoveListener<IngameTutorialEvent>(&listener); }

    // Builds a detached tutorial and starts a copy of it, as the global canvas does.
    RecordingTutorial* open(const std::vector<StepSetup>& setups) {
        UiNode root{.id = "Tutorial", .rect = UiRect::fill()};
        // Put in before the steps, so that a step's skip button lies above it and gets the tap
        // first.
        root.children.push_back(UiNode{.id = "catcher", .kind = UiKind::Image, .rect = UiRect::fill(), .color = Color::clear()});
        for (size_t i = 0; i < setups.size(); ++i) {
            // Steps begin switched off and the director activates them, which is what shown()
            // reads.
            UiNode step{.id = "step" + std::to_string(i), .rect = UiRect::fill(), .group = UiGroup{}, .active = false};
            if (setups[i].skipButton)
                step.children.push_back(
                    UiNode{.id = "skip" + std::to_string(i), .kind = UiKind::Button, .rect = UiRect::center({200, 100}, {0, -700})});
            root.children.push_back(step);
        }
        original = buildUi(root);
        UiBindings ui(*original);
        auto* director = original->addComponent<RecordingTutorial>();
        auto* catcher = ui.object("catcher").addComponent<TouchDownOneTime>();
        catcher->image = ui.find<Image>("catcher");
        director->touchReceiver = catcher;
        for (size_t i = 0; i < setups.size(); ++i) {
            auto* item = ui.object("step" + std::to_string(i)).addComponent<TutorialItem>();
            // Called before the settings below are written, so it cannot overwrite them.
            item->reset();
            item->delay = setups[i].delay;
            item->pauseSerie = setups[i].pauseSerie;
            item->instantFadeOut = setups[i].instantFadeOut;
            director->tutorialItems.push_back(item);
        }
        // Taken before instantiating, because the copy starts its tutorial in that call:
        // "preparing 0" is already recorded when open returns.
        startedAt = Time::time();
        GameObject* copy = GameObject::instantiate(*original, canvas->transform());
        tutorial = copy->getComponent<RecordingTutorial>();
        // These go on the running copy, not the template, and so see nothing that was raised
        // during instantiation.
        tutorial->onTutEndedOrSkipped = [this] { ++endedCallbacks; };
        tutorial->onCompleteAStep = [this](int i) { completed.push_back(i); };
        return tutorial;
    }

    // Usable only while the tutorial lives. Its object is destroyed at the end, so tests then look
    // at the fixture's own counters or a Ref.
    TutorialItem* step(int i) const { return tutorial->tutorialItems[size_t(i)].get(); }
    bool shown(int i) const { return step(i)->gameObject()->activeSelf(); }
    float alpha(int i) const { return step(i)->canvasGroup->alpha(); }
    // Scaled time, so runUntil follows the time scale too.
    double elapsed() const { return Time::time() - startedAt; }
    // Steps 10 ms frames until `seconds` have passed since the tutorial opened.
    void runUntil(double seconds) {
        while (elapsed() < seconds - 1e-6) world.step(0.01f);
    }
    void tap(Vec2 at = kCenter) { world.tap(at); }

    Testing::TestWorld world;
    GameObject* canvas = nullptr;
    std::unique_ptr<GameObject> original;
    RecordingTutorial* tutorial = nullptr;
    TutorialListener listener;
    double startedAt = 0;
    int belowClicks = 0;
    int endedCallbacks = 0;
    std::vector<int> completed;
};

} // namespace

TEST_F(ZorvFoundationTutorialDirector, TheFirstStepFadesInAfterItsDelay) {
    open({{.delay = 0.2f}, {}});
    EXPECT_EQ(listener.actions, std::vector<TutorialEventAction>{TutorialEventAction::Open});
    // The argument true includes inactive objects; the template's steps are all switched off and
    // would not be found without it.
    EXPECT_NE(step(0), original->getComponentInChildren<TutorialItem>(true)) << "the copy runs its own steps";
    EXPECT_TRUE(tutorial->isTransitioning);
    EXPECT_EQ(tutorial->hooks, std::vector<std::string>{"preparing 0"});

    runUntil(0.15);
    EXPECT_FALSE(shown(0));
    runUntil(0.25);
    EXPECT_TRUE(shown(0));
    // Only about 0.05 s into the fade, so the step is active but still less than half opaque.
    EXPECT_LT(alpha(0), 0.5f);
    EXPECT_EQ(tutorial->hooks.back(), "shown 0");
    runUntil(0.6);
    EXPECT_FLOAT_EQ(alpha(0), 1.f);
    EXPECT_FALSE(tutorial->isTransitioning);
    EXPECT_TRUE(tutorial->touchReceiver->image->raycastTarget());
    EXPECT_FALSE(shown(1));
}

TEST_F(ZorvFoundationTutorialDirector, TapsBeforeSevenTenthsOrDuringATransitionDoNothing) {
    open({{}, {.delay = 0.4f}, {}});
    runUntil(0.5);
    // The step is visible, but 0.5 s is under the 0.7 s guard, so the tap is dropped; the one at
    // 0.8 s counts.
    tap();
    EXPECT_EQ(tutorial->currentIndex, 0);
    EXPECT_TRUE(shown(0));
    EXPECT_TRUE(completed.empty());

    runUntil(0.8);
    tap();
    EXPECT_EQ(completed, std::vector<int>{0});
    EXPECT_EQ(tutorial->currentIndex, 1);
    // The outgoing step stops blocking raycasts at the tap, before it has faded out.
    EXPECT_FALSE(step(0)->canvasGroup->blocksRaycasts());
    const double tappedAt = elapsed();

    runUntil(tappedAt + 0.1);
    tap(); // during the next step's delay
    // The delay of 0.4 s plus 0.3 s puts the next step at 0.7 s after the tap: hidden at 0.65 s,
    // shown at 0.75 s.
    runUntil(tappedAt + 0.65);
    EXPECT_FALSE(shown(0)) << "switched off once faded out";
    EXPECT_FALSE(shown(1)) << "shown after its delay plus 0.3 s";
    runUntil(tappedAt + 0.75);
    EXPECT_TRUE(shown(1));
    tap(); // during its fade-in
    EXPECT_EQ(completed, std::vector<int>{0});
    EXPECT_EQ(tutorial->currentIndex, 1);

    runUntil(tappedAt + 1.2);
    tap();
    EXPECT_EQ(completed, (std::vector<int>{0, 1}));
    EXPECT_EQ(tutorial->currentIndex, 2);
}

TEST_F(ZorvFoundationTutorialDirector, APausedStepLetsTapsThroughUntilCodeAdvancesIt) {
    open({{.pauseSerie = true}, {}});
    runUntil(1.0);
    // A paused step turns off the catcher's raycast target, so the tap falls through to the button
    // below and the index stays.
    EXPECT_FALSE(tutorial->touchReceiver->image->raycastTarget());
    tap();
    EXPECT_EQ(belowClicks, 1);
    EXPECT_EQ(tutorial->currentIndex, 0);

    // Advancing from code reports the step as completed just as a tap does, and makes the catcher
    // take taps again at once.
    tutorial->checkToShowNextTut();
    EXPECT_EQ(completed, std::vector<int>{0});
    EXPECT_EQ(tutorial->currentIndex, 1);
    EXPECT_TRUE(tutorial->touchReceiver->image->raycastTarget());
    const double advancedAt = elapsed();
    runUntil(advancedAt + 0.7);
    tap();
    EXPECT_EQ(belowClicks, 1) << "the next step catches taps again";
}

TEST_F(ZorvFoundationTutorialDirector, AnInstantStepVanishesAndTheNextShowsAtOnce) {
    // The second step's 5 s delay must have no effect: after an instant step it is fully opaque
    // within two 10 ms frames, with no transition left.
    open({{.instantFadeOut = true}, {.delay = 5.f}});
    runUntil(1.0);
    tap();
    world.steps(2, 0.01f);
    EXPECT_FALSE(shown(0));
    EXPECT_FLOAT_EQ(alpha(0), 0.f);
    EXPECT_TRUE(shown(1));
    EXPECT_FLOAT_EQ(alpha(1), 1.f);
    EXPECT_FALSE(tutorial->isTransitioning);
}

TEST_F(ZorvFoundationTutorialDirector, ATapOnTheLastStepEndsHalfASecondLaterOnceEvenWithASkip) {
    open({{}, {.skipButton = true}});
    runUntil(1.0);
    tap();
    runUntil(2.0);
    tap();
    EXPECT_EQ(completed, (std::vector<int>{0, 1}));
    const double lastTapAt = elapsed();
    // Tells whether the object still exists after the ending, when the raw tutorial pointer can no
    // longer be used.
    Ref<GameObject> root(tutorial->gameObject());

    runUntil(lastTapAt + 0.2);
    // The skip comes 0.2 s into the 0.5 s wait. It must neither restart the wait, which would move
    // the end to 0.7 s, nor add a second ending.
    step(1)->buttonSkip->click(); // during the ending wait
    runUntil(lastTapAt + 0.45);
    EXPECT_EQ(endedCallbacks, 0);
    EXPECT_TRUE(root);
    runUntil(lastTapAt + 0.55);
    EXPECT_EQ(endedCallbacks, 1) << "through the override, which calls the base";
    EXPECT_FALSE(root);
    // Long enough for a second ending begun by the skip to have shown up.
    runUntil(lastTapAt + 1.5);
    EXPECT_EQ(endedCallbacks, 1);
    EXPECT_EQ(canvas->transform()->gameObject()->getComponentsInChildren<TutorialDirector>(true).size(), 0u);
}

TEST_F(ZorvFoundationTutorialDirector, SkipEndsFromAnyStepWithoutCompletingIt) {
    open({{}, {}, {.skipButton = true}, {}, {}});
    // One second per step covers the fades and the tap guard, so each of the two taps is accepted.
    runUntil(1.0);
    tap();
    runUntil(2.0);
    tap();
    runUntil(3.0);
    ASSERT_EQ(tutorial->currentIndex, 2);
    ASSERT_TRUE(shown(2));
    // Emptied so that the expectations below see only what the skip causes.
    completed.clear();
    tutorial->hooks.clear();

    // The button sits 700 below the centre: 960 - 700 = 260. The tap hides step 2 without
    // completing it, and the end follows after the same 0.5 s wait.
    world.tap({540, 260}); // the skip button of step 2
    EXPECT_EQ(tutorial->hooks, std::vector<std::string>{"hidden 2"});
    EXPECT_TRUE(completed.empty());
    const double skippedAt = elapsed();
    runUntil(skippedAt + 0.45);
    EXPECT_FALSE(shown(2));
    EXPECT_EQ(endedCallbacks, 0);
    runUntil(skippedAt + 0.55);
    EXPECT_EQ(endedCallbacks, 1);
}

// Step delays count real time; the tap guard counts the engine's scaled time.
TEST_F(ZorvFoundationTutorialDirector, StepDelaysIgnoreTheEngineTimeScaleWhileTheTapGuardFollowsIt) {
    Time::setTimeScale(0.5f);
    // Read before open, since the first step's delay starts there.
    const double realStart = Time::unscaledTime();
    open({{.delay = 0.4f}, {}});
    // runUntil measures scaled time, so this test needs its own loop on unscaled time.
    auto runReal = [&](double seconds) {
        while (Time::unscaledTime() - realStart < seconds - 1e-6) world.step(0.01f);
    };
    runReal(0.35);
    EXPECT_FALSE(shown(0));
    // 0.45 s real is only 0.225 s scaled, so a delay counted in scaled time would still hide the
    // step.
    runReal(0.45);
    EXPECT_TRUE(shown(0)) << "0.4 s of real time, only 0.2 s of scaled time";

    runReal(1.2); // 0.6 s of scaled time
    tap();
    EXPECT_TRUE(completed.empty());
    // Now 0.75 s of scaled time, just past the 0.7 s guard.
    runReal(1.5);
    tap();
    EXPECT_EQ(completed, std::vector<int>{0});
    Time::setTimeScale(1.f);
}

TEST_F(ZorvFoundationTutorialDirector, ATemplateWithoutStepsStartsNothing) {
    auto bare = GameObject::makeWith<RectTransform>("Bare");
    auto* director = bare->addComponent<TutorialDirector>();
    // Announced before attaching, because the director checks its template and logs the error
    // during attach.
    world.expectError("TutorialDirector 'Bare': the template lacks its touch catcher or its first step");
    GameObject::attach(std::move(bare), canvas->transform());
    EXPECT_FALSE(director->isTransitioning);
    EXPECT_TRUE(listener.actions.empty());
    // Frames after the failed start must pass without a further error.
    world.steps(5);
}
