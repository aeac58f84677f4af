/*
 * Drives the speed and pause buttons of a run by tapping them as a player would, then reads the
 * results from the battle session, the game clock and the fighters. The speed is one value shared
 * through BattleSession, and a change must reach the button's label, the clock and the spine
 * animations. Two fixtures separate a player without the speed purchase from one who has it when
 * the run begins. Taps on the board need the start popup closed first.
 */
#include <gtest/gtest.h>

#include "Game/Accessories/MetaGameSpeed.h"
#include "Game/Accessories/RunHudWidgets.h"
#include "Game/Core/Character.h"
#include "Game/Core/CharacterSpineModel.h"
#include "Game/Core/GcBattle.h"
#include "Helper/StorePurchases.h"
#include "Popup/PopupGamePaused.h"
#include "ZorvFoundation/Ui/ItemNode.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/MetaEvents.h"
#include "engine/ui/Text.h"
#include "tests/game/Game/RunBoardFixture.h"

using namespace Keldo;
using Keldo::Testing::RunBoard;

namespace {

class RunHud : public RunBoard {
protected:
    // Steps frame by frame until the condition holds or the time is used up, and returns whether
    // it holds. The condition is tested before the first step, so one that is already true costs
    // no game time. It is evaluated once more for the return value and should therefore have no
    // side effects.
    bool waitFor(const std::function<bool()>& done, double seconds = 12.0) {
        for (int i = 0; i < int(seconds / kDt) && !done(); ++i) world.step(kDt);
        return done();
    }
    Engine::GameObject* speedButton() const { return MetaGameSpeed::instance()->gameSpeed.get(); }
    // Found by name under the parent of the dice widget, so renaming that object or moving it
    // elsewhere breaks the lookup.
    Engine::GameObject* pauseButton() const {
        return UiRollingDice::instance()->gameObject()->parent()->findDescendant("buttonPause");
    }
    // Collects the battle-ready characters across the root objects of the fight scene. The result
    // is empty while that scene can't be found, which lets waitFor poll this before the fight has
    // opened.
    std::vector<Character*> fighters() const {
        std::vector<Character*> out;
        if (Engine::Scene* fight = Engine::SceneManager::getSceneByName(SceneSwitcher::kSceneFight))
            for (Engine::GameObject* root : fight->rootObjects())
                for (Character* c : root->getComponentsInChildren<Character>())
                    if (c->isBattleInitialized()) out.push_back(c);
        return out;
    }
    // The label has two faces, one per state, and the text is taken from the face that matches the
    // current state. Reading a fixed face could return text that isn't the one for the current
    // speed.
    std::string shownSpeedText() const {
        auto* node = speedButton()->getComponentInChildren<ItemNodeText>(true);
        Engine::GameObject* face = node->isPositive() ? node->itemPositive.get() : node->itemNegative.get();
        return face->getComponent<Engine::Text>()->text();
    }
};

class RunHudOwningSpeed : public RunHud {
protected:
    void arrange() override { StorePurchases::increasePurchasedCount(PackageType::GameSpeed); }
};

TEST_F(RunHud, TheSpeedButtonWaitsForTheGameSpeedPurchase) {
    EXPECT_FALSE(speedButton()->activeSelf()) << "not owned";
    // A purchase of another package must leave the button hidden, so the handler has to look at
    // the package type.
    EventBus::TriggerEvent(PurchaseSuccessEvent{PackageType::Stamina});
    EXPECT_FALSE(speedButton()->activeSelf());
    EventBus::TriggerEvent(PurchaseSuccessEvent{PackageType::GameSpeed});
    EXPECT_TRUE(speedButton()->activeSelf()) << "bought during the run";
}

// Bought in an earlier run (or the lobby): the button is there from the start of this one.
TEST_F(RunHudOwningSpeed, TheSpeedButtonShowsInEveryRunOnceOwned) { EXPECT_TRUE(speedButton()->activeSelf()); }

// The board's button sets the speed the fight starts at; a change during the fight (the battle
// screen's own button calls the same switch) reaches every fighter at once.
TEST_F(RunHudOwningSpeed, SpeedTwoReachesEveryFighterAndTheClock) {
    closeStartPopup();
    world.advance(1.0, kDt);
    ASSERT_TRUE(tapOn(speedButton()));
    EXPECT_FLOAT_EQ(BattleSession::timeScale(), 2.f);
    // Tapping at speed 1 must change both the session's value and the face of the button.
    EXPECT_EQ(shownSpeedText(), UiButtonSpeedBoost::kFastText);
    const float before = gc->time();
    world.step(kDt);
    EXPECT_NEAR(gc->time() - before, 2 * kDt, 1e-4f) << "the game clock runs twice as fast";

    // Forces the next tile event to be a minion fight, so the test doesn't depend on where the die
    // leads.
    gc->testTile = true;
    gc->tileEventForTest = TileEventType::Minion;
    ASSERT_TRUE(waitFor([&] { return dieFree(); }));
    world.tap(dieCentre());
    ASSERT_TRUE(waitFor([&] { return fighters().size() >= 2; })) << "heroes and minions are fighting";
    // The list is kept for the rest of the test, so the later speed changes are checked on the
    // same characters.
    const std::vector<Character*> fighting = fighters();
    for (Character* c : fighting) EXPECT_FLOAT_EQ(c->spineAnimation->timeScale(), 2.f) << c->name();

    // No frame runs between the switch and the checks, so the new speed has to be pushed to the
    // fighters inside setGameSpeed.
    MetaGameSpeed::setGameSpeed(1.f);
    for (Character* c : fighting)
        if (c->isAlive()) {
            EXPECT_FLOAT_EQ(c->spineAnimation->timeScale(), 1.f) << c->name();
        }
    MetaGameSpeed::setGameSpeed(MetaGameSpeed::QUICK_SPEED);
    for (Character* c : fighting)
        if (c->isAlive()) {
            EXPECT_FLOAT_EQ(c->spineAnimation->timeScale(), 2.f) << c->name();
        }
}

// The button isn't a plain swap of two values. From 1.5 the first tap gives 1, and only the next
// one gives 2.
TEST_F(RunHudOwningSpeed, AnyOtherSpeedGoesBackToOne) {
    closeStartPopup();
    BattleSession::setTimeScale(1.5f);
    ASSERT_TRUE(tapOn(speedButton()));
    EXPECT_FLOAT_EQ(BattleSession::timeScale(), 1.f);
    ASSERT_TRUE(tapOn(speedButton()));
    EXPECT_FLOAT_EQ(BattleSession::timeScale(), 2.f);
}

TEST_F(RunHud, PauseOpensThePausePopupThroughTheQueueAndHoldsTheRun) {
    closeStartPopup();
    world.advance(1.0, kDt);
    ASSERT_TRUE(tapOn(pauseButton()));
    // Half a second gives the queue time to open the popup before it is looked up.
    world.advance(0.5, kDt);
    Popup* shown = queuedPopup();
    ASSERT_NE(shown, nullptr) << "opened by the run's popup queue";
    EXPECT_NE(shown->getComponent<PopupGamePaused>(), nullptr);
    EXPECT_TRUE(gc->isPaused());
    // Taken while the run is already paused, so it serves as the exact value the clock must hold
    // for the next second and must pass after resuming.
    const float at = gc->time();
    world.advance(1.0, kDt);
    EXPECT_FLOAT_EQ(gc->time(), at) << "the game clock stands still";
    world.pressBack();
    world.advance(0.8, kDt);
    EXPECT_FALSE(gc->isPaused()) << "closing it resumes the run";
    EXPECT_GT(gc->time(), at);
}

} // namespace
