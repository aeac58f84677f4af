/*
 * Plays the first run's tutorial on a simulated board and checks what each step shows, holds back
 * and releases. The FirstRunTutorial fixture finds the tutorial during set-up, and its wait
 * helpers step the world until a condition holds. driveTo reaches a chosen step by letting
 * driveOneStep finish the ones before it, in order, because each step needs the board, die and
 * popups as the previous one left them. The skip tests reuse this to leave the tutorial at several
 * points and check that the run can go on.
 */
#include <gtest/gtest.h>

#include "Popup/PopupClaimHeroAtStart.h"

#include "Game/Accessories/Tutorial/TutorialGameplay.h"
#include "Game/Accessories/UiIngameCoin.h"
#include "Game/Core/GcBattle.h"
#include "Game/Core/Tile.h"
#include "Popup/PopupRescue.h"
#include "Popup/PopupTreasure1.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "engine/core/DesignSize.h"
#include "engine/platform/Backend.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageFile.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/Game/RunBoardFixture.h"

#include <filesystem>

using namespace Keldo;
using Keldo::Testing::RunBoard;

namespace {

// The first run on a fresh profile, played as a player plays it: taps on the tutorial, on the
// die found by its id and on the popups' close buttons. The start popup and the victory popup
// are not built yet; where their buttons would raise the claim and the victory, the test raises
// those two events after closing them.
class FirstRunTutorial : public RunBoard {
protected:
    // Set in the constructor because GoogleTest runs it before SetUp, so the flag is in place when
    // the board is built.
    FirstRunTutorial() { withTutorial = true; }
    void SetUp() override {
        RunBoard::SetUp();
        Engine::GameObject* canvas = Engine::SceneManager::getSceneByName(SceneSwitcher::kSceneBoard)->findRoot("CanvasTutorial");
        TutorialGameplay* copy = canvas ? canvas->getComponentInChildren<TutorialGameplay>() : nullptr;
        ASSERT_NE(copy, nullptr) << "the first run shows its tutorial";
        tutorial = Engine::Ref<TutorialGameplay>(copy);
        ASSERT_TRUE(tutorial);
    }

    // Gives -1 once the tutorial is gone, so a wait for a step number simply stays false instead
    // of reaching into a destroyed object.
    int step() const { return tutorial ? tutorial->currentIndex : -1; }
    bool waitFor(const std::function<bool()>& done, double seconds = 12.0) {
        // The limit counts simulated time in frames of kDt, not wall time. The condition is tested
        // before each frame, so one that already holds costs no time, and once more after the last
        // frame.
        for (int i = 0; i < int(seconds / kDt); ++i) {
            if (done()) return true;
            world.step(kDt);
        }
        return done();
    }
    // Until step i has faded in and takes taps (or the game).
    bool waitForStep(int i) { return waitFor([&] { return tutorial && step() == i && !tutorial->isTransitioning; }); }
    void tapTutorial() { world.tap({540, 1100}); }
    bool fightLoaded() const { return Engine::SceneManager::getSceneByName(SceneSwitcher::kSceneFight) != nullptr; }
    template <typename P> bool showing() const {
        Popup* p = queuedPopup();
        return p && p->getComponent<P>();
    }

    // Plays the tutorial from its start until step `target` is on screen.
    void driveTo(int target) {
        ASSERT_TRUE(waitForStep(0));
        if (target == 0) return;
        closeStartPopup();
        ASSERT_TRUE(waitForStep(1));
        for (int s = 1; s < target; ++s) {
            SCOPED_TRACE("step " + std::to_string(s));
            ASSERT_TRUE(waitForStep(s));
            // A fatal assertion only leaves the function it stands in; this wrapper makes a
            // failure inside driveOneStep end the loop here as well.
            ASSERT_NO_FATAL_FAILURE(driveOneStep(s));
        }
        ASSERT_TRUE(waitForStep(target));
    }

