/*
 * Drives the lobby's world page through taps and stored values, then checks the stage card, the
 * Play button with its stamina price, the island's scrolling water and a reference picture. The
 * small fixture adds text lookup, stage selection and the active scene's name to the shared lobby
 * fixture. Tests write the static stores first, then tap or raise the selection event, then step
 * or advance the world so that the page and the scene switch can catch up before the expectations
 * run.
 */
#include <gtest/gtest.h>

#include "Game/Core/GcVanto.h"
#include "Game/Lobby/IslandWaterTiling.h"
#include "Helper/BattleSession.h"
#include "Helper/StageProgress.h"
#include "Helper/StaminaStore.h"
#include "Popup/PopupBuyStamina.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "engine/render/ImageFile.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/game/Game/Lobby/LobbyTestSupport.h"

using namespace Keldo;
using namespace Keldo::Engine;
using Keldo::Testing::LobbyWorld;

namespace {

class WorldPage : public LobbyWorld {
protected:
    // The part's own Text wins; otherwise one below it is read, so a button's id gives its label.
    // A missing part and a part without text both read as an empty string.
    std::string textOf(const std::string& id) {
        GameObject* part = widget(id);
        Text* text = part ? part->getComponent<Text>() : nullptr;
        if (!text && part) text = part->getComponentInChildren<Text>();
        return text ? text->text() : "";
    }
    // Indices count from 0 and stage numbers from 1, so index 1 is stage 2. The event follows the
    // store write, so a listener that reads the store finds the new index.
    void selectStage(int index) {
        StageProgress::setCurrentSelected(index);
        EventBus::TriggerEvent(SelectingStageChangedEvent{});
    }
    std::string activeScene() const { return SceneManager::activeScene()->name(); }
};

} // namespace

TEST_F(WorldPage, TheCardAndThePlayLabelShowTheSelectedStageAndFollowItsChanges) {
    EXPECT_EQ(textOf("textNameStage"), "1. Green Hills");
    EXPECT_EQ(textOf("buttonPlay"), "Play stage 1");
    Transform* islands = widget("islandContainer")->transform();
    ASSERT_EQ(islands->childCount(), 1);
    EXPECT_EQ(islands->child(0)->gameObject()->name(), "MapIslands/1");

    StageProgress::setReached(2);
    selectStage(1);
    world.step();
    EXPECT_EQ(textOf("textNameStage"), "2. Misty Marsh");
    EXPECT_EQ(textOf("buttonPlay"), "Play stage 2");
    ASSERT_EQ(islands->childCount(), 1) << "the old island is gone";
    EXPECT_EQ(islands->child(0)->gameObject()->name(), "MapIslands/2");
}

TEST_F(WorldPage, PlayWithEnoughStaminaSpendsFiveAndEntersTheBoardOfTheSelectedStage) {
    StageProgress::setReached(2);
    selectStage(1);
    // 7 minus the price of 5 leaves 2, and the count must still be 2 after the second tap.
    StaminaStore::setStamina(7);
    tap("buttonPlay");
    EXPECT_EQ(StaminaStore::stamina(), 2);
    tap("buttonPlay");
    EXPECT_EQ(StaminaStore::stamina(), 2) << "a second tap during the fade pays nothing";
    EXPECT_EQ(BattleSession::stageId(), 2);
    EXPECT_EQ(activeScene(), SceneSwitcher::kSceneLobby) << "behind the fade first";
    // The switch takes time: straight after the taps the lobby is still active, and 1.5 seconds
    // bring the board in.
    world.advance(1.5);
    ASSERT_EQ(activeScene(), SceneSwitcher::kSceneBoard);
    world.steps(3);
    ASSERT_NE(GcVanto::instance(), nullptr);
    EXPECT_EQ(GcVanto::instance()->mapId(), 2);
    EXPECT_NE(GcVanto::instance()->stageMap(), nullptr) << "the board of stage 2 is placed";
}

// 4 is one short of the price. The world still advances 1.5 seconds, long enough for a scene
// switch to finish, so an active lobby afterwards shows that none was started.
TEST_F(WorldPage, PlayShortOfStaminaOpensTheStaminaOfferAndSpendsNothing) {
    StaminaStore::setStamina(4);
    tap("buttonPlay");
    world.advance(1.5);
    EXPECT_EQ(StaminaStore::stamina(), 4);
    EXPECT_EQ(activeScene(), SceneSwitcher::kSceneLobby);
    CanvasGlobal* canvas = CanvasGlobal::instance();
    EXPECT_TRUE(canvas->isAlreadyShown<PopupBuyStamina>());
    ASSERT_TRUE(canvas->lastToast());
    EXPECT_EQ(canvas->lastToast()->message, StaminaStore::kInsufficientText);
    EXPECT_EQ(BattleSession::stageId(), 1) << "the chosen stage is set all the same";
}

TEST_F(WorldPage, ScreenshotOfTheWorldPage) {
    world.step();
    ImageFile picture;
    Keldo::Testing::expectScreenshot(world, "lobby_world_page", &picture);
    // The Play button is green, the bar dark.
    const Vec2 play = Keldo::Testing::centreOf(widget("buttonPlay"));
    // The sample lies 200 pixels left of the button's centre, away from whatever is drawn in its
    // middle. Red sits in the top byte of a pixel and green in the one below it.
    const uint32_t px = picture.pixel(int(play.x) - 200, int(play.y));
    EXPECT_GT(int((px >> 16) & 0xff), int(px >> 24)) << "green over red under the Play button";
}

// The island's water scrolls: its offset grows by its speed, drawn from 0.9 to 1.1 times the
// authored one, every second, and the water's pixels move with it.
TEST_F(WorldPage, TheIslandsWaterScrollsAtItsOwnPace) {
    Transform* islands = widget("islandContainer")->transform();
    ASSERT_EQ(islands->childCount(), 1);
    auto* water = islands->child(0)->gameObject()->getComponent<IslandWaterTiling>();
    ASSERT_NE(water, nullptr);
    ASSERT_NE(water->meshRenderer.get(), nullptr);
    world.step();
    // A newly constructed component still holds the authored speed, which gives the bounds: an
    // authored 1.0 allows 0.9 to 1.1.
    const Vec2 authored = IslandWaterTiling().offsetSpeed;
    const Vec2 speed = water->offsetSpeed;
    EXPECT_GE(speed.x, authored.x * 0.9f - 1e-6f);
    EXPECT_LE(speed.x, authored.x * 1.1f + 1e-6f);
    EXPECT_NEAR(speed.y / speed.x, authored.y / authored.x, 1e-4f) << "one factor for both";
    const Vec2 before = water->meshRenderer->textureOffset();
    // Looks up the offset in the frame's draw commands rather than in the component. The result
    // (-1, -1) stands for a frame without such a sprite.
    auto frameOffset = [&] {
        for (const DrawCommand& c : world.engine().drawList().commands())
            if (c.kind == DrawCommand::Kind::Sprite && c.text == "island water") return c.textureOffset;
        return Vec2{-1, -1};
    };
    world.advance(1.0);
    const Vec2 after = water->meshRenderer->textureOffset();
    EXPECT_NEAR(after.x - before.x, speed.x, 0.05f * speed.x + 1e-4f);
    EXPECT_NEAR(after.y - before.y, speed.y, 0.05f * speed.y + 1e-4f);
    EXPECT_EQ(frameOffset().x, after.x) << "the drawn water carries the offset";
}
