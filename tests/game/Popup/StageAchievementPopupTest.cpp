/*
 * Drives the stage chest popup through the lobby by taps and the back key, then reads the outcome
 * from the widgets, the coin and diamond balances and StageProgress. The helpers are layered: root
 * finds the open popup, part searches inside it, and shown, text, state and tapPart go through
 * part. The single test is one continuous story, so its later expectations depend on the chests
 * claimed earlier and on the popup being open or closed at that point.
 */
#include <gtest/gtest.h>

#include <string>

#include "Helper/ResourceCoin.h"
#include "Helper/ResourceDiamond.h"
#include "Helper/StageProgress.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Utility/LobbyEvents.h"
#include "engine/ui/Text.h"
#include "tests/game/Game/Lobby/LobbyTestSupport.h"

using namespace Keldo;

namespace {

// The stage chests, opened from the world page's button.
class StageChests : public Keldo::Testing::LobbyWorld {
protected:
    void openChests() {
        tap("buttonStageChests");
        world.advance(0.8);
        ASSERT_NE(root(), nullptr);
    }
    // Gives null both when the popup does not exist and when it exists but is inactive, so a null
    // result means closed.
    Engine::GameObject* root() {
        Engine::GameObject* found = CanvasGlobal::instance()->gameObject()->findDescendant("Popups/PopupStageAchievement");
        return found && found->activeInHierarchy() ? found : nullptr;
    }
    // A missing widget is recorded as a test failure here, and the callers then carry on with a
    // harmless default instead of dereferencing null.
    Engine::GameObject* part(const std::string& id) {
        Engine::GameObject* popup = root();
        Engine::GameObject* found = popup ? popup->findDescendant(id) : nullptr;
        EXPECT_NE(found, nullptr) << id;
        return found;
    }
    bool shown(const std::string& id) {
        Engine::GameObject* found = part(id);
        return found && found->activeInHierarchy();
    }
    std::string text(const std::string& id) {
        Engine::GameObject* found = part(id);
        return found ? found->getComponent<Engine::Text>()->text() : "";
    }
    void tapPart(const std::string& id, bool twice = false) {
        Engine::GameObject* found = part(id);
        if (!found) return;
        Keldo::Testing::scrollIntoView(found);
        world.step();
        // The position is taken once, before the first tap, so the second tap lands on the same
        // spot even if the widget has moved or gone by then.
        const Engine::Vec2 at = Keldo::Testing::centreOf(found);
        world.tap(at);
        if (twice) {
            world.step();
            world.tap(at);
        }
        world.steps(2);
    }
    // The chest's state as the player reads it.
    std::string state(const std::string& chest) {
        // The three markers are tried in this order and the first visible one wins; part also
        // fails the test if a marker it looks for does not exist at all.
        if (shown(chest + "Claimed")) return "claimed";
        if (shown(chest + "Ready")) return "claimable";
        if (shown(chest + "Waiting")) return "waiting";
        return "none";
    }
    bool dot() {
        // The marker is read two steps after the event, which gives the lobby time to react to it.
        CheckNotificationEvent::trigger();
        world.steps(2);
        Engine::GameObject* marker = widget("buttonStageChestsDot");
        return marker && marker->activeInHierarchy();
    }
    void closeRewardList() {
        // The waits on both sides let the list finish appearing before the back press and finish
        // leaving before the next tap.
        world.advance(1.5);
        world.pressBack();
        world.advance(1.0);
    }
};

TEST_F(StageChests, AChestOpensAtItsWavePaysOnceAndStaysClaimedAcrossARestart) {
    // The dot is checked before any wave is passed, which gives the later true result something to
    // differ from.
    EXPECT_FALSE(dot());
    // Stage 2: chests at waves 2, 3 and 4; the best run passed wave 3.
    StageProgress::setStageMaxPassedWave(1, 3);
    EXPECT_TRUE(dot());
    openChests();
    EXPECT_EQ(text("stageRowName1"), "2. Misty Marsh");
    EXPECT_EQ(text("stageChest1_0Wave"), "Wave 2");
    EXPECT_EQ(text("stageChest1_2Wave"), "Wave 4");
    EXPECT_EQ(state("stageChest1_0"), "claimable");
    EXPECT_EQ(state("stageChest1_1"), "claimable");
    EXPECT_EQ(state("stageChest1_2"), "waiting");
    EXPECT_EQ(state("stageChest0_0"), "waiting") << "stage 1 has no wave passed";
    EXPECT_TRUE(shown("stageChest1_2Slot2Frame"));
    EXPECT_FALSE(shown("stageChest1_0Slot2Frame")) << "a chest of two rewards hides its third slot";
    world.advance(0.5);
    Keldo::Testing::expectScreenshot(world, "stage_chests");

    const int64_t gold = ResourceCoin::value();
    const int64_t diamonds = ResourceDiamond::value();
    tapPart("stageChest1_0Claim", true);
    EXPECT_EQ(ResourceCoin::value(), gold + 2000) << "a double tap pays the chest once";
    EXPECT_EQ(ResourceDiamond::value(), diamonds + 20);
    closeRewardList();
    EXPECT_EQ(state("stageChest1_0"), "claimed");
    // The arguments are the zero-based stage and the chest's wave, not its position in the row:
    // chest 0 of this stage is the one at wave 2.
    EXPECT_TRUE(StageProgress::isStageProgressionChestClaimed(1, 2));
    EXPECT_TRUE(dot()) << "the wave-3 chest is still waiting for its claim";
    tapPart("stageChest1_1Claim");
    closeRewardList();
    EXPECT_EQ(ResourceCoin::value(), gold + 2000 + 5000);
    // The reward list is already gone, so this back press closes the chest popup itself.
    world.pressBack();
    world.advance(1.0);
    EXPECT_EQ(root(), nullptr);
    EXPECT_FALSE(dot()) << "every reached chest is claimed";

    // Preferences are saved before the start scene is loaded again, and the lobby must be back
    // before the chests can be opened a second time.
    Engine::PreferenceStore::save();
    Engine::SceneManager::loadSceneNow(kStartSceneName);
    world.advance(6.6);
    ASSERT_NE(LobbyMainPanel::instance(), nullptr);
    openChests();
    EXPECT_EQ(state("stageChest1_0"), "claimed");
    EXPECT_EQ(state("stageChest1_1"), "claimed");
    EXPECT_EQ(state("stageChest1_2"), "waiting");
    const int64_t after = ResourceCoin::value();
    // Tapping the claimed mark must leave the balance as it was, also after the reload.
    tapPart("stageChest1_0Claimed");
    EXPECT_EQ(ResourceCoin::value(), after);
}

} // namespace