    // From step s on screen, what moves the tutorial on to step s + 1.
    void driveOneStep(int s) {
        switch (s) {
        case 0: closeStartPopup(); break;
        // Steps 3, 6 and 11 need no tap: the token is on its way, and the tutorial moves on by
        // itself when it arrives.
        case 3:
            ASSERT_TRUE(waitFor([&] { return step() == 4; })) << "the token reaches the treasure";
            break;
        case 6:
            ASSERT_TRUE(waitFor([&] { return step() == 7; })) << "the token reaches the rescue";
            break;
        case 8:
            ASSERT_TRUE(showing<PopupRescue>());
            ASSERT_TRUE(closeQueuedPopup());
            ASSERT_TRUE(waitFor([&] { return step() == 9; }));
            break;
        case 11:
            ASSERT_TRUE(waitFor([&] { return step() == 12; })) << "the token reaches the minions";
            break;
        case 13:
            // The fight plays itself out, hence the long limit. Its scene being unloaded counts as
            // the end, and the popup that follows may come some frames later, so it has its own
            // wait.
            ASSERT_TRUE(waitFor([&] { return !fightLoaded(); }, 150.0)) << "the fight ends";
            ASSERT_TRUE(waitFor([&] { return queuedPopup() != nullptr; }));
            ASSERT_TRUE(closeQueuedPopup()) << "the victory popup, which raises the victory event";
            break;
        default:
            tapTutorial();
            // At steps 4 and 7 a popup is held back until the tap, and 0.6 seconds are enough for
            // it to appear. The chest then closes by itself, while the rescue stays open for step
            // 8 to close.
            if (s == 4 || s == 7) {
                world.advance(0.6, kDt);
                ASSERT_TRUE(s == 4 ? showing<PopupTreasure1>() : showing<PopupRescue>()) << "released at once";
                if (s == 4) {
                    ASSERT_TRUE(waitFor([&] { return !showing<PopupTreasure1>(); }, 5.0)) << "the chest closes itself";
                }
            }
            break;
        }
    }
    void shootStep(const std::string& name) {
        world.step(kDt);
        const std::filesystem::path dir = std::filesystem::path(KELDO_BUILD_DIR) / "screenshots";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(Engine::renderToPng(world.engine().drawList(), (dir / (name + ".png")).string(), int(Engine::kDesignWidth),
                                        int(Engine::kDesignHeight)));
    }

