/*
 * Opens the dungeon, raid, patrol, spin, stage, play mode and rhythm screens and stores each as a
 * PNG. The fixture installs the registry and starts the stores; a case then sets the progress or
 * tickets its screen shows, opens the popup and waits for it to settle. The pictures are not
 * compared with a reference: shoot() reads the written file back and tests that it is neither
 * blank nor without a panel.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "Helper/DungeonProgress.h"
#include "Helper/PatrolRewards.h"
#include "Helper/ResourceGoldDungeonTicket.h"
#include "Helper/ResourceMagicRune.h"
#include "Helper/ResourceRaidTicket.h"
#include "Helper/ResourceSoulDungeonTicket.h"
#include "Helper/ResourceTimeDungeonTicket.h"
#include "Helper/StageProgress.h"
#include "Helper/StaminaStore.h"
#include "Popup/PopupLuckySpin.h"
#include "Popup/PopupPatrolReward.h"
#include "Popup/PopupRaidDungeon.h"
#include "Popup/PopupRhythm.h"
#include "Popup/PopupSelectPlayMode.h"
#include "Popup/PopupSelectStageV2.h"
#include "tests/game/Popup/RewardPopupSupport.h"
#include "engine/core/DesignSize.h"
#include "engine/render/ImageFile.h"

using namespace Keldo;
using namespace Keldo::Testing;
using Engine::Testing::TestWorld;

namespace {

// The dungeon, raid, patrol and spin screens as a player sees them, kept as pictures.
class DungeonScreenshots : public ::testing::Test {
protected:
    void SetUp() override {
        PersistenceAsset::install(chestRegistry());
        startRewardHelpers();
        // The stores are started after the registry and the reward helpers and before a case sets
        // a value in them.
        ResourceGoldDungeonTicket::instance().init();
        ResourceSoulDungeonTicket::instance().init();
        ResourceTimeDungeonTicket::instance().init();
        ResourceRaidTicket::instance().init();
        ResourceMagicRune::instance().init();
        StaminaStore::init();
        StageProgress::instance().init();
        DungeonProgress::instance().init();
    }
    void TearDown() override {
        // Static, so without this the owned heroes would carry over into the next test.
        HeroRoster::listHeroAssetOwned.clear();
        PersistenceAsset::install(nullptr);
    }

    // Goes through the file and not the draw list alone, so a picture that could not be written or
    // read also fails. The folder is made on demand, and an older picture of the same name is
    // replaced.
    void shoot(const std::string& name) {
        const std::filesystem::path dir = std::filesystem::path(KELDO_BUILD_DIR) / "screenshots";
        std::filesystem::create_directories(dir);
        const std::string shot = (dir / name).string();
        ASSERT_TRUE(Engine::renderToPng(world.engine().drawList(), shot, int(Engine::kDesignWidth), int(Engine::kDesignHeight)));
        Engine::ImageFile image;
        ASSERT_TRUE(Engine::readImageFile(shot, image));
        std::set<uint32_t> colours;
        // Looks at one pixel in 16 in both directions, which is quick and still enough to tell a
        // drawn screen from a flat one.
        for (int y = 0; y < image.height; y += 16)
            for (int x = 0; x < image.width; x += 16) colours.insert(image.pixel(x, y));
        EXPECT_GT(colours.size(), 10u) << "not a blank picture";
        // Compares a point where the panel should lie with one near the corner. Both are fixed
        // pixels, so the picture must be larger than 540 by 960.
        EXPECT_NE(image.pixel(540, 960), image.pixel(10, 10)) << "the panel over the dim layer";
    }

    // Declared before the scene, which keeps a reference to it from its construction on.
    TestWorld world{41};
    RewardPopupScene scene{world};
};

TEST_F(DungeonScreenshots, DungeonSelection) {
    // Progress is stored before the popup opens, so the first drawing already has it.
    DungeonProgress::setClearedStageValidated(DungeonType::Gold, 3);
    DungeonProgress::setClearedStageValidated(DungeonType::Soul, 1);
    showPopupSelectStageV2(*scene.canvas);
    world.advance(0.5);
    scene.tapOn(scene.shown<PopupSelectStageV2>(), "tab1Off");
    world.advance(0.3);
    shoot("dungeon_selection.png");
}

TEST_F(DungeonScreenshots, RaidPopup) {
    DungeonProgress::setClearedStageValidated(DungeonType::Gold, 3);
    ResourceGoldDungeonTicket::setValue(3);
    showPopupRaidDungeon(*scene.canvas, DungeonType::Gold);
    world.advance(0.5);
    scene.tapOn(scene.shown<PopupRaidDungeon>(), "plus1");
    scene.tapOn(scene.shown<PopupRaidDungeon>(), "plus1");
    world.advance(0.3);
    shoot("raid_popup.png");
}

TEST_F(DungeonScreenshots, PatrolPopup) {
    // The result is dropped; the call is made for its effect before the clock jumps by 3 h 2 min 5
    // s, the time the popup then has to account for.
    PatrolRewards::getSecondsLeftClaimFreeRewardInterval();
    world.advanceDeviceTime(3 * 3600 + 125);
    showPopupPatrolReward(*scene.canvas);
    world.advance(1.0);
    shoot("patrol_popup.png");
}

TEST_F(DungeonScreenshots, LuckySpin) {
    showPopupLuckySpin(*scene.canvas);
    world.advance(1.5);
    shoot("lucky_spin.png");
}

} // namespace

namespace {

// An unnamed namespace opened again in the same source file is the same namespace, so the fixture
// from above is in reach here.
TEST_F(DungeonScreenshots, StageSelection) {
    StageProgress::setReached(3);
    showPopupSelectStageV2(*scene.canvas);
    world.advance(0.5);
    shoot("stage_selection.png");
}

TEST_F(DungeonScreenshots, PlayModeAndRhythm) {
    showPopupSelectStage(*scene.canvas);
    world.advance(0.6);
    shoot("select_play_mode.png");
    // The first popup is closed and given time to go, so it does not show up in the rhythm
    // picture.
    scene.shown<PopupSelectPlayMode>()->close();
    world.advance(0.5);
    // Opened directly on the canvas, which returns the popup itself, so it needs no search before
    // the taps.
    auto* rhythm = scene.canvas->open<PopupRhythm>();
    world.advance(0.5);
    scene.tapOn(rhythm, "buttonStart");
    scene.tapOn(rhythm, "buttonPress");
    world.advance(1.0);
    shoot("rhythm.png");
}

} // namespace
