/*
 * Checks the game-wide canvas: that one copy serves as the instance, that toasts show the latest
 * message, that tutorials run once, and that popups open from its helper functions. The fixture
 * registers a minimal tutorial template and adds a canvas to a new world for each test. A tutorial
 * request is flagged in the settings first and opened after a delay, so most checks lie in what
 * happens between those two moments.
 */
#include <gtest/gtest.h>

#include "Popup/PopupBuyStamina.h"
#include "Popup/PopupNickName.h"
#include "Popup/PopupRaidTicket.h"
#include "Templates/PopupTemplates.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/Toast.h"
#include "ZorvFoundation/Ui/TouchDownOneTime.h"
#include "ZorvFoundation/Utility/TutorialDirector.h"
#include "ZorvFoundation/Utility/TutorialItem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSpec.h"

#include <memory>

using namespace Keldo;
using Engine::PlainSettings;
using Engine::Testing::TestWorld;

namespace {

// Serves both as the template's name and as the settings key under which the tutorial is flagged
// as used.
const char* const kTutorial = "CanvasGlobalTestTutorial";

class ZorvFoundationCanvasGlobal : public ::testing::Test {
protected:
    void SetUp() override {
        // The template registry can still hold the entry from an earlier test, so it is registered
        // only when absent.
        if (!Engine::Templates::has(kTutorial))
            Engine::Templates::registerTemplate(kTutorial, [] {
                // The least a tutorial starts with: a touch catcher and one step.
                Engine::UiNode spec{.id = kTutorial, .rect = Engine::UiRect::fill()};
                spec.children.push_back(
                    {.id = "catcher", .kind = Engine::UiKind::Image, .rect = Engine::UiRect::fill(), .color = Engine::Color::clear()});
                spec.children.push_back({.id = "step", .rect = Engine::UiRect::fill(), .group = Engine::UiGroup{}, .active = false});
                auto root = Engine::buildUi(spec);
                Engine::UiBindings ui(*root);
                auto* director = root->addComponent<TutorialDirector>();
                auto* catcher = ui.object("catcher").addComponent<TouchDownOneTime>();
                catcher->image = ui.find<Engine::Image>("catcher");
                director->touchReceiver = catcher;
                director->tutorialItems.push_back(ui.object("step").addComponent<TutorialItem>());
                return root;
            });
        canvas = world.create("CanvasGlobal")->addComponent<CanvasGlobal>();
    }

    // Searches the parent and everything below it, and gives null while no tutorial is open there.
    TutorialDirector* openedUnder(Engine::Transform* parent) const {
        return parent->gameObject()->getComponentInChildren<TutorialDirector>();
    }

    TestWorld world;
    CanvasGlobal* canvas = nullptr;
};

} // namespace

TEST_F(ZorvFoundationCanvasGlobal, OneCopyAnswersAndALaterCopyDestroysItself) {
    EXPECT_EQ(CanvasGlobal::instance(), canvas);
    Engine::GameObject* second = world.create("CanvasGlobal2");
    // The later copy gives way as soon as it is added: it counts as destroyed before any frame has
    // run.
    second->addComponent<CanvasGlobal>();
    EXPECT_EQ(CanvasGlobal::instance(), canvas);
    EXPECT_TRUE(second->isDestroyed());
}

// The second message takes over the text and the life time of the toast, while the log keeps both
// messages.
TEST_F(ZorvFoundationCanvasGlobal, ToastShowsTheLatestMessage) {
    canvas->showToast("first", 1.5f);
    canvas->showToast("second", 3.f);
    ASSERT_TRUE(canvas->toast);
    EXPECT_EQ(canvas->toast->text(), "second");
    EXPECT_FLOAT_EQ(canvas->toast->lifeTime, 3.f);
    EXPECT_EQ(canvas->toast->transform()->parent(), canvas->canvasTransform.get()) << "drawn on the global canvas, over popups";
    EXPECT_EQ(canvas->lastToast()->message, "second");
    EXPECT_TRUE(world.logged("first"));
    EXPECT_TRUE(world.logged("second"));
}

