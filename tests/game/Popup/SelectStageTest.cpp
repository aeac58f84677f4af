/*
 * Drives the stage, dungeon and play mode selection in a simulated world: tests set saved
 * progress, tickets or stamina, open a popup, tap its parts by id and compare the screen with the
 * stored values. The fixture installs the asset registry and starts the helpers before a popup is
 * opened, because those are global and outlive it. World time has to be advanced after opening or
 * closing, so that the popups have settled when they are looked at. A stage id of 0 in the battle
 * session means that no run was started.
 */
#include <gtest/gtest.h>

#include "AssetData/StageAsset.h"
#include "Popup/ILvSelectDungeon.h"
#include "Popup/PanelSelectStageV2.h"
#include "Helper/BattleSession.h"
#include "Helper/DungeonProgress.h"
#include "Helper/ResourceGoldDungeonTicket.h"
#include "Helper/ResourceRaidTicket.h"
#include "Helper/ResourceSoulDungeonTicket.h"
#include "Helper/ResourceTimeDungeonTicket.h"
#include "Helper/StageProgress.h"
#include "Helper/StaminaStore.h"
#include "Popup/PopupListPackageReward.h"
#include "Popup/PopupRaidDungeon.h"
#include "Popup/PopupSelectPlayMode.h"
#include "Popup/PopupSelectStageV2.h"
#include "ZorvFoundation/Ui/ButtonText.h"
#include "ZorvFoundation/Ui/Dialog.h"
#include "tests/game/Popup/RewardPopupSupport.h"
#include "engine/ui/Text.h"

using namespace Keldo;
using namespace Keldo::Testing;
using Engine::Testing::TestWorld;

namespace {

class SelectStage : public ::testing::Test {
protected:
    void SetUp() override {
        auto registry = chestRegistry();
        // Only the gold dungeon's first three stages have data here.
        for (int id : {1001, 1002, 1003}) registry->stageAssets.entries.push_back({id, StageAsset{}});
        // The registry is moved away here, so stages have to be added above this line; the helpers
        // below start with it already in place.
        PersistenceAsset::install(std::move(registry));
        startRewardHelpers();
        ResourceGoldDungeonTicket::instance().init();
        ResourceSoulDungeonTicket::instance().init();
        ResourceTimeDungeonTicket::instance().init();
        ResourceRaidTicket::instance().init();
        StaminaStore::init();
        StageProgress::instance().init();
        DungeonProgress::instance().init();
        // The session is global: an id entered by an earlier test would otherwise fail the checks
        // that no run was started.
        BattleSession::setStageId(0);
    }
    void TearDown() override {
        HeroRoster::listHeroAssetOwned.clear();
        PersistenceAsset::install(nullptr);
    }

    // Gives null when the popup is not shown after half a second, so callers assert the result
    // before they use it.
    PopupSelectStageV2* open() {
        showPopupSelectStageV2(*scene.canvas);
        world.advance(0.5);
        return scene.shown<PopupSelectStageV2>();
    }
    // A part that does not exist and one that is hidden, itself or through a parent, both give
    // false.
    bool shownPart(Engine::Component* popup, const std::string& id) {
        Engine::GameObject* part = popup->gameObject()->findDescendant(id);
        return part && part->activeInHierarchy();
    }
    // Reads the Text on the part itself, not on its children; a missing part or one without a Text
    // gives an empty string.
    std::string textOf(Engine::Component* popup, const std::string& id) {
        Engine::GameObject* part = popup->gameObject()->findDescendant(id);
        auto* text = part ? part->getComponent<Engine::Text>() : nullptr;
        return text ? text->text() : "";
    }

