/*
 * Checks the relic page and its information popup against the stores behind them: levels, spare
 * cards, gold and the equipped formation. The fixture writes a known set of relics before it opens
 * the tab, and the tests then tap cells and buttons and compare texts, markers and toasts with the
 * stored values. Opening a relic's popup also selects it in the panel, and the selection outlives
 * the popup, so equip and preview tests open and close a relic first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AssetData/RelicAsset.h"
#include "Helper/RelicRoster.h"
#include "Helper/ResourceCoin.h"
#include "Helper/TextFormat.h"
#include "Popup/LobbyRelicCells.h"
#include "Popup/PopupInfoArtifact.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/game/Game/Lobby/LobbyTestSupport.h"

using namespace Keldo;
using namespace Keldo::Engine;
using Keldo::Testing::LobbyWorld;

namespace {

// Relics 1 and 2 at level 1 and equipped (the first start's), 3 at level 4 with 4 spare cards,
// 4 at level 3 with 3, 5 at level 3 with 2; the rest not owned.
class RelicPage : public LobbyWorld {
protected:
    // A fatal failure in the base SetUp only leaves that function, hence the check before going
    // on. The stores are filled before the tab is opened, so the page is first shown with these
    // values.
    void SetUp() override {
        LobbyWorld::SetUp();
        if (HasFatalFailure()) return;
        LevelStore& levels = RelicRoster::relicLevelStore();
        // Level 0 means not owned. Ids 3 to 12 are cleared first, so the three levels set below
        // are the only ones left above 0 in that range.
        for (int id = 3; id <= 12; ++id) levels.setLevel(id, 0);
        levels.setLevel(3, 4);
        levels.setLevel(4, 3);
        levels.setLevel(5, 3);
        RelicRoster::reservedCards().setReservedCards(3, 4);
        RelicRoster::reservedCards().setReservedCards(4, 3);
        RelicRoster::reservedCards().setReservedCards(5, 2);
        ResourceCoin::setValue(0);
        tap("tabRelic");
        world.advance(1.0);
    }
    // ASSERT macros need a function returning void, so a missing part is recorded with EXPECT and
    // null is returned. Tests that chain straight onto the result rely on the part being there.
    GameObject* in(GameObject* root, const std::string& id) {
        GameObject* part = root ? root->findDescendant(id) : nullptr;
        EXPECT_NE(part, nullptr) << id;
        return part;
    }
    std::string textOf(GameObject* root, const std::string& id) {
        GameObject* part = in(root, id);
        Text* text = part ? part->getComponent<Text>() : nullptr;
        return text ? text->text() : "";
    }
    void tapIn(GameObject* root, const std::string& id) {
        if (GameObject* part = in(root, id)) {
            world.tap(Keldo::Testing::centreOf(part));
            world.steps(2);
        }
    }
    // Taps the cell and gives the popup 0.6 seconds to appear. The result can be null, so callers
    // that go on to use the popup's parts need it to have opened.
    PopupInfoArtifact* openRelic(int id) {
        tap("RelicCell" + std::to_string(id));
        world.advance(0.6);
        return PopupInfoArtifact::instance();
    }
    // Does nothing but let time pass when no popup is open, so it can follow openRelic in either
    // case.
    void closePopup() {
        if (PopupInfoArtifact* popup = PopupInfoArtifact::instance()) tapIn(popup->gameObject(), "close");
        world.advance(0.6);
    }
    std::string lastToast() {
        const auto& toast = CanvasGlobal::instance()->lastToast();
        return toast ? toast->message : "";
    }
    // The second argument is the value for a relic without a stored level, so such a relic counts
    // as not owned.
    int level(int id) { return RelicRoster::relicLevelStore().getLevel(id, 0); }
    int cards(int id) { return RelicRoster::reservedCards().getReservedCards(id); }
    GameObject* page() { return widget("PageRelic"); }
};

} // namespace

TEST_F(RelicPage, CellsShowOwnedUpgradableAndLockedRelics) {
    // Level 3 asks for 3 spare cards: relic 4 has exactly 3, relic 5 misses by one. Gold is 0
    // here, so the marker goes by cards and does not wait for the gold.
    EXPECT_TRUE(in(widget("RelicCell4"), "markerUpgradable")->activeSelf()) << "level 3, 3 spare cards";
    EXPECT_FALSE(in(widget("RelicCell5"), "markerUpgradable")->activeSelf()) << "level 3, 2 spare cards";
    EXPECT_TRUE(in(widget("RelicCell1"), "markPickedUp")->activeSelf());
    GameObject* locked = widget("RelicCell12");
    EXPECT_TRUE(in(locked, "markerLocked")->activeSelf());
    EXPECT_FALSE(in(locked, "textLevel")->activeSelf());
    EXPECT_FLOAT_EQ(in(locked, "textName")->getComponent<Text>()->color().r, 0.5f);

    // Tapping a relic that is not owned answers with a toast in place of the popup; the wait is as
    // long as the one openRelic uses.
    tap("RelicCell12");
    world.advance(0.6);
    EXPECT_EQ(lastToast(), ILvLobbyRelic::kNotOwnedToast);
    EXPECT_FALSE(CanvasGlobal::instance()->isAlreadyShown<PopupInfoArtifact>());
}

TEST_F(RelicPage, TheInformationPopupUpgradesLevelFourForSevenThousandFiveHundredGoldAndFourCards) {
    // Exactly the price, and the fixture gave relic 3 exactly 4 cards, so one upgrade must bring
    // both down to 0.
    ResourceCoin::setValue(7500);
    PopupInfoArtifact* popup = openRelic(3);
    ASSERT_NE(popup, nullptr);
    GameObject* root = popup->gameObject();
    EXPECT_EQ(textOf(root, "textPrice"), TextFormat::formatNumber(7500) + " gold");
    EXPECT_NE(textOf(root, "textEffect"), "") << "the effect at the relic's level is shown";
    // The effect text belongs to level 4, the level held now, and not to the level the upgrade
    // would reach.
    EXPECT_EQ(textOf(root, "textEffect"), RelicRoster::getStringRelicEffect(*RelicRoster::getRelicAsset(3), 4));
    EXPECT_EQ(textOf(widget("selectedRelic"), "selectedRelicName"), RelicRoster::getRelicAsset(3)->displayName)
        << "the tap selects the relic in the panel";

    // The popup stays open through the upgrade, so the same root is read again and must show the
    // new level.
    tapIn(root, "buttonUpgrade");
    EXPECT_EQ(level(3), 5);
    EXPECT_EQ(cards(3), 0);
    EXPECT_EQ(ResourceCoin::value(), 0);
    EXPECT_EQ(textOf(root, "textLevel"), TextFormat::formatLevel(5, "Level "));
    EXPECT_EQ(textOf(widget("RelicCell3"), "textLevel"), TextFormat::formatLevel(5, "Lv.")) << "the cell follows at once";
    tapIn(root, "buttonUpgrade");
    EXPECT_EQ(level(3), 5) << "a second tap has nothing left to pay with";
}

// Each price one short: a toast, nothing spent.
TEST_F(RelicPage, AnUpgradeShortOfGoldOrCardsShowsAToastAndSpendsNothing) {
    struct Case {
        int spare;
        int64_t gold;
        std::string toast;
    };
    // Each case misses one price by one and meets the other exactly: 7499 gold with 4 cards, then
    // 7500 gold with 3 cards. Both stores are set anew per case.
    for (const Case& c : std::vector<Case>{{4, 7499, "Not enough"}, {3, 7500, PopupInfoArtifact::kNotEnoughCards}}) {
        RelicRoster::reservedCards().setReservedCards(3, c.spare);
        ResourceCoin::setValue(c.gold);
        PopupInfoArtifact* popup = openRelic(3);
        ASSERT_NE(popup, nullptr);
        // Calling the handler directly goes past the button's interactable state, so the handler's
        // own refusal is what gets tested.
        popup->onClickButtonUpgrade(); // the button may be grey: a press by other means
        EXPECT_NE(lastToast().find(c.toast), std::string::npos) << lastToast();
        EXPECT_EQ(level(3), 4);
        EXPECT_EQ(cards(3), c.spare);
        EXPECT_EQ(ResourceCoin::value(), c.gold);
        closePopup();
    }
    // Relic 3 still has 3 cards and 7500 gold from the last case. At level 20 the answer must be
    // the maximum-level toast and not one about a price.
    RelicRoster::relicLevelStore().setLevel(3, 20);
    PopupInfoArtifact* popup = openRelic(3);
    EXPECT_FALSE(in(popup->gameObject(), "buttonUpgrade")->getComponent<Button>()->isInteractable());
    popup->onClickButtonUpgrade();
    EXPECT_EQ(lastToast(), RelicRoster::kMaxLevelToast);
    EXPECT_EQ(level(3), 20);
}

TEST_F(RelicPage, ARelicIsEquippedAndUnequippedInTheFormation) {
    // This pair leaves relic 3 selected in the panel, and the equip button acts on that selection.
    openRelic(3);
    closePopup();
    // Slots count from 0. Relics 1 and 2 hold slots 0 and 1, so slot 2 is the first empty one and
    // the place where relic 3 must land.
    GameObject* slot = widget("equippedSlot2");
    EXPECT_FALSE(in(slot, "equippedSlot2Icon")->activeSelf());
    tap("buttonEquip");
    EXPECT_TRUE(RelicRoster::relicFormation().isPickedUp(RelicRoster::getRelicAsset(3)));
    EXPECT_TRUE(in(slot, "equippedSlot2Icon")->activeSelf());
    EXPECT_EQ(textOf(slot, "equippedSlot2Level"), TextFormat::formatLevel(4, "Lv."));
    EXPECT_TRUE(in(widget("RelicCell3"), "markPickedUp")->activeSelf());
    EXPECT_TRUE(widget("buttonUnequip")->activeSelf());

    tap("buttonUnequip");
    EXPECT_FALSE(RelicRoster::relicFormation().isPickedUp(RelicRoster::getRelicAsset(3)));
    EXPECT_FALSE(in(slot, "equippedSlot2Icon")->activeSelf());
    EXPECT_TRUE(in(widget("equippedSlot0"), "equippedSlot0Icon")->activeSelf()) << "the other slots stay";
    EXPECT_FALSE(in(widget("RelicCell3"), "markPickedUp")->activeSelf());

    // Every slot full: a toast and no change.
    for (int id = 6; id <= 9; ++id) RelicRoster::relicLevelStore().setLevel(id, 1);
    // Relics 1 and 2 plus these four fill six slots. Relic 3 is still the selected one and not
    // among them, so the next tap asks for a place that does not exist.
    for (int id : {4, 5, 6, 7}) RelicRoster::relicFormation().addToEmptySlot(RelicRoster::getRelicAsset(id));
    // A copy of the whole list, so the comparison after the tap covers the order as well as the
    // contents.
    const auto before = RelicRoster::relicFormation().listCurrentAsset;
    tap("buttonEquip");
    EXPECT_EQ(lastToast(), UiLobbySelectedRelic::kFormationFullToast);
    EXPECT_EQ(RelicRoster::relicFormation().listCurrentAsset, before);
}

TEST_F(RelicPage, ThePanelPreviewsLevelsFromTheRealOneUpToTwenty) {
    openRelic(4);
    closePopup();
    const RelicAsset& relic = *RelicRoster::getRelicAsset(4);
    GameObject* selected = widget("selectedRelic");
    // The preview starts at the real level 3, and a step back from there must leave it at 3.
    tap("buttonSimulatePrev");
    EXPECT_EQ(textOf(selected, "selectedRelicLevel"), "Level 3") << "never below the real level";
    // Seventeen taps lead from level 3 to level 20. The next button has to stay visible up to
    // level 19 and disappear once 20 is shown.
    for (int expected = 4; expected <= 20; ++expected) {
        tap("buttonSimulateNext");
        if (expected < 20) {
            EXPECT_TRUE(widget("buttonSimulateNext")->activeSelf());
        }
        EXPECT_EQ(textOf(selected, "selectedRelicLevel"), "Level " + std::to_string(expected));
        EXPECT_EQ(textOf(selected, "selectedRelicEffect"), RelicRoster::getStringRelicEffect(relic, expected));
    }
    EXPECT_FALSE(widget("buttonSimulateNext")->activeSelf());
    tap("buttonSimulateReset");
    EXPECT_EQ(textOf(selected, "selectedRelicLevel"), "Level 3");
    EXPECT_EQ(level(4), 3) << "a preview changes nothing stored";
}

TEST_F(RelicPage, ScreenshotOfTheRelicPage) {
    // The first picture has relic 3 selected with its popup closed again.
    openRelic(3);
    closePopup();
    world.step();
    Keldo::Testing::expectScreenshot(world, "lobby_relic_page");
    // For the second picture the popup is open, with one second in all (0.6 in openRelic and 0.4
    // here) for it to come to rest.
    openRelic(3);
    world.advance(0.4);
    Keldo::Testing::expectScreenshot(world, "lobby_relic_info");
}