TEST_F(ZorvFoundationCanvasGlobal, OneTimeTutorialOpensOnceAfterAnUnscaledDelay) {
    int ended = 0;
    TutorialDirector* started = nullptr;
    // Stops scaled time for the whole test; the delay must run on unscaled time or the tutorial
    // would never open. The scale is global, so it is set back to 1 at the end.
    Engine::Time::setTimeScale(0.f);

    EXPECT_TRUE(canvas->loadOneTimeTutorial(
        kTutorial, 0.5f, nullptr, [&](TutorialDirector* d) { started = d; }, [&] { ++ended; }));
    EXPECT_EQ(PlainSettings::getInt(kTutorial, 0), 1) << "flagged when scheduled";
    // Refused although the first tutorial has not opened yet, since the flag is already stored
    // when the delay begins.
    EXPECT_FALSE(canvas->loadOneTimeTutorial(kTutorial, 0.f));

    // The two waits reach 0.3 s and 0.6 s, one on each side of the 0.5 s delay.
    world.advance(0.3);
    EXPECT_EQ(openedUnder(canvas->transform()), nullptr);
    world.advance(0.3);
    TutorialDirector* director = openedUnder(canvas->transform());
    ASSERT_NE(director, nullptr);
    EXPECT_EQ(started, director);
    ASSERT_TRUE(director->onTutEndedOrSkipped);
    // Ends the tutorial by hand; the director's callback has to lead to the `ended` handler given
    // with the request.
    director->onTutEndedOrSkipped();
    EXPECT_EQ(ended, 1);

    world.advance(1.0);
    // Still one director after another second, so the refused request left nothing scheduled.
    EXPECT_EQ(canvas->transform()->gameObject()->getComponentsInChildren<TutorialDirector>().size(), 1u);
    Engine::Time::setTimeScale(1.f);
}

TEST_F(ZorvFoundationCanvasGlobal, OneTimeTutorialOpensUnderTheGivenParent) {
    Engine::GameObject* parent = world.create("Parent");
    // Uses the same key as the test before, so it depends on settings that start empty with each
    // new world.
    ASSERT_TRUE(canvas->loadOneTimeTutorial(kTutorial, 0.f, parent->transform()));
    world.steps(2);
    EXPECT_NE(openedUnder(parent->transform()), nullptr);
    EXPECT_EQ(openedUnder(canvas->transform()), nullptr);
}

// True means that the request was accepted and flagged, not that a tutorial will open. A missing
// template is noticed only later, and its flag stays set.
TEST_F(ZorvFoundationCanvasGlobal, OneTimeTutorialMissingTemplateOrParentDoesNothing) {
    bool started = false;
    EXPECT_TRUE(canvas->loadOneTimeTutorial("NoSuchTutorial", 0.f, nullptr, [&](TutorialDirector*) { started = true; }));
    Engine::GameObject* parent = world.create("Parent");
    EXPECT_TRUE(canvas->loadOneTimeTutorial(kTutorial, 0.2f, parent->transform(),
                                            [&](TutorialDirector*) { started = true; }));
    // The parent disappears during the 0.2 s delay; the tutorial is then dropped and does not move
    // to the global canvas.
    Engine::destroy(parent);
    world.advance(0.5);
    EXPECT_FALSE(started);
    EXPECT_EQ(openedUnder(canvas->transform()), nullptr);
    EXPECT_EQ(PlainSettings::getInt("NoSuchTutorial", 0), 1);
}

TEST_F(ZorvFoundationCanvasGlobal, ThePlayerDataOpenersOpenTheirPopups) {
    // The popups are built from templates, so these have to be registered before the openers are
    // called.
    registerPopupTemplates();
    showPopupBuyStamina(*canvas);
    showPopupRaidTicket(*canvas);
    Popup* nickName = showPopupNickName(*canvas);
    EXPECT_TRUE(canvas->isAlreadyShown<PopupBuyStamina>());
    EXPECT_TRUE(canvas->isAlreadyShown<PopupRaidTicket>());
    ASSERT_NE(nickName, nullptr);
    EXPECT_TRUE(canvas->isAlreadyShown<PopupNickName>());
}
