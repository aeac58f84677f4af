/*
 * Drives the lobby's hero pages by tapping them as a player would: the card grid, the detail popup
 * with its talent, equipment and skin parts, the hero list with its selected hero, and the popup
 * that puts a hero into the formation. The base fixture gives the player a fixed set of levels, no
 * spare cards and no coins; a case then sets what it needs in the stores. Where a case writes to a
 * store directly it mostly triggers OnHeroDataChanged and steps the world, so that open widgets
 * read the new values. Popups and scene changes are followed by a wait, and a tap made too early
 * can miss its target.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AssetData/HeroAsset.h"
#include "Helper/EquipmentForge.h"
#include "Helper/HeroRoster.h"
#include "Helper/ResourceCoin.h"
#include "Popup/HeroPanels.h"
#include "Popup/LobbyHeroCells.h"
#include "Popup/LobbySelectedHero.h"
#include "Popup/PopupReplacingFormationHero.h"
#include "AssetData/PersistenceAsset.h"
#include "Game/Lobby/LobbyResourceHolder.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include <algorithm>
#include "Game/Lobby/LobbyMainPanel.h"
#include "Templates/GameScenes.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/SkeletonGraphic.h"
#include "tests/game/Popup/TextLayoutCheck.h"
#include "Popup/PopupHeroInfo.h"
#include "Popup/PopupSelectHeroSkin.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/Popup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/game/Game/Lobby/LobbyTestSupport.h"

using namespace Keldo;
using namespace Keldo::Engine;
using Keldo::Testing::LobbyWorld;

namespace {

// Level 0 stands for a hero that is not owned, and these four are set to it.
const std::vector<int> kMissing{3, 9, 14, 19};

// A player holding sixteen heroes at mixed levels and missing four, standing on the hero page's
// grid of cards.
class HeroPage : public LobbyWorld {
protected:
    void SetUp() override {
        LobbyWorld::SetUp();
        // A failed ASSERT in the base SetUp leaves only that function, so this has to stop before
        // using a lobby that may not be there.
        if (HasFatalFailure()) return;
        LevelStore& levels = HeroRoster::heroLevelStore();
        // The order matters: all twenty heroes get level 1 first, then the missing ones go back to
        // 0, then five owned ones are raised.
        for (int id = 1; id <= 20; ++id) levels.setLevel(id, 1);
        for (int id : kMissing) levels.setLevel(id, 0);
        levels.setLevel(2, 2);
        levels.setLevel(6, 3);
        levels.setLevel(7, 3);
        levels.setLevel(15, 4);
        levels.setLevel(20, 5);
        // Card and coin stores start from zero, so prices are met or missed only by what a case
        // adds itself.
        for (int id = 1; id <= 20; ++id) HeroRoster::reservedCards().setReservedCards(id, 0);
        ResourceCoin::setValue(0);
        // The page needs its second to open before the tab inside it can be tapped.
        tap("tabHero");
        world.advance(1.0);
        tap("tabHeroCards");
    }

    // Reads the ids in child order, which is the order the grid shows them in. The id is what
    // follows the 8 letters of HeroCard, so HeroCard12 gives 12; children with other names and
    // hidden cards are passed over.
    std::vector<int> shownIds(const std::string& gridId) {
        std::vector<int> ids;
        GameObject* grid = widget(gridId);
        if (!grid) return ids;
        for (const auto& child : grid->children())
            if (child->activeSelf() && child->name().rfind("HeroCard", 0) == 0) ids.push_back(std::stoi(child->name().substr(8)));
        return ids;
    }
    // A missing widget or label gives an empty string, so a comparison with real text fails
    // instead of crashing.
    std::string textOf(GameObject* root, const std::string& id) {
        GameObject* part = root ? root->findDescendant(id) : nullptr;
        Text* text = part ? part->getComponent<Text>() : nullptr;
        return text ? text->text() : "";
    }
    std::string textOf(const std::string& id) { return textOf(lobbyRoot(), id); }
    // Works only while the hero's card is there to tap; the wait covers the popup's opening. The
    // result can be null, so callers assert it before using it.
    PopupHeroInfo* openHero(int heroId) {
        tap("HeroCard" + std::to_string(heroId));
        world.advance(0.6);
        return PopupHeroInfo::instance();
    }
    // Searches inside the hero popup alone, since the lobby behind it may use the same ids. A part
    // not found fails the case and still returns null.
    GameObject* popupWidget(const std::string& id) {
        PopupHeroInfo* popup = PopupHeroInfo::instance();
        GameObject* part = popup ? popup->gameObject()->findDescendant(id) : nullptr;
        EXPECT_NE(part, nullptr) << id;
        return part;
    }
    void tapInPopup(const std::string& id) {
        if (GameObject* part = popupWidget(id)) {
            world.tap(Keldo::Testing::centreOf(part));
            // The two frames after the tap let its effects reach the widgets before a case reads
            // them.
            world.steps(2);
        }
    }
    std::string lastToast() {
        const auto& toast = CanvasGlobal::instance()->lastToast();
        return toast ? toast->message : "";
    }
    // A hero without a stored level counts as level 0, not owned.
    int level(int id) { return HeroRoster::heroLevelStore().getLevel(id, 0); }
    int cards(int id) { return HeroRoster::reservedCards().getReservedCards(id); }
};

} // namespace

// Owned heroes come first by grade, then by level within a grade; equal heroes keep their data
// order whatever is tapped.
TEST_F(HeroPage, TheGridSplitsOwnedFromMissingAndSortsStablyByGradeThenLevel) {
    // The taps add up: a case starts from the order and filter the previous one left, so the rows
    // can't be moved or run alone.
    struct Case {
        std::vector<std::string> taps;
        std::vector<int> owned, missing;
    };
    // Each sort button flips its own direction and leaves the other's alone. At first both rise:
    // 1, 4, 5 at level 1 come before 2 and 6 in the lowest grade. After sortGrade the grades fall
    // while levels still rise, so 18 stands before 20; after sortLevel both fall and 20 comes
    // first. The missing heroes all have level 0, so their order turns with the grade alone.
    const std::vector<Case> cases{
        {{}, {1, 4, 5, 2, 6, 8, 10, 11, 12, 7, 13, 16, 17, 15, 18, 20}, {3, 9, 14, 19}},
        {{"sortGrade"}, {18, 20, 13, 16, 17, 15, 8, 10, 11, 12, 7, 1, 4, 5, 2, 6}, {19, 14, 9, 3}},
        {{"sortLevel"}, {20, 18, 15, 13, 16, 17, 7, 8, 10, 11, 12, 6, 2, 1, 4, 5}, {19, 14, 9, 3}},
        {{"sortGrade"}, {6, 2, 1, 4, 5, 7, 8, 10, 11, 12, 15, 13, 16, 17, 20, 18}, {3, 9, 14, 19}},
        // A filter lists its heroes in data order until the next sort.
        {{"filterFire"}, {1, 7, 16, 20}, {}},
        {{"sortLevel"}, {1, 7, 16, 20}, {}},
        {{"filterElectro"}, {15, 18}, {9}},
        {{"filterAll"}, {1, 2, 4, 5, 6, 7, 8, 10, 11, 12, 13, 15, 16, 17, 18, 20}, {3, 9, 14, 19}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        for (const auto& id : cases[i].taps) tap(id);
        world.step();
        EXPECT_EQ(shownIds("gridOwnedHeroes"), cases[i].owned) << "case " << i;
        EXPECT_EQ(shownIds("gridNotOwnedHeroes"), cases[i].missing) << "case " << i;
    }
}

TEST_F(HeroPage, CardsShowLevelSpareCardsAndTheTitleCountFollowsANewHero) {
    // Twenty heroes less the four missing ones.
    EXPECT_EQ(textOf("titleHero"), "Heroes 16/20");
    GameObject* missing = widget("HeroCard3");
    EXPECT_EQ(textOf(missing, "textLevel"), "99");
    EXPECT_TRUE(missing->findDescendant("lockedMark")->activeSelf());

    HeroRoster::reservedCards().setReservedCards(2, 5);
    HeroRoster::reservedCards().updateReservedCard(3, 1); // the first card makes the hero owned
    // The stores were written directly, so the event is what tells the cards and the title to read
    // them again.
    OnHeroDataChanged::trigger(HeroRoster::getHeroAsset(3));
    world.step();
    EXPECT_EQ(textOf("titleHero"), "Heroes 17/20");
    GameObject* card = widget("HeroCard2");
    auto* slider = card->findDescendant("sliderCardsBox")->getComponent<UiSliderReservedCard>();
    // Level 2 asks for 8 cards. With 5 of them the bar stands at 0.625, and the level-up hint
    // stays off.
    EXPECT_EQ(slider->text(), "5/8");
    EXPECT_FLOAT_EQ(slider->value(), 5.f / 8.f);
    EXPECT_FALSE(card->findDescendant("iconLevelUp")->activeSelf());
    EXPECT_FALSE(card->findDescendant("markerAlarm")->activeSelf());

    // Enough cards: the level-up hint; coins one short of 1,000: still no red dot.
    HeroRoster::reservedCards().setReservedCards(2, 8);
    ResourceCoin::setValue(999);
    OnHeroDataChanged::trigger(HeroRoster::getHeroAsset(2));
    world.step();
    EXPECT_TRUE(card->findDescendant("iconLevelUp")->activeSelf());
    EXPECT_FALSE(card->findDescendant("markerAlarm")->activeSelf());
    // Exactly the price is enough. The hint goes by cards alone, while the red dot needs cards and
    // coins together.
    ResourceCoin::setValue(1000);
    OnHeroDataChanged::trigger(HeroRoster::getHeroAsset(2));
    world.step();
    EXPECT_TRUE(card->findDescendant("markerAlarm")->activeSelf());
}

TEST_F(HeroPage, TheDetailPopupUpgradesWithCoinsAndCardsAndRefreshesTheCardsAtOnce) {
    HeroRoster::reservedCards().setReservedCards(1, 4);
    // With 4 cards and 500 coins the player holds exactly the price of level 1, so both must end
    // at 0.
    ResourceCoin::setValue(500);
    PopupHeroInfo* popup = openHero(1);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->heroAsset->id, 1);
    const HeroAsset& hero = *popup->heroAsset;
    // The attack is cut to a whole number: 36 x 1.1 = 39.6 shows as 39, and at level 2 below 36 x
    // 1.2 = 43.2 shows as 43.
    EXPECT_EQ(popup->attack, int(36.f * 1.1f));
    EXPECT_EQ(popup->goldPrice, 500);

    tapInPopup("buttonUpgrade");
    EXPECT_EQ(level(1), 2);
    EXPECT_EQ(cards(1), 0);
    EXPECT_EQ(ResourceCoin::value(), 0);
    // The popup stays open and already shows the next price, 8 cards and 1,000 coins.
    EXPECT_EQ(popup->cardCost, 8);
    EXPECT_EQ(popup->goldPrice, 1000);
    // base + 20 % for level 2, equipment level 1 adds nothing, no talents.
    EXPECT_EQ(popup->attack, int(heroStatValue(hero, StatType::Atk)));
    EXPECT_EQ(popup->attack, int(36.f * 1.2f));
    EXPECT_EQ(popup->power, HeroRoster::getHeroPower(hero.profession, heroStatValue(hero, StatType::Atk),
                                                     heroStatValue(hero, StatType::Def), heroStatValue(hero, StatType::Hp)));
    EXPECT_EQ(textOf(popup->gameObject(), "textAtk"), std::to_string(popup->attack));
    EXPECT_EQ(textOf(widget("HeroCard1"), "textLevel"), "2") << "the card behind the popup shows the new level at once";
    // The refresh after the upgrade has to replace the hero's figure; a second child would mean
    // the old one was left behind.
    EXPECT_EQ(popup->previewHolder->childCount(), 1);
    ASSERT_NE(popup->preview(), nullptr) << "the hero's figure, drawn on the popup";
    auto* figure = popup->previewHolder->gameObject()->getComponent<SkeletonGraphic>();
    ASSERT_TRUE(figure && figure->skeleton());
    EXPECT_TRUE(figure->skeleton()->drawnOnCanvas);
    EXPECT_EQ(figure->skeleton()->gameObject()->parent()->parent(), popup->preview()) << "the new figure's own skeleton";

    // Equipment raises the attack too.
    EquipmentForge::setLevel(1, StatType::Atk, 3);
    OnHeroDataChanged::trigger(HeroRoster::getHeroAsset(1));
    world.step();
    // Equipment level 3 adds two increments, since level 1 adds none. They join the base of 36
    // before the level factor, so they grow by the same 20 %.
    EXPECT_EQ(popup->attack, int((36.f + 2.f * EquipmentForge::getValueBuffIncrement(hero.profession, StatType::Atk)) * 1.2f));
}

// Each price one short: a toast, and neither coins nor cards nor the level change.
TEST_F(HeroPage, TheLevelUpgradeShortOfAnythingShowsAToastAndSpendsNothing) {
    struct Case {
        int level, cards;
        int64_t coins;
        std::string toast;
    };
    // Level 2 costs 8 cards and 1,000 coins: the first row lacks one card, the second one coin.
    // The last row has plenty of both and is stopped by the level limit of 25.
    const std::vector<Case> cases{
        {2, 7, 1000, PanelTalents::kNotEnoughCards},
        {2, 8, 999, "Not enough"},
        {25, 100, 1'000'000'000, "This hero has reached the maximum level"},
    };
    for (const Case& c : cases) {
        // The stores are filled before the popup opens, so it starts out with the values of this
        // row.
        HeroRoster::heroLevelStore().setLevel(1, c.level);
        HeroRoster::reservedCards().setReservedCards(1, c.cards);
        ResourceCoin::setValue(c.coins);
        PopupHeroInfo* popup = openHero(1);
        ASSERT_NE(popup, nullptr);
        tapInPopup("buttonUpgrade");
        // Looks for a part of the text, as the toast may say more than the expected words.
        EXPECT_NE(lastToast().find(c.toast), std::string::npos) << lastToast();
        EXPECT_EQ(level(1), c.level);
        EXPECT_EQ(cards(1), c.cards);
        EXPECT_EQ(ResourceCoin::value(), c.coins);
        // The popup has to be gone before the next round can tap the card behind it.
        tapInPopup("close");
        world.advance(0.6);
    }
}

TEST_F(HeroPage, TheTalentTabUpgradesAndUnlocksATalentReachedInOneStep) {
    // Level 4 costs 16 cards and 4,000 coins, and level 5 is where the first talent opens, so a
    // single upgrade has to do both.
    HeroRoster::heroLevelStore().setLevel(1, 4);
    HeroRoster::reservedCards().setReservedCards(1, 16);
    ResourceCoin::setValue(4000);
    PopupHeroInfo* popup = openHero(1);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popupWidget("talent0Locked")->activeSelf());
    EXPECT_TRUE(popupWidget("buttonTalentUpgrade")->getComponent<Button>()->isInteractable());
    tapInPopup("buttonTalentUpgrade");
    EXPECT_EQ(level(1), 5);
    EXPECT_EQ(ResourceCoin::value(), 0);
    EXPECT_FALSE(popupWidget("talent0Locked")->activeSelf());
    EXPECT_TRUE(HeroRoster::isHeroTalentUnlocked(5));
    // Cards and coins are used up, so the button must go dead without the popup being opened
    // again.
    EXPECT_FALSE(popupWidget("buttonTalentUpgrade")->getComponent<Button>()->isInteractable());
    EXPECT_EQ(textOf(widget("HeroCard1"), "textLevel"), "5");

    // A hero set past the unlock level in one step unlocks the talent as well.
    tapInPopup("close");
    world.advance(0.6);
    // Written straight to 12, so no upgrade passes through the unlock level; the talent must open
    // from the level reached.
    HeroRoster::heroLevelStore().setLevel(2, 12);
    OnHeroDataChanged::trigger(HeroRoster::getHeroAsset(2));
    openHero(2);
    EXPECT_TRUE(HeroRoster::isHeroTalentUnlocked(10));
}

// Coins spent elsewhere leave the talent tab's button live: the tap checks again and pays nothing.
TEST_F(HeroPage, TheTalentTabsUpgradeLeftLiveByASpendElsewhereRefusesAndSpendsNothing) {
    HeroRoster::reservedCards().setReservedCards(1, 4);
    ResourceCoin::setValue(500);
    openHero(1);
    // Asserted first, because the case means something only if the tap lands on a button that
    // still looks payable.
    ASSERT_TRUE(popupWidget("buttonTalentUpgrade")->getComponent<Button>()->isInteractable());
    ResourceCoin::setValue(499, true); // no event reaches the popup
    tapInPopup("buttonTalentUpgrade");
    EXPECT_NE(lastToast().find("Not enough"), std::string::npos) << lastToast();
    EXPECT_EQ(ResourceCoin::value(), 499);
    EXPECT_EQ(level(1), 1);
    EXPECT_EQ(cards(1), 4);
}

TEST_F(HeroPage, EquipmentRowsLevelUpOnceOrInABatchSpendingTheRightStones) {
    const HeroAsset& hero = *HeroRoster::getHeroAsset(2); // level 2: equipment caps at 10
    // The prices of the first three steps, 27 in all. One tap pays 5 and leaves 22; the batch pays
    // 9 and 13 and stops at level 4, where the next step costs 17 and nothing is left.
    EquipmentForge::setReserveStone(hero.profession, 5 + 9 + 13);
    // Without a profession the call sets the separate stock of advancement stones, kept at 0 so
    // that the first steps can't draw on it.
    EquipmentForge::setReserveStone(0);
    openHero(2);
    tapInPopup("tab1");
    EXPECT_EQ(EquipmentForge::getLevel(2, StatType::Atk), 1);
    tapInPopup("equipment0Up");
    EXPECT_EQ(EquipmentForge::getLevel(2, StatType::Atk), 2);
    EXPECT_EQ(EquipmentForge::getReserveStone(hero.profession), 9 + 13);
    tapInPopup("equipment0Batch");
    EXPECT_EQ(EquipmentForge::getLevel(2, StatType::Atk), 4);
    EXPECT_EQ(EquipmentForge::getReserveStone(hero.profession), 0);
    EXPECT_EQ(textOf(PopupHeroInfo::instance()->gameObject(), "equipment0Price"), "0/17");

    // Level 5 asks for advancement stones: 3 of them.
    EquipmentForge::setLevel(2, StatType::Def, 5);
    EquipmentForge::setReserveStone(2);
    OnHeroDataChanged::trigger(HeroRoster::getHeroAsset(2));
    world.step();
    tapInPopup("equipment1Up");
    EXPECT_EQ(EquipmentForge::getLevel(2, StatType::Def), 5) << "one stone short";
    // A refused step must leave the stones as they were.
    EXPECT_EQ(EquipmentForge::getReserveStone(), 2);
    EquipmentForge::setReserveStone(3);
    // No event is triggered by hand after the third stone is added: the tap goes by the stock at
    // that moment.
    tapInPopup("equipment1Up");
    EXPECT_EQ(EquipmentForge::getLevel(2, StatType::Def), 6);
    EXPECT_EQ(EquipmentForge::getReserveStone(), 0);
}

TEST_F(HeroPage, TheHeroListTabShowsEveryHeroAndTheCardsTabTheGrid) {
    tap("tabHeroList");
    EXPECT_TRUE(widget("subPageHero")->activeInHierarchy());
    GameObject* row = widget("HeroRow3");
    // Hero 3 is one of the missing heroes, so its row carries the lock and a price; hero 1 is
    // owned and shows no lock.
    EXPECT_TRUE(row->findDescendant("markerLocked")->activeSelf());
    EXPECT_TRUE(row->findDescendant("buttonPrice")->activeSelf());
    EXPECT_FALSE(widget("HeroRow1")->findDescendant("markerLocked")->activeSelf());
    tap("tabHeroCards");
    EXPECT_FALSE(widget("subPageHero")->activeInHierarchy());
}

TEST_F(HeroPage, ASkinIsPickedAndPreviewedAndOnlyUnlockedSkinsOfOwnedHeroesAreWorn) {
    // The skins have a popup of their own, which tapInPopup doesn't search. An ASSERT in here
    // leaves only the lambda, and the case goes on.
    auto tapSkin = [&](const std::string& id) {
        PopupSelectHeroSkin* popup = PopupSelectHeroSkin::instance();
        ASSERT_NE(popup, nullptr);
        world.tap(Keldo::Testing::centreOf(popup->gameObject()->findDescendant(id)));
        world.steps(2);
    };
    // Unlocked before the popup opens, which leaves skin 2 free to wear and skin 3 still priced.
    HeroRoster::setSkinUnlocked(2, 2);
    openHero(2);
    tapInPopup("buttonSkin");
    world.advance(0.6);
    PopupSelectHeroSkin* skins = PopupSelectHeroSkin::instance();
    ASSERT_NE(skins, nullptr);
    EXPECT_EQ(skins->previewedSkin(), 1);
    GameObject* root = skins->gameObject();
    EXPECT_TRUE(root->findDescendant("skin1Picked")->activeSelf());
    EXPECT_FALSE(root->findDescendant("skin2Price")->activeSelf()) << "unlocked: no price";
    EXPECT_TRUE(root->findDescendant("skin3Price")->activeSelf());

    tapSkin("skin3");
    // The tap on a locked skin must leave the stored choice alone, whatever the preview shows.
    EXPECT_EQ(HeroRoster::getPickedUpSkin(2), 1) << "a locked skin is not worn";
    tapSkin("skin2");
    EXPECT_EQ(HeroRoster::getPickedUpSkin(2), 2);
    EXPECT_EQ(skins->previewedSkin(), 2);
    // The marks move with the choice: one goes on and the old one goes off.
    EXPECT_TRUE(root->findDescendant("skin2Picked")->activeSelf());
    EXPECT_FALSE(root->findDescendant("skin1Picked")->activeSelf());
    tapSkin("skin2");
    EXPECT_EQ(skins->previewedSkin(), 2) << "the current skin again changes nothing";
    tapSkin("skin1");
    EXPECT_EQ(HeroRoster::getPickedUpSkin(2), 1) << "the hero's own look can be worn again";
}

TEST_F(HeroPage, ScreenshotsOfTheGridAndTheDetailPopup) {
    // Eight cards and 1,500 coins cover the price of level 2, so the pictured grid includes a hero
    // ready to level up, next to hero 7 with a few spare cards.
    HeroRoster::reservedCards().setReservedCards(2, 8);
    HeroRoster::reservedCards().setReservedCards(7, 5);
    ResourceCoin::setValue(1500);
    OnHeroDataChanged::trigger(HeroRoster::getHeroAsset(2));
    world.step();
    Keldo::Testing::expectScreenshot(world, "lobby_hero_grid");
    openHero(2);
    world.advance(0.5);
    Keldo::Testing::expectScreenshot(world, "lobby_hero_detail");
}

namespace {

// The hero list's selected hero: the formation's first until the player opens another.
class SelectedHero : public HeroPage {
protected:
    void SetUp() override {
        HeroPage::SetUp();
        // Stops here if the base fixture failed, since the tab tapped next would not exist.
        if (HasFatalFailure()) return;
        tap("tabHeroList");
        world.advance(0.3);
        panel = UiLobbySelectedHero::instance();
        ASSERT_NE(panel, nullptr);
    }
    // Opens a hero from its row and closes the detail again; the hero stays selected in the panel
    // behind it. Both waits are needed, or the next tap would meet a moving popup.
    void select(int heroId) {
        tap("HeroRow" + std::to_string(heroId));
        world.advance(0.6);
        tapInPopup("close");
        world.advance(0.6);
    }
    bool shown(const std::string& id) { return widget(id) && widget(id)->activeInHierarchy(); }
    // True for a button that could be pressed now: interactable itself and not hidden by a parent.
    // The widget must exist, as it is used unchecked.
    bool live(const std::string& id) {
        auto* b = widget(id)->getComponent<Button>();
        return b && b->interactable() && widget(id)->activeInHierarchy();
    }
    // Borrowed from the lobby scene, so a case that loads the scene again has to look it up anew.
    UiLobbySelectedHero* panel = nullptr;
};

} // namespace

TEST_F(SelectedHero, ShowsTheFormationsFirstHeroThenTheHeroLastOpened) {
    const HeroAsset* first = nullptr;
    // Formation slots may be empty, so the first hero is the first slot that holds one, not simply
    // slot 0.
    for (HeroAsset* h : HeroRoster::heroFormation().listSlottedAsset())
        if (h && !first) first = h;
    ASSERT_NE(first, nullptr);
    ASSERT_NE(panel->heroAsset(), nullptr);
    EXPECT_EQ(panel->heroAsset()->id, first->id);
    select(6);
    EXPECT_EQ(panel->heroAsset()->id, 6);
    EXPECT_EQ(textOf("selectedName"), HeroRoster::getHeroAsset(6)->displayName);
    EXPECT_TRUE(shown("selectedOwned"));
    EXPECT_FALSE(shown("buttonSelectedUnlock"));
    select(3); // never owned
    EXPECT_FALSE(shown("selectedOwned"));
    ASSERT_TRUE(shown("buttonSelectedUnlock"));
    tap("buttonSelectedUnlock");
    EXPECT_EQ(lastToast(), UiLobbySelectedHero::kUnlockToast);
}

// The stat box previews the levels ahead of the hero's own, never below it and never past 25.
TEST_F(SelectedHero, TheStatBoxPreviewsLevelsFromTheHerosOwnUpTo25) {
    select(6); // level 3
    const HeroAsset& hero = *HeroRoster::getHeroAsset(6);
    // The expected text is computed for a given level and cut to a whole number, the way the panel
    // shows it.
    auto attackAt = [&](int level) { return std::to_string(int(heroStatValueAt(hero, StatType::Atk, level))); };
    EXPECT_EQ(textOf("textStatLevel"), "Lv.3");
    EXPECT_EQ(textOf("textStatAttack"), attackAt(3));
    EXPECT_FALSE(shown("heroSimulatePrev")) << "nothing below the hero's own level";
    tap("heroSimulateNext");
    EXPECT_EQ(textOf("textStatLevel"), "Lv.4");
    EXPECT_EQ(textOf("textStatAttack"), attackAt(4));
    // Makes sure the two levels give different texts; otherwise the comparison above would pass
    // with a label that never changed.
    EXPECT_NE(attackAt(4), attackAt(3));
    EXPECT_TRUE(shown("heroSimulatePrev"));
    tap("heroSimulatePrev");
    EXPECT_EQ(textOf("textStatLevel"), "Lv.3");
    EXPECT_FALSE(shown("heroSimulatePrev"));
    // From level 4 down to 3 and up to 25 takes 22 taps; the cap of 30 ends the loop if the button
    // never hides.
    for (int i = 0; i < 30 && shown("heroSimulateNext"); ++i) tap("heroSimulateNext");
    EXPECT_EQ(textOf("textStatLevel"), "Lv.25");
    EXPECT_FALSE(shown("heroSimulateNext")) << "the next button hides at the last level";
    EXPECT_EQ(HeroRoster::heroLevelStore().getLevel(6, 0), 3) << "a preview changes nothing";
    // The reset goes straight back to the hero's own level, which the preview never touched.
    tap("heroResetLevel");
    EXPECT_EQ(textOf("textStatLevel"), "Lv.3");
}

// The panel's level-up pays as the detail does: each price one short a toast and nothing spent,
// a double tap pays once, and the level stays through a restart.
TEST_F(SelectedHero, TheLevelUpPaysOnceRefusesShortPricesAndSurvivesARestart) {
    select(2); // level 2: 8 cards and 1,000 coins
    struct Short {
        int cards;
        int64_t coins;
        // An empty toast marks the row in which the button itself is expected to be dead.
        std::string toast;
    };
    for (const Short& c : {Short{8, 999, "Not enough"}, Short{7, 1000, ""}}) {
        HeroRoster::reservedCards().setReservedCards(2, c.cards);
        ResourceCoin::setValue(c.coins);
        // The button's state depends on the cards, so the panel has to hear of the change before
        // it is read.
        OnHeroDataChanged::trigger(HeroRoster::getHeroAsset(2));
        world.step();
        if (!c.toast.empty()) {
            ASSERT_TRUE(live("buttonSelectedUpgrade"));
            tap("buttonSelectedUpgrade");
            EXPECT_NE(lastToast().find(c.toast), std::string::npos) << lastToast();
        } else {
            EXPECT_FALSE(live("buttonSelectedUpgrade")) << "one card short: the button waits";
            // Tapped all the same: a dead button must not spend anything, which the checks below
            // confirm.
            tap("buttonSelectedUpgrade");
        }
        EXPECT_EQ(level(2), 2);
        EXPECT_EQ(cards(2), c.cards);
        EXPECT_EQ(ResourceCoin::value(), c.coins);
    }
    HeroRoster::reservedCards().setReservedCards(2, 8);
    ResourceCoin::setValue(1000);
    OnHeroDataChanged::trigger(HeroRoster::getHeroAsset(2));
    world.step();
    GameObject* button = widget("buttonSelectedUpgrade");
    // Two direct taps with a single frame between them. The first uses up all cards and coins, so
    // a second payment would show as level 4 or a negative stock.
    world.tap(Keldo::Testing::centreOf(button));
    world.step();
    world.tap(Keldo::Testing::centreOf(button));
    world.steps(2);
    EXPECT_EQ(level(2), 3) << "paid once";
    EXPECT_EQ(cards(2), 0);
    EXPECT_EQ(ResourceCoin::value(), 0);
    EXPECT_EQ(textOf("textStatLevel"), "Lv.3");
    EXPECT_EQ(textOf(widget("HeroRow2"), "textLevel"), "Lv.3") << "the row shows the new level at once";

    // Saved first, so that the values read after the reload can come from the store on its way
    // through a start.
    PreferenceStore::save();
    SceneManager::loadSceneNow(kStartSceneName);
    // The start scene needs this long to reach the lobby; the assertion after it tells a slow
    // start from a lost level.
    world.advance(6.6);
    ASSERT_NE(LobbyMainPanel::instance(), nullptr);
    EXPECT_EQ(level(2), 3);
    EXPECT_EQ(ResourceCoin::value(), 0);
}

// The acquired-hero cell shows the level and the cards towards the next one, full once they
// pay for it.
TEST_F(HeroPage, TheAcquiredHeroCellShowsItsProgressTowardsTheNextLevel) {
    // Built from its template and hung under the hero page, so the cell is tested without the list
    // it would normally stand in.
    GameObject* made = Templates::instantiate(ILvLobbyAcquiredHero::kTemplate, widget("heroPage")->transform());
    ASSERT_NE(made, nullptr);
    auto* cell = made->getComponent<ILvLobbyAcquiredHero>();
    ASSERT_NE(cell, nullptr);
    struct Case {
        int cards;
        std::string text;
        bool full;
    };
    cell->setData(HeroRoster::getHeroAsset(2)); // level 2: 8 cards
    // The counts rise past the price and then drop to 0, so a full state that isn't undone would
    // show. The text isn't capped: 11 cards read 11/8.
    for (const Case& c : {Case{3, "3/8", false}, Case{8, "8/8", true}, Case{11, "11/8", true}, Case{0, "0/8", false}}) {
        HeroRoster::reservedCards().setReservedCards(2, c.cards);
        OnHeroDataChanged::trigger(HeroRoster::getHeroAsset(2));
        world.step();
        EXPECT_EQ(textOf(made, "textLevel1"), "2");
        EXPECT_EQ(textOf(made, "textCardProgress"), c.text);
        EXPECT_EQ(made->findDescendant("fullfilledProgressBar")->activeSelf(), c.full) << c.cards;
        EXPECT_EQ(made->findDescendant("cardProgressBar")->activeSelf(), !c.full) << c.cards;
        EXPECT_EQ(made->findDescendant("upgradableMark")->activeSelf(), c.full) << c.cards;
        // The fill is checked only while the bar is visible: 3 cards of 8 give 0.375. A full cell
        // shows the other bar instead.
        if (!c.full) {
            EXPECT_FLOAT_EQ(made->findDescendant("cardProgressBar")->getComponent<Image>()->fillAmount(), float(c.cards) / 8.f);
        }
    }
    // The cell was added by hand, so the case removes it again from the page.
    destroy(made);
}

TEST_F(SelectedHero, ScreenshotOfTheHeroListWithItsSelectedHero) {
    select(6);
    Keldo::Testing::expectScreenshot(world, "lobby_hero_list");
    // The layout check complements the picture by naming each label that doesn't fit.
    const auto faults = Keldo::Testing::textLayoutFaults(widget("subPageHero"));
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

namespace {

// Keeps the slot of each event, so one comparison covers both how often a hero was replaced and
// where.
struct ReplacedCounter : IEventListener<OnHeroReplacedEvent> {
    std::vector<int> slots;
    void OnEvent(OnHeroReplacedEvent e) override { slots.push_back(e.indexInFormation); }
};

// A hero taking a place in the formation: the formation's six slots, one chosen.
class ReplacingFormation : public HeroPage {
protected:
    std::vector<int> formationIds() {
        std::vector<int> ids;
        // An empty slot gives 0, so the index in the list stays the slot number.
        for (HeroAsset* h : HeroRoster::heroFormation().listSlottedAsset()) ids.push_back(h ? h->id : 0);
        return ids;
    }
    // An owned hero outside the formation.
    int outsider() {
        const std::vector<int> in = formationIds();
        for (int id = 1; id <= 20; ++id)
            if (level(id) > 0 && std::find(in.begin(), in.end(), id) == in.end()) return id;
        return 0;
    }
    PopupReplacingFormationHero* open(int heroId) {
        // Opens the popup directly, with no path through the hero pages, and waits until its slots
        // can be tapped.
        showPopupReplacingFormationHero(*CanvasGlobal::instance(), HeroRoster::getHeroAsset(heroId));
        world.advance(0.6);
        return PopupReplacingFormationHero::instance();
    }
    GameObject* part(const std::string& id) {
        PopupReplacingFormationHero* popup = PopupReplacingFormationHero::instance();
        GameObject* g = popup ? popup->gameObject()->findDescendant(id) : nullptr;
        EXPECT_NE(g, nullptr) << id;
        return g;
    }
    void tapPart(const std::string& id) {
        if (GameObject* g = part(id)) {
            world.tap(Keldo::Testing::centreOf(g));
            world.steps(2);
        }
    }
    // A popup on its way out counts as closed, even though its object is still there and visible.
    bool open() {
        PopupReplacingFormationHero* popup = PopupReplacingFormationHero::instance();
        return popup && popup->gameObject()->activeInHierarchy() && !popup->isClosing();
    }
};

} // namespace

TEST_F(ReplacingFormation, ShowsTheFormationAndTheChosenSlotTakesTheNewHeroOnceAndForGood) {
    ASSERT_NE(LobbyResourceHolder::instance(), nullptr) << "the lobby carries its shared data";
    EXPECT_EQ(LobbyResourceHolder::instance()->listEventAttendanceAsset.size(),
              PersistenceAsset::instance().listEventAttendanceAsset.size());
    const std::vector<int> before = formationIds();
    ASSERT_GE(before.size(), 3u);
    const int newcomer = outsider();
    ASSERT_GT(newcomer, 0);
    ASSERT_NE(open(newcomer), nullptr);
    EXPECT_EQ(textOf(PopupReplacingFormationHero::instance()->gameObject(), "textInputHero"),
              HeroRoster::getHeroAsset(newcomer)->displayName + " joins the team");
    for (std::size_t i = 0; i < before.size(); ++i) {
        const std::string id = "formationHero" + std::to_string(i);
        EXPECT_TRUE(part(id)->activeSelf());
        EXPECT_EQ(textOf(part(id), id + "Name"), before[i] ? HeroRoster::getHeroAsset(before[i])->displayName : "Empty");
        if (before[i]) {
            // A slot may hold a hero at level 0; its level label is then empty instead of showing
            // Lv.0.
            const int l = level(before[i]);
            EXPECT_EQ(textOf(part(id), id + "Level"), l > 0 ? "Lv." + std::to_string(l) : "") << "no level for a hero not owned";
        }
    }

    ReplacedCounter replaced;
    // The bus is given the address of a local object, so it has to be taken off again before the
    // case ends.
    EventBus::AddListener<OnHeroReplacedEvent>(&replaced);
    // A second tap two frames later, on another slot, changes nothing more.
    tapPart("formationHero1");
    tapPart("formationHero2");
    world.advance(0.6);
    EXPECT_FALSE(open());
    std::vector<int> expected = before;
    expected[1] = newcomer;
    EXPECT_EQ(formationIds(), expected);
    EventBus::RemoveListener<OnHeroReplacedEvent>(&replaced);
    // Exactly one event, for slot 1: the second tap must not have announced anything.
    EXPECT_EQ(replaced.slots, std::vector<int>{1});

    // A hero already in the formation swaps places with the chosen slot's.
    ASSERT_NE(open(newcomer), nullptr);
    tapPart("formationHero0");
    world.advance(0.6);
    // The newcomer stood in slot 1 and now takes slot 0, whose hero moves to slot 1. Without the
    // swap the newcomer would stand in the formation twice.
    std::swap(expected[0], expected[1]);
    EXPECT_EQ(formationIds(), expected);

    PreferenceStore::save();
    SceneManager::loadSceneNow(kStartSceneName);
    world.advance(6.6);
    ASSERT_NE(LobbyMainPanel::instance(), nullptr);
    // The ids are read from the roster after the reload, so the swapped order has to have been
    // stored.
    EXPECT_EQ(formationIds(), expected) << "the formation stays through a restart";
}

TEST_F(ReplacingFormation, AHeroNotOwnedTakesNoPlace) {
    const std::vector<int> before = formationIds();
    ASSERT_NE(open(kMissing.front()), nullptr);
    tapPart("formationHero0");
    world.advance(0.2);
    EXPECT_EQ(lastToast(), PopupReplacingFormationHero::kNotOwnedToast);
    EXPECT_EQ(formationIds(), before);
    // The refusal keeps the popup open, unlike a successful choice, which closes it.
    EXPECT_TRUE(open());
}

TEST_F(ReplacingFormation, ScreenshotOfTheFormationChoice) {
    // Uses a hero from outside the formation, so the picture shows a real newcomer and not a swap.
    ASSERT_NE(open(outsider()), nullptr);
    world.advance(0.3);
    const auto faults = Keldo::Testing::textLayoutFaults(PopupReplacingFormationHero::instance()->gameObject());
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
    Keldo::Testing::expectScreenshot(world, "lobby_replacing_formation");
}