    // Reads as false once the tutorial object is destroyed, which is how the tests see that it has
    // ended. Check it before use in any wait that may outlast the tutorial.
    Engine::Ref<TutorialGameplay> tutorial;
};

TEST_F(FirstRunTutorial, GuidesTheFirstRunFromTheStartHeroesToTheFirstFight) {
    ASSERT_TRUE(waitForStep(0));
    world.advance(1.0, kDt);
    EXPECT_EQ(step(), 0) << "step 0 waits for the claim";
    closeStartPopup(); // the claim moves the tutorial on
    ASSERT_TRUE(waitForStep(1));
    EXPECT_FLOAT_EQ(player->getBuffValue(BuffEntity::Enemy, StatType::Hp).percent, TutorialGameplay::kEnemyHpPercent)
        << "every enemy of the run has half its hit points";

    tapTutorial();
    ASSERT_TRUE(waitForStep(2));
    EXPECT_EQ(dice->manualResult(), 3);
    tapTutorial();
    ASSERT_TRUE(waitFor([&] { return step() == 4; })) << "the die rolls by itself and the token reaches the treasure";
    EXPECT_EQ(dice->resultValue(), 3);
    EXPECT_EQ(tokenIndex(), 3);
    // Time passes before the check that nothing is showing, so a popup that merely opens a little
    // late would still be noticed.
    world.advance(1.5, kDt);
    EXPECT_FALSE(showing<PopupTreasure1>()) << "the treasure popup waits for its step";
    EXPECT_TRUE(tutorial->isHolding());

    ASSERT_TRUE(waitForStep(4));
    tapTutorial();
    world.advance(0.6, kDt);
    EXPECT_TRUE(showing<PopupTreasure1>());
    // The next roll's result is already fixed while the chest is showing, before the tap at step 5
    // lets the die roll.
    EXPECT_EQ(dice->manualResult(), 1);
    ASSERT_TRUE(waitFor([&] { return !showing<PopupTreasure1>(); }, 5.0)) << "the chest opens and closes itself";

    ASSERT_TRUE(waitForStep(5));
    tapTutorial();
    ASSERT_TRUE(waitFor([&] { return step() == 7; })) << "the 1 leads to the rescue";
    EXPECT_EQ(dice->resultValue(), 1);
    EXPECT_EQ(tokenIndex(), 4);
    world.advance(1.0, kDt);
    EXPECT_FALSE(showing<PopupRescue>());
    ASSERT_TRUE(waitForStep(7));
    tapTutorial();
    world.advance(0.6, kDt);
    EXPECT_TRUE(showing<PopupRescue>());
    EXPECT_EQ(dice->manualResult(), 3);
    ASSERT_TRUE(waitForStep(8));
    tapTutorial();
    world.advance(0.5, kDt);
    EXPECT_EQ(step(), 8) << "step 8 waits for the rescue to close";
    ASSERT_TRUE(closeQueuedPopup());

    ASSERT_TRUE(waitForStep(9));
    tapTutorial();
    ASSERT_TRUE(waitForStep(10));
    world.advance(0.2, kDt);
    tapTutorial(); // quickly, while the token may still be on its way to the coins
    ASSERT_TRUE(waitFor([&] { return step() == 12; })) << "the 6 leads to the minions";
    EXPECT_EQ(dice->resultValue(), 6);
    // The fixed rolls 3, 1, 3 and 6 take the token to 3, 4, 7 and 13; tile 7 is the coin tile
    // checked below.
    EXPECT_EQ(tokenIndex(), 13);
    EXPECT_EQ(map->round()->tileAt(7)->tileEvent(), TileEventType::Coin) << "the 3 before went to the coin tile";
    world.advance(2.0, kDt);
    EXPECT_FALSE(fightLoaded()) << "the fight waits for its step";

    ASSERT_TRUE(waitForStep(12));
    tapTutorial();
    ASSERT_TRUE(waitFor([&] { return fightLoaded() && GcBattle::instance(); }, 5.0));
    ASSERT_TRUE(waitFor([&] { return !fightLoaded(); }, 150.0));
    // A result of None after the fight scene has gone means that the fight did not end the run.
    EXPECT_EQ(gc->gameResult(), GameResult::None) << "the weakened minions are beaten";
    ASSERT_TRUE(waitFor([&] { return queuedPopup() != nullptr; }));
    ASSERT_TRUE(closeQueuedPopup());
    EventBus::TriggerEvent(MiniBattleVictoryEvent{});

    ASSERT_TRUE(waitForStep(14));
    tapTutorial();
    ASSERT_TRUE(waitFor([&] { return !tutorial; }, 3.0)) << "the last tap ends it";
    ASSERT_TRUE(waitFor([&] { return dieFree(); }, 5.0));
    const int before = tokenIndex();
    world.tap(dieCentre());
    ASSERT_TRUE(waitFor([&] { return tokenIndex() != before; }, 5.0)) << "the player rolls on alone";
}

// Each step, as the player sees it: its text is on screen while the step is, drawn over the
// popup it explains, and its bubble covers neither the token nor the tile the token stands on.
TEST_F(FirstRunTutorial, EveryStepIsReadableOverItsPopupAndLeavesTheTokenInSight) {
    Engine::GameObject* tutorialCanvas = Engine::SceneManager::getSceneByName(SceneSwitcher::kSceneBoard)->findRoot("CanvasTutorial");
    ASSERT_NE(tutorialCanvas, nullptr);
    EXPECT_GT(tutorialCanvas->getComponent<Engine::Canvas>()->sortingOrder(), CanvasGlobal::kSortingOrder);
    const int last = int(tutorial->tutorialItems.size()) - 1;
    for (int s = 0; s <= last; ++s) {
        SCOPED_TRACE("step " + std::to_string(s));
        if (s == 0) {
            ASSERT_TRUE(waitForStep(0));
        } else {
            // Each pass finishes the previous step and leaves step s untouched, so the bubble is
            // measured before anything is tapped.
            ASSERT_NO_FATAL_FAILURE(driveOneStep(s - 1));
            ASSERT_TRUE(waitForStep(s));
        }
        world.advance(0.4, kDt); // faded in
        Engine::GameObject* bubble = tutorialCanvas->findDescendant("bubble" + std::to_string(s));
        ASSERT_NE(bubble, nullptr);
        EXPECT_TRUE(bubble->activeInHierarchy());
        // This world rectangle is compared directly with points from worldToScreen, so the check
        // relies on the tutorial canvas using screen units as its world units.
        const Engine::Rect panel = dynamic_cast<Engine::RectTransform*>(bubble->transform())->worldRect();
        const Engine::Camera* camera = Engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        if (s == 0) {
            // The welcome sits in the start offer's gap: below its cards, above its buttons.
            Engine::GameObject* offer = CanvasGlobal::instance()->cachedPopup(CanvasGlobal::popupKey<PopupClaimHeroAtStart>());
            ASSERT_NE(offer, nullptr);
            auto rectOf = [&](const char* id) {
                return dynamic_cast<Engine::RectTransform*>(offer->findDescendant(id)->transform())->worldRect();
            };
            for (const char* id : {"layout", "buttonClaim", "buttonSwap", "textRemainingSwapFree"})
                EXPECT_FALSE(panel.overlaps(rectOf(id))) << id;
        }
        if (!fightLoaded() && map->heroInMap()) {
            // The token is treated as a square 1.4 world units wide, centred on its position. At
            // 100 pixels per unit that is 140 pixels, reaching 70 to each side.
            const float tile = 1.4f * camera->pixelsPerUnit();
            const Engine::Vec2 token = camera->worldToScreen(map->heroInMap()->transform()->position());
            const Engine::Rect tokenRect{token.x - tile / 2, token.y - tile / 2, tile, tile};
            EXPECT_FALSE(panel.overlaps(tokenRect)) << "the token at " << token.x << "," << token.y;
            if (Tile* on = map->heroInMap()->currentTargetTile()) {
                const Engine::Vec2 t = camera->worldToScreen(on->transform()->position());
                EXPECT_FALSE(panel.overlaps(Engine::Rect{t.x - tile / 2, t.y - tile / 2, tile, tile})) << "its tile";
            }
        }
        shootStep("tutorial_step" + std::to_string(s));
    }
}

TEST_F(FirstRunTutorial, EventsAtOtherStepsAreIgnored) {
    driveTo(2);
    // These three events matter at other steps: the treasure tile at step 3, the rescue closing at
    // step 8 and the victory at step 13. At step 2 they must neither move the tutorial on nor make
    // it hold anything.
    EventBus::TriggerEvent(OnPreShowingTileEvent{TileEventType::Treasure1});
    EventBus::TriggerEvent(PopupRescureClosedEvent{});
    EventBus::TriggerEvent(MiniBattleVictoryEvent{});
    world.advance(1.0, kDt);
    EXPECT_EQ(step(), 2);
    EXPECT_FALSE(tutorial->isHolding());
    EXPECT_EQ(MetaPopupQueueIngame::instance()->queuedCount(), 0);
}

TEST_F(FirstRunTutorial, ATutorialThatGoesAwayReleasesWhatItHolds) {
    driveTo(4);
    ASSERT_TRUE(tutorial->isHolding());
    // Destroying the object directly, without a tap or a skip, must still release the popup;
    // otherwise the run would stay blocked with nothing left to release it.
    Engine::destroy(tutorial->gameObject());
    world.advance(0.6, kDt);
    EXPECT_TRUE(showing<PopupTreasure1>()) << "the held treasure popup opens";
    ASSERT_TRUE(waitFor([&] { return dieFree(); }, 5.0));
}

// Skipping at any step leaves a run the player can go on with: nothing held, the die free.
class FirstRunTutorialSkip : public FirstRunTutorial, public ::testing::WithParamInterface<int> {};

TEST_P(FirstRunTutorialSkip, LeavesAPlayableRun) {
    const int at = GetParam();
    driveTo(at);
    // Step 0 lies under the start popup, and claiming it moves on: its skip is the next step's.
    if (at == 0) {
        closeStartPopup();
        ASSERT_TRUE(waitForStep(1));
    }
    // Read before the skip, because the skip itself releases whatever is held.
    const bool wasHolding = tutorial->isHolding();
    // Indexed by the current step rather than by the parameter: for parameter 0 the tutorial has
    // moved on to step 1 by now.
    Engine::GameObject* skip = tutorial->tutorialItems[size_t(step())]->buttonSkip->gameObject();
    ASSERT_TRUE(tapOn(skip));
    EXPECT_FALSE(tutorial && tutorial->isHolding()) << "released at the skip";
    ASSERT_TRUE(waitFor([&] { return !tutorial; }, 2.0)) << "gone 0.5 s later";
    if (wasHolding && at == 12) {
        ASSERT_TRUE(waitFor([&] { return fightLoaded(); }, 5.0)) << "the held fight starts";
        ASSERT_TRUE(waitFor([&] { return !fightLoaded(); }, 150.0));
    }
    // The condition also acts: on every frame it tries to close a queued popup, be it the one just
    // released or one following the fight. Its result is ignored, since often there is none to
    // close.
    ASSERT_TRUE(waitFor([&] {
        closeQueuedPopup();
        return dieFree();
    }, 20.0)) << "the die takes taps again";
    const int before = tokenIndex();
    world.tap(dieCentre());
    ASSERT_TRUE(waitFor([&] { return tokenIndex() != before; }, 5.0)) << "a tap on the die rolls it";
}

// Steps 4, 7 and 12 are skipped while the treasure, the rescue or the fight is held back; 0 and 2
// cover a skip with nothing waiting.
INSTANTIATE_TEST_SUITE_P(AtStep, FirstRunTutorialSkip, ::testing::Values(0, 2, 4, 7, 12));

} // namespace
