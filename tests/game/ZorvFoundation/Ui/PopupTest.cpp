/*
 * Checks a popup's life from showPopup to its destruction or return to the cache: the frame of
 * each step, the order of close callbacks, the dim layer behind it, the raycast blocker and the
 * back key. Probe popups are registered under several paths that differ in one or two flags, and
 * CanvasGlobal builds them from there. Callbacks write to a global journal, stamped with the
 * current step number, so one comparison proves both order and timing. The helpers step and mark
 * keep that number right; stepping the world directly would leave the stamps behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/CanvasLocal.h"
#include "ZorvFoundation/Ui/Popup.h"
#include "ZorvFoundation/Utility/BackPressHandler.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPieces.h"

using namespace Keldo;
using namespace Keldo::Engine;

namespace {

// Steps of the test in progress, with the step number they came in.
std::vector<std::string> gJournal;
// Frames stepped since the last mark; 0 means that a note was written during the call under test,
// before a frame passed.
int gStep = 0;

// Writes an entry such as "listener:PreOpen@1": what happened and the step it happened in.
void note(const std::string& what) { gJournal.push_back(what + "@" + std::to_string(gStep)); }

// A popup that records its own steps. Its data field is added to the note in brackets when filled,
// which tells two probes apart in one journal and shows whether the data was there in time.
class ProbePopup : public Popup {
public:
    KELDO_POPUP_CLASS(ProbePopup)
    ProbePopup() = default;

    std::string data;
    bool answerBack = true;

    void onPopupAction(PopupAction action) override {
        note("action:" + std::string(enumName(action)) + (data.empty() ? "" : "(" + data + ")"));
    }
    // A false answer keeps the popup open and, as a test below shows, does not pass the key on to
    // the popup beneath.
    bool onBackPress() override {
        if (!answerBack) return false;
        return Popup::onBackPress();
    }

protected:
    ProbePopup(const ProbePopup&) = default;
};

// Has no journal of its own; it serves to check instance() and to stand for a class that a
// template does not contain.
class ProbeSingleton : public PopupSingleton<ProbeSingleton> {
public:
    KELDO_POPUP_CLASS(ProbeSingleton)
    ProbeSingleton() = default;

protected:
    ProbeSingleton(const ProbeSingleton&) = default;
};

// The switches in which the registered probes differ. The defaults describe the plain case:
// animated, destroyed after closing, dimmed by a shared layer and cached.
struct Variant {
    bool animator = true;
    bool destroyOnHide = true;
    bool hideOnTouchOut = false;
    bool privateBackground = false;
    bool preventCaching = false;
};

// Adds a catalogue entry made of two parts: spec describes the panel, and bind adds the popup
// component and its settings once the panel is built. The variant is captured by value because
// bind runs later, when the parameter is gone.
template <typename T> void registerProbe(const std::string& path, Variant v) {
    UiCatalogue::add(path, {.spec = [] {
                                return Ui::image({.id = "panel",
                                                  .rect = UiRect::center({600, 600}),
                                                  .color = Color::rgba8(30, 34, 46),
                                                  .children = {UiPieces::title("title", "Probe"), UiPieces::closeButton()}});
                            },
                            .bind = [v](UiBindings& ui) {
                                T* popup = ui.root().addComponent<T>();
                                popup->destroyOnHide = v.destroyOnHide;
                                popup->hideOnTouchOut = v.hideOnTouchOut;
                                popup->hasPrivateBackground = v.privateBackground;
                                popup->preventCaching = v.preventCaching;
                                // The animator decides how long a close lasts: with it about 0.3
                                // s, without it one frame.
                                if (v.animator) {
                                    ui.root().addComponent<CanvasGroup>();
                                    ui.root().addComponent<Animator>();
                                }
                                // The cast makes the object's type match the class that close is
                                // taken from, whichever probe type T is.
                                ui.onClick("close", static_cast<Popup*>(popup), &Popup::close);
                            }});
}

// SetUp runs for each test but the catalogue entries last, so the static flag stops the same paths
// from being added twice. A popup asked for by template id is looked up at "Popups/" plus that id.
void registerProbes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    registerProbe<ProbePopup>("Popups/ProbePopup", {});
    registerProbe<ProbePopup>("Popups/ProbeStill", {.animator = false});
    registerProbe<ProbePopup>("Popups/ProbeKept", {.destroyOnHide = false});
    registerProbe<ProbePopup>("Popups/ProbeTouchOut", {.hideOnTouchOut = true});
    registerProbe<ProbePopup>("Popups/ProbePrivate", {.hideOnTouchOut = true, .privateBackground = true});
    registerProbe<ProbePopup>("Popups/ProbeFresh", {.preventCaching = true});
    registerProbe<ProbeSingleton>("Popups/ProbeSingleton", {});
}

class PopupLifeCycle : public ::testing::Test {
protected:
    // 1/8 s frames: 0.3 s ends within the third frame, exactly.
    static constexpr float kDt = 0.125f;

    // Clears the global journal, which a previous test in the same process may have filled, and
    // builds the back key handler, the global canvas and a local canvas with its blocker. The last
    // step lets them start and counts as step 1, so a test that compares journals calls mark
    // first.
    void SetUp() override {
        registerProbes();
        gJournal.clear();
        gStep = 0;
        world.create("BackPress")->addComponent<BackPressHandler>();
        canvas = world.create("CanvasGlobal")->addComponent<CanvasGlobal>();
        // The canvas object is put together while detached and then handed over with std::move;
        // after attach the scene owns it, and the plain pointer that comes back is the one to use.
        auto local = GameObject::makeWith<RectTransform>("CanvasLocal");
        local->addComponent<Canvas>();
        GameObject* localObject = GameObject::attach(std::move(local));
        auto blocker = GameObject::makeWith<RectTransform>("RaycastBlocker");
        // The image makes the blocker something that a touch can hit, and the clear colour keeps
        // it unseen.
        blocker->addComponent<Image>()->setColor(Color::clear());
        GameObject* blockerObject = GameObject::attach(std::move(blocker), localObject->transform());
        static_cast<RectTransform*>(blockerObject->transform())->stretch();
        CanvasLocal* canvasLocal = localObject->addComponent<CanvasLocal>();
        canvasLocal->raycastBlocker = blockerObject;
        local_ = canvasLocal;
        step();
    }

    // The number goes up before the world moves, so notes written during the frame carry that
    // frame's own number.
    void step() {
        ++gStep;
        world.step(kDt);
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) step();
    }
    // Attaches both kinds of listener. Called after showPopup it still hears PreOpen, since that
    // step comes on the next frame and not inside the call.
    void listen(Popup* popup) {
        popup->setPopupListener([](PopupAction a) { note("listener:" + std::string(enumName(a))); });
        popup->setOnClosedListener([] { note("onClosed"); });
    }
    // Restarts the step count at the call under test.
    void mark() {
        gJournal.clear();
        gStep = 0;
    }
    // Reads as off when the local canvas has been destroyed, because the Ref is then false.
    bool blockerOn() const { return local_ && local_->isRaycastBlockerEnabled(); }

    Testing::TestWorld world;
    CanvasGlobal* canvas = nullptr;
    Ref<CanvasLocal> local_;
};

using Journal = std::vector<std::string>;

// The open and the close take 0.3 s each. Two frames make 0.25 s and three make 0.375 s, so both
// end in step 3. At the end of the close the order is: the callback given to close, the popup
// listener, the closed listener, then the popup's own action.
TEST_F(PopupLifeCycle, StepsComeOnTheirFramesAndTheCloseRunsItsCallbacksInOrder) {
    ASSERT_FALSE(blockerOn());
    mark();
    ProbePopup* popup = canvas->showPopup<ProbePopup>();
    ASSERT_NE(popup, nullptr);
    listen(popup);
    EXPECT_TRUE(popup->gameObject()->activeInHierarchy());
    EXPECT_TRUE(blockerOn());
    ASSERT_NE(popup->background(), nullptr);
    EXPECT_EQ(popup->background()->transform()->siblingIndex() + 1, popup->transform()->siblingIndex())
        << "the dim layer lies just behind its popup";
    EXPECT_EQ(popup->getComponent<Animator>()->currentState(), Animator::kOpen);
    steps(3);
    EXPECT_EQ(gJournal, (Journal{"listener:PreOpen@1", "action:PreOpen@1", "listener:Opened@3", "action:Opened@3"}));
    EXPECT_FALSE(popup->isAnimating());

    mark();
    // The popup destroys itself after closing, so its object is watched through a Ref; the plain
    // popup pointer must not be used past that point.
    Ref<GameObject> object(popup->gameObject());
    popup->close([] { note("closeCallback"); });
    EXPECT_TRUE(popup->isAnimating());
    EXPECT_EQ(gJournal, (Journal{"listener:PreClose@0", "action:PreClose@0"}));
    steps(2);
    EXPECT_EQ(gJournal.size(), 2u) << "still closing 0.25 s later";
    step();
    EXPECT_EQ(gJournal, (Journal{"listener:PreClose@0", "action:PreClose@0", "closeCallback@3", "listener:Closed@3",
                                 "onClosed@3", "action:Closed@3"}));
    EXPECT_FALSE(blockerOn());
    EXPECT_FALSE(object) << "destroyed after closing";
}

// Without an animator there is nothing to wait for, so Closed comes one frame after PreClose. The
// dim layer keeps its full strength at the moment of closing and is gone a frame later.
TEST_F(PopupLifeCycle, WithoutAnAnimatorTheCloseEndsOnTheNextFrameAndTheDimLayerIsOnlyDestroyed) {
    ProbePopup* popup = canvas->showPopup<ProbePopup>("ProbeStill");
    ASSERT_NE(popup, nullptr);
    steps(4);
    Ref<GameObject> layer(popup->background());
    ASSERT_TRUE(layer);
    float faded = layer->getComponent<Image>()->fadeFactor();
    EXPECT_NEAR(faded, popup->backgroundColor.a, 1e-4f);
    mark();
    listen(popup);
    popup->close();
    EXPECT_NEAR(layer->getComponent<Image>()->fadeFactor(), faded, 1e-6f) << "not faded";
    step();
    EXPECT_EQ(gJournal, (Journal{"listener:PreClose@0", "action:PreClose@0", "listener:Closed@1", "onClosed@1", "action:Closed@1"}));
    step();
    EXPECT_FALSE(layer);
}

// Covers calls that cross a running close. Further close calls start nothing new, but a callback
// they bring is kept; showPopup then finishes the close on the spot and opens the same popup
// again.
TEST_F(PopupLifeCycle, ASecondCloseIsIgnoredAndAnOpenDuringACloseCompletesItOnce) {
    ProbePopup* popup = canvas->showPopup<ProbePopup>();
    steps(4);
    mark();
    listen(popup);
    int callbacks = 0;
    popup->close([&] { ++callbacks; });
    step();
    popup->close();
    // Adds 10 where the first callback adds 1, so the total of 11 shows that each ran exactly
    // once; 1, 10 or 21 would point to a lost or repeated one.
    popup->close([&] { callbacks += 10; });
    EXPECT_EQ(gJournal, (Journal{"listener:PreClose@0", "action:PreClose@0"})) << "PreClose once";

    // Reopened while closing: the close completes at once, with its listeners, and the popup opens.
    ProbePopup* again = canvas->showPopup<ProbePopup>();
    EXPECT_EQ(again, popup);
    EXPECT_EQ(callbacks, 11) << "the call-back given during the close runs when it completes";
    // The Closed notes carry step 1, the step already reached, so no frame was needed to finish
    // the close.
    EXPECT_EQ(gJournal, (Journal{"listener:PreClose@0", "action:PreClose@0", "listener:Closed@1", "onClosed@1",
                                 "action:Closed@1"}));
    EXPECT_FALSE(popup->isClosing());
    ASSERT_NE(popup->background(), nullptr) << "a new dim layer for the new opening";
    // Six frames are 0.75 s, well past the moment when the interrupted close would have ended, so
    // a leftover end of it would have hidden the popup by now.
    steps(6);
    EXPECT_TRUE(popup->gameObject()->activeInHierarchy()) << "the cancelled close hides nothing";
    EXPECT_TRUE(blockerOn());
    EXPECT_EQ(callbacks, 11);

    // The reopened popup must close like a new one: one PreClose, then a full 0.3 s to Closed.
    mark();
    listen(popup);
    popup->close();
    steps(3);
    EXPECT_EQ(gJournal, (Journal{"listener:PreClose@0", "action:PreClose@0", "listener:Closed@3", "onClosed@3",
                                 "action:Closed@3"}));
}

// A call-back handed to a close already under way (a reward's) runs once, after the first one,
// when that close completes.
TEST_F(PopupLifeCycle, ACallBackGivenDuringACloseRunsWhenThatCloseCompletes) {
    ProbePopup* popup = canvas->showPopup<ProbePopup>();
    steps(4);
    std::vector<std::string> ran;
    popup->close([&] { ran.push_back("first"); });
    step();
    popup->close([&] { ran.push_back("reward"); });
    // An empty callback is accepted during a close and adds nothing to the list.
    popup->close({});
    EXPECT_TRUE(ran.empty()) << "nothing before the close completes";
    steps(30); // past the 0.3 s close
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "reward"})) << "each once, in order";
}

// The listener runs in the middle of the close, and this popup is set to be destroyed on hiding.
// Opening it again from there has to win over the pending hide and destruction, and it needs a dim
// layer again.
TEST_F(PopupLifeCycle, OpeningAgainFromItsOwnCloseListenerKeepsThePopupShown) {
    ProbePopup* popup = canvas->showPopup<ProbePopup>("ProbeStill");
    steps(2);
    Ref<GameObject> object(popup->gameObject());
    popup->setOnClosedListener([this] { canvas->showPopup<ProbePopup>("ProbeStill"); });
    popup->close();
    steps(3);
    ASSERT_TRUE(object);
    EXPECT_TRUE(object->activeInHierarchy());
    EXPECT_NE(popup->background(), nullptr);
}

// Opening a popup that is already open gives the same object and replays PreOpen and Opened. It
// keeps its dim layer, since a second one would darken the scene twice. No listener is attached
// here, so only the popup's own notes appear.
TEST_F(PopupLifeCycle, OpenOnAnOpenPopupTellsTheOpeningStepsAgain) {
    ProbePopup* popup = canvas->showPopup<ProbePopup>();
    steps(4);
    GameObject* layer = popup->background();
    mark();
    EXPECT_EQ(canvas->showPopup<ProbePopup>(), popup);
    steps(3);
    EXPECT_EQ(gJournal, (Journal{"action:PreOpen@1", "action:Opened@3"}));
    EXPECT_EQ(popup->background(), layer);
}

// The cache key is the class name when showPopup gets no id and the template id when it does, so
// one class can have several live popups at once.
TEST_F(PopupLifeCycle, TheCacheReusesLivePopupsAndReloadsDestroyedOnes) {
    ProbePopup* byClass = canvas->showPopup<ProbePopup>();
    ProbePopup* byId = canvas->showPopup<ProbePopup>("ProbeStill");
    ASSERT_NE(byClass, nullptr);
    ASSERT_NE(byId, nullptr);
    EXPECT_NE(byClass, byId) << "a template id keeps its own entry";
    EXPECT_EQ(canvas->cachedPopup("Keldo::ProbePopup"), byClass->gameObject());
    EXPECT_EQ(canvas->cachedPopup("ProbeStill"), byId->gameObject());
    EXPECT_TRUE(canvas->isAlreadyShown<ProbePopup>());

    canvas->hidePopup<ProbePopup>();
    steps(4);
    EXPECT_FALSE(canvas->isAlreadyShown<ProbePopup>());
    EXPECT_EQ(canvas->cachedPopup("Keldo::ProbePopup"), nullptr) << "a destroyed popup reads as missing";
    ProbePopup* rebuilt = canvas->showPopup<ProbePopup>();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(canvas->cachedPopup("Keldo::ProbePopup"), rebuilt->gameObject());

    // Kept hidden between openings, with its state.
    ProbePopup* kept = canvas->showPopup<ProbePopup>("ProbeKept");
    kept->data = "kept";
    kept->close();
    steps(4);
    EXPECT_FALSE(kept->gameObject()->activeSelf());
    EXPECT_EQ(canvas->showPopup<ProbePopup>("ProbeKept"), kept);
    EXPECT_EQ(kept->data, "kept");
    EXPECT_NE(kept->background(), nullptr);

    // With preventCaching two calls give two popups, and neither can be found in the cache
    // afterwards.
    ProbePopup* fresh = canvas->showPopup<ProbePopup>("ProbeFresh");
    ProbePopup* fresh2 = canvas->showPopup<ProbePopup>("ProbeFresh");
    EXPECT_NE(fresh, fresh2) << "not cached";
    EXPECT_EQ(canvas->cachedPopup("ProbeFresh"), nullptr);

    // Clearing drops the cache entry, not the popup itself, so the next showPopup builds a second
    // object although the first was never closed.
    canvas->clearPopupCache("ProbeKept");
    canvas->clearPopupCache("");
    EXPECT_EQ(canvas->cachedPopup("ProbeKept"), nullptr);
    EXPECT_NE(canvas->showPopup<ProbePopup>("ProbeKept"), kept);
}

// The expected errors are named before the calls that log them. Both failures return null and
// leave no cache entry: one path has no template, and the other builds a popup of a different
// class. The first check also shows that a failed open does not leave the blocker on.
TEST_F(PopupLifeCycle, AMissingTemplateIsLoggedAndGivesNothing) {
    world.expectError("'NoSuchPopup' at 'Popups/NoSuchPopup'");
    world.expectError("has no ProbeSingleton");
    EXPECT_EQ(canvas->showPopup<ProbePopup>("NoSuchPopup"), nullptr);
    EXPECT_EQ(canvas->cachedPopup("NoSuchPopup"), nullptr);
    EXPECT_FALSE(blockerOn());
    // The template of another class does not answer for this one.
    EXPECT_EQ(canvas->showPopup<ProbeSingleton>("ProbePopup"), nullptr);
    EXPECT_EQ(canvas->cachedPopup("ProbePopup"), nullptr);
}

// Each key press reaches one popup, the newest. The second has no animator and goes from PreClose
// at step 1 to Closed at step 2; the first then takes the next key at step 3 and, being animated,
// ends at step 6. The blocker stays on until both are closed.
TEST_F(PopupLifeCycle, TheBackKeyClosesTheNewestPopupOnly) {
    ProbePopup* first = canvas->showPopup<ProbePopup>();
    ProbePopup* second = canvas->showPopup<ProbePopup>("ProbeStill");
    first->data = "first";
    second->data = "second";
    steps(4);
    mark();
    world.pressBack();
    step();
    EXPECT_TRUE(second->isClosing() || !second->gameObject()->activeInHierarchy());
    EXPECT_FALSE(first->isClosing());
    EXPECT_TRUE(blockerOn()) << "the first popup is still open";
    step();
    world.pressBack();
    step();
    EXPECT_TRUE(first->isClosing());
    steps(3);
    EXPECT_FALSE(blockerOn());
    EXPECT_EQ(gJournal, (Journal{"action:PreClose(second)@1", "action:Closed(second)@2", "action:PreClose(first)@3",
                                 "action:Closed(first)@6"}));
}

// The key is pressed twice, so a popup that merely delayed it or let the second press through
// would be noticed.
TEST_F(PopupLifeCycle, APopupThatRefusesTheBackKeyStaysAndHoldsTheKey) {
    ProbePopup* below = canvas->showPopup<ProbePopup>();
    ProbePopup* top = canvas->showPopup<ProbePopup>("ProbeStill");
    top->answerBack = false;
    steps(2);
    world.pressBack();
    steps(2);
    world.pressBack();
    steps(2);
    EXPECT_TRUE(top->gameObject()->activeInHierarchy());
    EXPECT_TRUE(below->gameObject()->activeInHierarchy());
    EXPECT_FALSE(below->isClosing());
}

// Both probes ask to close on an outside touch, but the one with a private background gets no
// shared dim layer that could receive it. The tap at 100, 100 lies outside the centred 600 by 600
// panel and so lands on the layer.
TEST_F(PopupLifeCycle, ATouchOnTheDimLayerClosesOnlyWhenThePopupHasNoBackgroundOfItsOwn) {
    ProbePopup* privateOne = canvas->showPopup<ProbePopup>("ProbePrivate");
    EXPECT_EQ(privateOne->background(), nullptr);
    privateOne->close();
    steps(4);
    ProbePopup* popup = canvas->showPopup<ProbePopup>("ProbeTouchOut");
    steps(4);
    world.tap({100, 100});
    // Two frames carry the tap through but are fewer than the three a close needs, so the popup
    // can still be caught closing.
    steps(2);
    EXPECT_TRUE(popup->isClosing());
}

// showPopup returns before PreOpen is told, which leaves the caller the rest of the frame to fill
// in data. Code that reads such data belongs in PreOpen or later.
TEST_F(PopupLifeCycle, DataGivenRightAfterOpeningIsThereAtPreOpen) {
    mark();
    ProbePopup* popup = canvas->showPopup<ProbePopup>();
    popup->data = "typed";
    step();
    EXPECT_EQ(gJournal, (Journal{"action:PreOpen(typed)@1"}));
}

// instance() gives null both before the first opening and after the popup has been destroyed, so
// callers have to check it.
TEST_F(PopupLifeCycle, APopupSingletonAnswersForItsNewestInstance) {
    EXPECT_EQ(ProbeSingleton::instance(), nullptr);
    ProbeSingleton* popup = canvas->showPopup<ProbeSingleton>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(ProbeSingleton::instance(), popup);
    popup->close();
    steps(4);
    EXPECT_EQ(ProbeSingleton::instance(), nullptr);
}

} // namespace