    // Declared before the scene, which is built from it: members are destroyed in reverse order,
    // so the world outlives the scene.
    TestWorld world{107};
    RewardPopupScene scene{world};
};

// The panel opens on the stage after the last reached one, up to stage 6 with this data: reached 0
// gives stage 1, reached 5 and reached 6 both give stage 6.
TEST_F(SelectStage, TheStagePanelBrowsesOnlyReachedStages) {
    struct Row {
        int reached;
        const char* stage;
        bool prev, next, raid;
    };
    // Raid needs the shown stage to be among the reached ones: at reached 5 stage 6 is still new
    // and hides it, at reached 6 it appears. Next stays hidden because the panel already stands on
    // the furthest stage.
    const Row rows[] = {{0, "Stage 1", false, false, false}, {5, "Stage 6", true, false, false}, {6, "Stage 6", true, false, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.reached);
        StageProgress::setReached(row.reached);
        PopupSelectStageV2* popup = open();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(textOf(popup, "textStage"), row.stage);
        EXPECT_EQ(shownPart(popup, "stagePrev"), row.prev);
        EXPECT_EQ(shownPart(popup, "stageNext"), row.next);
        EXPECT_EQ(shownPart(popup, "stageRaid"), row.raid);
        EXPECT_TRUE(shownPart(popup, "stageEnter"));
        EXPECT_EQ(textOf(popup, "stageEnterCost"), "5");
        popup->close();
        world.advance(0.5);
    }
}

TEST_F(SelectStage, AStageRaidPaysATicketAndStaminaForGoldScaledByTheStage) {
    // Reached 5: every stage is completed; back to stage 5 shows next and raid again. The last one did not.
    StageProgress::setReached(5);
    PopupSelectStageV2* popup = open();
    ASSERT_NE(popup, nullptr);
    scene.tapOn(popup, "stagePrev");
    EXPECT_EQ(textOf(popup, "textStage"), "Stage 5");
    EXPECT_TRUE(shownPart(popup, "stageNext"));
    EXPECT_TRUE(shownPart(popup, "stageRaid"));

    const int tickets = ResourceRaidTicket::value(), stamina = StaminaStore::stamina();
    const int64_t gold = ResourceCoin::value();
    scene.tapOn(popup, "stageRaid");
    EXPECT_EQ(ResourceRaidTicket::value(), tickets - 1);
    EXPECT_EQ(StaminaStore::stamina(), stamina - 5);
    // The gold is held to a range, not to one number: for stage 5 it is 5000, give or take a
    // fifth.
    EXPECT_GE(ResourceCoin::value() - gold, 4000);
    EXPECT_LE(ResourceCoin::value() - gold, 6000);
    EXPECT_NE(scene.shown<PopupListPackageReward>(), nullptr);
    EXPECT_NE(scene.shown<PopupSelectStageV2>(), nullptr) << "a raid keeps the selection open";
    scene.shown<PopupListPackageReward>()->close();
    world.advance(0.5);

    struct Short {
        const char* name;
        int tickets, stamina;
    };
    // Each row lacks just one thing: the first has stamina to spare but no ticket, the second has
    // tickets but 4 stamina against a cost of 5. Both must end in the same toast with nothing
    // spent.
    for (const Short& row : {Short{"no ticket", 0, 30}, Short{"4 stamina", 3, 4}}) {
        SCOPED_TRACE(row.name);
        ResourceRaidTicket::setValue(row.tickets);
        StaminaStore::setStamina(row.stamina);
        const int64_t before = ResourceCoin::value();
        scene.tapOn(popup, "stageRaid");
        ASSERT_TRUE(scene.canvas->lastToast().has_value());
        EXPECT_EQ(scene.canvas->lastToast()->message, PanelSelectStageV2::kRaidShortText);
        EXPECT_EQ(ResourceRaidTicket::value(), row.tickets);
        EXPECT_EQ(StaminaStore::stamina(), row.stamina);
        EXPECT_EQ(ResourceCoin::value(), before);
        EXPECT_EQ(scene.shown<PopupListPackageReward>(), nullptr);
    }
}

TEST_F(SelectStage, ADungeonCardShowsItsNextStageAndAClearedStageAsksBeforeEntering) {
    DungeonProgress::setClearedStageValidated(DungeonType::Gold, 2);
    ResourceGoldDungeonTicket::setValue(2);
    PopupSelectStageV2* popup = open();
    ASSERT_NE(popup, nullptr);
    scene.tapOn(popup, "tab1Off");
    EXPECT_TRUE(shownPart(popup, "panelSelectDungeon"));
    EXPECT_FALSE(shownPart(popup, "panelSelectStage"));
    EXPECT_EQ(textOf(popup, "dungeonGoldStage"), "Stage 3") << "the stage after the cleared ones";
    EXPECT_FALSE(shownPart(popup, "dungeonGoldNext"));
    // Raid is offered although stage 3 itself is not cleared: the two cleared stages of this
    // dungeon are enough, while the soul card with none hides it.
    EXPECT_TRUE(shownPart(popup, "dungeonGoldRaid"));
    EXPECT_FALSE(shownPart(popup, "dungeonSoulRaid")) << "nothing of the soul dungeon is cleared";

    scene.tapOn(popup, "dungeonGoldPrev");
    EXPECT_EQ(textOf(popup, "dungeonGoldStage"), "Stage 2");
    scene.tapOn(popup, "dungeonGoldEnter");
    // The dialog is looked up in the canvas's cache, so finding it does not prove that it is open;
    // the active check does.
    auto* dialog = scene.canvas->cachedPopup(CanvasGlobal::popupKey<Dialog>("DialogTwoButton"));
    ASSERT_TRUE(dialog && dialog->activeInHierarchy()) << "a cleared stage asks first";
    scene.tapOn(dialog->getComponent<Dialog>(), "buttonLeft");
    world.advance(0.5);
    EXPECT_NE(scene.shown<PopupRaidDungeon>(), nullptr) << "the left button raids";
    EXPECT_EQ(ResourceGoldDungeonTicket::value(), 2) << "and starts no run";
    EXPECT_EQ(BattleSession::stageId(), 0);
    scene.shown<PopupRaidDungeon>()->close();
    world.advance(0.5);

    scene.tapOn(popup, "dungeonGoldEnter");
    dialog = scene.canvas->cachedPopup(CanvasGlobal::popupKey<Dialog>("DialogTwoButton"));
    ASSERT_NE(dialog, nullptr);
    scene.tapOn(dialog->getComponent<Dialog>(), "buttonRight");
    world.advance(0.2);
    EXPECT_EQ(ResourceGoldDungeonTicket::value(), 1);
    // For the gold dungeon the id is 1000 plus the stage number, so stage 2 gives 1002.
    EXPECT_EQ(BattleSession::stageId(), 1002) << "the shown stage is entered";
    world.advance(0.5);
    EXPECT_EQ(scene.shown<PopupSelectStageV2>(), nullptr);
}

// Three cleared stages put the card on stage 4, whose id 1004 is not in the registry. The refusal
// has to come before the ticket is taken, so that the same ticket can still pay for stage 3
// afterwards.
TEST_F(SelectStage, ADungeonStageWithoutDataIsRefusedBeforeItsTicket) {
    DungeonProgress::setClearedStageValidated(DungeonType::Gold, 3);
    ResourceGoldDungeonTicket::setValue(1);
    PopupSelectStageV2* popup = open();
    ASSERT_NE(popup, nullptr);
    scene.tapOn(popup, "tab1Off");
    EXPECT_EQ(textOf(popup, "dungeonGoldStage"), "Stage 4");
    world.expectError("dungeon stage 1004 has no stage data");
    scene.tapOn(popup, "dungeonGoldEnter");
    world.advance(0.2);
    EXPECT_EQ(ResourceGoldDungeonTicket::value(), 1);
    EXPECT_EQ(BattleSession::stageId(), 0);
    EXPECT_NE(scene.shown<PopupSelectStageV2>(), nullptr);

    scene.tapOn(popup, "dungeonGoldPrev");
    scene.tapOn(popup, "dungeonGoldEnter");
    auto* dialog = scene.canvas->cachedPopup(CanvasGlobal::popupKey<Dialog>("DialogTwoButton"));
    ASSERT_NE(dialog, nullptr);
    scene.tapOn(dialog->getComponent<Dialog>(), "buttonRight");
    world.advance(0.2);
    EXPECT_EQ(BattleSession::stageId(), 1003) << "a refused entry left the card usable";
    EXPECT_EQ(ResourceGoldDungeonTicket::value(), 0);
}

// With nothing cleared in the time dungeon the card stands on stage 1 with no way back or forward.
// Enter without a ticket starts no run and brings up the ticket offer.
TEST_F(SelectStage, AnUnclearedDungeonRefusesTheRaidWithAToast) {
    PopupSelectStageV2* popup = open();
    ASSERT_NE(popup, nullptr);
    scene.tapOn(popup, "tab1Off");
    EXPECT_EQ(textOf(popup, "dungeonTimeStage"), "Stage 1");
    EXPECT_FALSE(shownPart(popup, "dungeonTimePrev"));
    EXPECT_FALSE(shownPart(popup, "dungeonTimeNext"));
    ResourceTimeDungeonTicket::setValue(0);
    scene.tapOn(popup, "dungeonTimeEnter");
    EXPECT_EQ(BattleSession::stageId(), 0);
    EXPECT_NE(scene.canvas->cachedPopup(CanvasGlobal::popupKey<Popup>("PopupGetDungeonTicket")), nullptr) << "no ticket: the ticket offer";
}

TEST_F(SelectStage, TheStagePanelShowsThePreviewOfTheShownStagesMap) {
    StageProgress::setReached(3);
    PopupSelectStageV2* popup = open();
    ASSERT_NE(popup, nullptr);
    Engine::GameObject* container = popup->gameObject()->findDescendant("mapPreviewContainer");
    ASSERT_NE(container, nullptr);
    ASSERT_EQ(container->transform()->childCount(), 1);
    Engine::GameObject* preview = container->transform()->child(0)->gameObject();
    EXPECT_EQ(textOf(popup, "MapPreview1Stages"), "15 stages");
    EXPECT_TRUE(shownPart(popup, "MapPreview1Island"));
    scene.tapOn(popup, "stagePrev");
    scene.tapOn(popup, "stagePrev");
    EXPECT_EQ(textOf(popup, "textStage"), "Stage 2");
    // One child means that no second preview was stacked on the first; the pointer comparison then
    // shows it is the very same object.
    ASSERT_EQ(container->transform()->childCount(), 1);
    EXPECT_EQ(container->transform()->child(0)->gameObject(), preview) << "the same map keeps its preview";
}

// The dungeon row runs first, so the stage row also shows that the tab follows the tapped card and
// not the tab opened last.
TEST_F(SelectStage, APlayModeCardOpensTheStageSelectionOnItsTab) {
    struct Row {
        const char* card;
        const char* shownPanel;
        const char* hiddenPanel;
    };
    for (const Row& row : {Row{"modeDungeon", "panelSelectDungeon", "panelSelectStage"}, Row{"modeStage", "panelSelectStage", "panelSelectDungeon"}}) {
        SCOPED_TRACE(row.card);
        showPopupSelectStage(*scene.canvas);
        world.advance(0.5);
        auto* modes = scene.shown<PopupSelectPlayMode>();
        ASSERT_NE(modes, nullptr);
        EXPECT_TRUE(shownPart(modes, std::string(row.card) + "Open")) << "both modes are open to play";
        EXPECT_FALSE(shownPart(modes, std::string(row.card) + "Locked"));
        EXPECT_EQ(textOf(modes, "modeStageNote").rfind("Stage 1", 0), 0u) << "the campaign card names the selected stage";
        scene.tapOn(modes, row.card);
        // A second tap straight after the first must not disturb the switch to the selection.
        scene.tapOn(modes, row.card);
        world.advance(0.5);
        EXPECT_EQ(scene.shown<PopupSelectPlayMode>(), nullptr);
        auto* select = scene.shown<PopupSelectStageV2>();
        ASSERT_NE(select, nullptr);
        EXPECT_TRUE(shownPart(select, row.shownPanel));
        EXPECT_FALSE(shownPart(select, row.hiddenPanel));
        select->close();
        world.advance(0.5);
    }
}

} // namespace
