/*
 * Exercises the lobby's shop: the daily slots with their stored draws, the chests with free and
 * paid openings, the advert-removal purchase and the price labels of the store cells. The fixture
 * finds cells by name, scrolls them into view and taps parts inside them, while balances and
 * packed slot values are read straight from the stores. Re-entering the lobby rebuilds the page
 * from the store, which is how the tests imitate a restart or a new day. Popups are closed before
 * the next tap on the page, and cell pointers have to be fetched again after a re-entry.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "AssetData/PersistenceAsset.h"
#include "Game/Lobby/ItemPackageDailyShop.h"
#include "Game/Lobby/ItemPackageIap.h"
#include "Game/Lobby/PanelDailyShop.h"
#include "Helper/ResourceCoin.h"
#include "Helper/ResourceDiamond.h"
#include "Helper/ResourceFreeAdTicket.h"
#include "Helper/StorePurchases.h"
#include "Popup/PopupBuyIapPackage.h"
#include "engine/platform/Publisher.h"
#include "Helper/TimedRewardSchedule.h"
#include "Popup/PopupListPackageReward.h"
#include "Popup/PopupOpenChest.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Utility/SceneSwitcher.h"
#include "engine/store/PreferenceStore.h"
#include "ZorvFoundation/Utility/LobbyEvents.h"
#include "tests/game/EventCounter.h"
#include "engine/core/Random.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "tests/game/Game/Lobby/LobbyTestSupport.h"

using namespace Keldo;
using Keldo::Engine::DateTime;

namespace {

// The shop page of a returning player's lobby, its scroll brought to a section.
class ShopPageWorld : public Keldo::Testing::LobbyWorld {
protected:
    void openShop() {
        tap("tabShop");
        world.advance(1.0);
    }
    Engine::ScrollView* scroll() {
        Engine::GameObject* object = widget("shopScroll");
        return object ? object->getComponent<Engine::ScrollView>() : nullptr;
    }
    // Taps go to screen positions, so a section below the fold has to be brought into view first.
    // The three frames let the scroll settle before a position is read.
    void scrollTo(const std::string& id) {
        Keldo::Testing::scrollIntoView(widget(id));
        world.steps(3);
    }
    // The assertions end this helper and not the test that called it. The part is looked up below
    // the cell because names such as \"buy\" occur in several cells.
    void tapIn(const std::string& cell, const std::string& part) {
        Engine::GameObject* object = widget(cell);
        ASSERT_NE(object, nullptr);
        Engine::GameObject* button = object->findDescendant(part);
        ASSERT_NE(button, nullptr) << cell << "/" << part;
        world.tap(Keldo::Testing::centreOf(button));
        world.steps(2);
    }
    std::string textOf(const std::string& cell, const std::string& part) {
        Engine::GameObject* object = widget(cell);
        Engine::GameObject* found = object ? object->findDescendant(part) : nullptr;
        Engine::Text* text = found ? found->getComponent<Engine::Text>() : nullptr;
        return text ? text->text() : std::string("<none>");
    }
    // The lobby entered again on the same profile, as after a restart of the game.
    void reenterLobby() {
        // Loading the scene again replaces the page's objects, so pointers taken before the call
        // must not be used after it.
        Engine::SceneManager::loadSceneNow(SceneSwitcher::kSceneLobby);
        world.advance(1.5);
        openShop();
    }
    ItemPackageDailyShop* slot(int index) {
        Engine::GameObject* object = widget("DailySlot" + std::to_string(index));
        return object ? object->getComponent<ItemPackageDailyShop>() : nullptr;
    }
    // Reads the packed number under the slot's own key and not the live cell. -1 stands for a
    // missing cell or a slot without a stored value.
    int stored(int index) {
        ItemPackageDailyShop* cell = slot(index);
        return cell ? Engine::PreferenceStore::getInt(cell->prefKey(), -1) : -1;
    }
    // The parents count too: a part in a hidden group is not shown.
    bool shown(const std::string& cell, const std::string& part) {
        Engine::GameObject* object = widget(cell);
        Engine::GameObject* found = object ? object->findDescendant(part) : nullptr;
        return found && found->activeInHierarchy();
    }
    void tapSlot(int index) {
        scrollTo("DailySlot" + std::to_string(index));
        tapIn("DailySlot" + std::to_string(index), "buy");
    }
    // showPopup is used here just to get hold of the popup. The check before it makes sure that
    // asking does not open one.
    PopupListPackageReward* rewardList() {
        CanvasGlobal* canvas = CanvasGlobal::instance();
        if (!canvas || !canvas->isAlreadyShown<PopupListPackageReward>()) return nullptr;
        return canvas->showPopup<PopupListPackageReward>();
    }
    // Hides the list directly instead of tapping it away, then waits until it no longer covers the
    // page.
    void closeRewardList() {
        if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->hidePopup<PopupListPackageReward>();
        world.advance(0.6);
    }
    std::string toast() const {
        CanvasGlobal* canvas = CanvasGlobal::instance();
        return canvas && canvas->lastToast() ? canvas->lastToast()->message : "";
    }
};

TEST_F(ShopPageWorld, ScreenshotsOfTheShopAtItsTopAndAtItsChests) {
    openShop();
    Keldo::Testing::expectScreenshot(world, "shop_top");
    scrollTo("ShopChests");
    Keldo::Testing::expectScreenshot(world, "shop_chests");
}

// Daily-shop slots by index, as the data lists them.
constexpr int kStoneSlot = 3;     // EquipmentEnhancementStone20, 3 a day for 4000 gold
constexpr int kHeroSlot = 5;      // HeroFragment1, 3 a day for 3000 gold
constexpr int kDiamondSlot = 4;   // EquipmentEnhancementStone50, 2 a day for 60 diamonds

TEST_F(ShopPageWorld, AFreshProfilesSlotsAreDrawnAndOnSale) {
    openShop();
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        ItemPackageDailyShop* cell = slot(i);
        ASSERT_NE(cell, nullptr);
        // remainingCount starts at the slot's stepLimit, so a slot without a stored value must not
        // be read as one with 0 buys left.
        EXPECT_GT(cell->remainingCount, 0) << "a slot the store held nothing for is a fresh draw, not sold out";
        EXPECT_FALSE(shown("DailySlot" + std::to_string(i), "soldOut"));
        // The draw is stored as soon as it is made, before any purchase, so that a later entry on
        // the same day finds it.
        EXPECT_EQ(ItemPackageDailyShop::unpackValue(stored(i)).remaining, cell->dailyShopAsset->stepLimit);
    }
    // Key 0 stands for no particular target, so these two slots must have drawn a real one.
    EXPECT_GT(slot(kStoneSlot)->entityAffectedKey(), 0);
    EXPECT_GT(slot(kHeroSlot)->entityAffectedKey(), 0);
    // Opening the page has already used up some seconds, so the countdown shows 13:59:5x and the
    // last digit is left open.
    EXPECT_NE(textOf("DailyShop", "dailyShopTimeLeft").find("13:59:5"), std::string::npos)
        << "10:00 is 14 hours before the daily reset: " << textOf("DailyShop", "dailyShopTimeLeft");
}

// 311 is key 3 (Luminar), one buy left, flag set: the slot sells Luminar stones once, then is
// sold out; short by one gold it shows the toast and takes nothing.
TEST_F(ShopPageWorld, APackedSlotValueLoadsAndIsBoughtDown) {
    // The decimal digits are the fields: key * 100 + remaining * 10 + flag, so 3, 1 and true give
    // 300 + 10 + 1 = 311.
    EXPECT_EQ(ItemPackageDailyShop::packValue(3, 1, true), 311);
    const auto parts = ItemPackageDailyShop::unpackValue(311);
    EXPECT_EQ(parts.key, 3);
    EXPECT_EQ(parts.remaining, 1);
    EXPECT_TRUE(parts.flag);

    openShop();
    // The value is written under the key of the live slot and takes effect when the lobby is
    // entered again. The date stays the same, so the slot is loaded and not redrawn.
    Engine::PreferenceStore::setInt(slot(kStoneSlot)->prefKey(), 311);
    reenterLobby();
    ItemPackageDailyShop* cell = slot(kStoneSlot);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->entityAffectedKey(), 3);
    EXPECT_EQ(cell->remainingCount, 1);
    EXPECT_TRUE(cell->flag);
    // rfind with start 0 returns 0 just when the title begins with the word.
    EXPECT_EQ(textOf("DailySlot3", "title").rfind("Luminar", 0), 0u) << textOf("DailySlot3", "title");

    // One gold short: besides the toast, the stored value must stay 311 and no reward list may
    // open.
    ResourceCoin::setValue(3999);
    tapSlot(kStoneSlot);
    EXPECT_FALSE(toast().empty());
    EXPECT_EQ(ResourceCoin::value(), 3999);
    EXPECT_EQ(stored(kStoneSlot), 311);
    EXPECT_EQ(rewardList(), nullptr);

    ResourceCoin::setValue(4000);
    tapSlot(kStoneSlot);
    EXPECT_EQ(ResourceCoin::value(), 0);
    PopupListPackageReward* list = rewardList();
    ASSERT_NE(list, nullptr);
    ASSERT_FALSE(list->listReward.empty());
    // The shared package record has itemId 0, as checked further down. The slot's key 3 has to be
    // put into the reward without being written back to that record, which other users of the
    // asset would then see.
    EXPECT_EQ(list->listReward.front().itemId, 3) << "what the slot showed is what it grants";
    closeRewardList();
    // 301 is key 3 with 0 buys left and the flag still set. Only the middle digit went down.
    EXPECT_EQ(stored(kStoneSlot), 301) << "the key is kept after a buy";
    EXPECT_TRUE(shown("DailySlot3", "soldOut"));
    EXPECT_EQ(cell->entityAffectedKey(), 3);
    EXPECT_EQ(PersistenceAsset::instance().listDailyShopAsset[kStoneSlot].productPackageAsset->listPackage.front().itemId, 0)
        << "the shared package record is not written";

    // Enough gold for another buy, so an unchanged balance shows that the slot refused because it
    // was sold out.
    ResourceCoin::setValue(4000);
    tapSlot(kStoneSlot);
    EXPECT_EQ(ResourceCoin::value(), 4000) << "a sold-out slot sells nothing";
}

TEST_F(ShopPageWorld, ADoubleTapOnASlotPaysOnce) {
    openShop();
    // 10000 gold would pay for three buys at 3000, so it is not a lack of money that stops the
    // second tap.
    ResourceCoin::setValue(10000);
    scrollTo("DailySlot5");
    Engine::GameObject* buy = widget("DailySlot5")->findDescendant("buy");
    world.tap(Keldo::Testing::centreOf(buy));
    world.step();
    // One frame after the first tap and on the same spot. A single payment leaves 7000 gold and 2
    // of the 3 buys.
    world.tap(Keldo::Testing::centreOf(buy));
    world.steps(2);
    EXPECT_EQ(ResourceCoin::value(), 7000);
    EXPECT_EQ(slot(kHeroSlot)->remainingCount, 2);
}

// Buys and keys stay through a restart on the same day; the first entry after midnight draws
// every slot anew with its full buys.
TEST_F(ShopPageWorld, SlotsKeepTheirKeysUntilMidnightAndAreRedrawnAfter) {
    openShop();
    ResourceDiamond::setValue(1000);
    tapSlot(kDiamondSlot);
    closeRewardList();
    std::vector<int> before;
    // The packed numbers hold key, count and flag together, so one comparison per slot covers all
    // three.
    for (int i = 0; i < 8; ++i) before.push_back(stored(i));
    // This slot allows 2 buys a day, so after one buy 1 is left; a redraw would bring it back to
    // 2.
    EXPECT_EQ(ItemPackageDailyShop::unpackValue(before[kDiamondSlot]).remaining, 1);

    reenterLobby();
    for (int i = 0; i < 8; ++i) EXPECT_EQ(stored(i), before[size_t(i)]) << "slot " << i;
    EXPECT_EQ(slot(kDiamondSlot)->remainingCount, 1);

    // Re-entering advances the world by 2.5 seconds, so the whole entry stays within the ten
    // seconds before midnight.
    world.setDeviceTime(DateTime(2026, 6, 15, 23, 59, 50));
    reenterLobby();
    EXPECT_EQ(slot(kDiamondSlot)->remainingCount, 1) << "not yet midnight";

    // Five seconds into the next day: the date has changed although little time has passed.
    world.setDeviceTime(DateTime(2026, 6, 16, 0, 0, 5));
    reenterLobby();
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(slot(i)->remainingCount, slot(i)->dailyShopAsset->stepLimit);
    }
}

// A panel of six stone slots and four hero-fragment slots of one type each, drawn with several
// seeds: no key twice within a type, and the sixth stone slot (five professions) gets None.
TEST_F(ShopPageWorld, TheDrawGivesNoKeyTwicePerPackageType) {
    // The rule must hold for whatever is drawn, so several seeds are tried, and a failing one can
    // be repeated.
    for (uint64_t seed : {1u, 7u, 42u, 1234u, 99991u}) {
        SCOPED_TRACE(seed);
        Engine::Random::seed(seed);
        Engine::GameObject* object = world.create("DrawPanel" + std::to_string(seed));
        // The panel is kept inactive and init is called by hand, after the ten slots are in its
        // list.
        object->setActive(false);
        auto* drawPanel = object->addComponent<PanelDailyShop>();
        std::vector<ItemPackageDailyShop*> slots;
        for (int i = 0; i < 10; ++i) {
            auto* cell = world.create("slot")->addComponent<ItemPackageDailyShop>();
            cell->packageType = i < 6 ? PackageType::EquipmentEnhancementStone20 : PackageType::HeroFragment1;
            drawPanel->listItemPackageDailyShop.emplace_back(cell);
            slots.push_back(cell);
        }
        drawPanel->init();
        std::set<int> stones, heroes;
        for (int i = 0; i < 6; ++i) stones.insert(slots[size_t(i)]->entityAffectedKey());
        for (int i = 6; i < 10; ++i) heroes.insert(slots[size_t(i)]->entityAffectedKey());
        // A set drops duplicates, so six slots giving six different values proves that no key came
        // twice. The values are the five professions 1 to 5 and 0 for none.
        EXPECT_EQ(stones, (std::set<int>{0, 1, 2, 3, 4, 5}));
        // Slots are served in list order, so the one left without a profession is the last stone
        // slot.
        EXPECT_EQ(slots[5]->entityAffectedKey(), 0);
        // Four different keys for four slots, and none of them 0: there are enough heroes for
        // these.
        EXPECT_EQ(heroes.size(), 4u);
        EXPECT_EQ(heroes.count(0), 0u);
        // The draw was stored under these keys. Without the removal the next seed could load the
        // old values instead of drawing its own.
        for (int i = 0; i < 10; ++i) Engine::PreferenceStore::deleteKey(slots[size_t(i)]->prefKey());
        Engine::destroy(object);
    }
}

// The chest's free opening uses its step at the tap: the free button gives way to the countdown
// at once, and a second tap while the chest still plays opens nothing more.
TEST_F(ShopPageWorld, AChestOpensFreeOncePerIntervalAndForItsPriceAtAnyTime) {
    // Moves the device clock far enough for the free opening to be due. The lobby is entered again
    // so that the chest cell starts from the new time.
    world.advanceDeviceTime(6 * 3600 + 5);
    reenterLobby();
    scrollTo("ShopChests");
    ASSERT_TRUE(shown("ShopChestNormal", "openFree"));
    EXPECT_FALSE(shown("ShopChestNormal", "countdown"));
    // Starts counting here, so the totals of 1 and 2 below belong to the two openings in this
    // test.
    Keldo::Testing::EventCounter<OnProductPackageRewarded> rewarded;
    const int diamonds = ResourceDiamond::value();
    tapIn("ShopChestNormal", "openFree");
    EXPECT_FALSE(shown("ShopChestNormal", "openFree"));
    EXPECT_TRUE(shown("ShopChestNormal", "countdown"));
    // Checked before the chest has finished playing: the allowance is used up by the tap itself
    // and not by the reward.
    EXPECT_EQ(TimedRewardSchedule::getRewardSnapshot(TimedRewardId::NormalChestAdFree, false).availableCount, 0);
    EXPECT_TRUE(CanvasGlobal::instance()->isAlreadyShown<PopupOpenChest>());
    // The three seconds let the chest play to its end. The reward event must have come once by
    // then.
    world.advance(3.0);
    EXPECT_EQ(rewarded.heard, 1);
    EXPECT_EQ(ResourceDiamond::value(), diamonds) << "the free opening costs nothing";
    closeRewardList();

    // The paid opening costs 150 diamonds. With 149 it answers with a toast, takes nothing and
    // opens no chest.
    ResourceDiamond::setValue(149);
    tapIn("ShopChestNormal", "openPaid");
    EXPECT_FALSE(toast().empty());
    EXPECT_EQ(ResourceDiamond::value(), 149);
    EXPECT_FALSE(CanvasGlobal::instance()->isAlreadyShown<PopupOpenChest>());

    ResourceDiamond::setValue(150);
    tapIn("ShopChestNormal", "openPaid");
    EXPECT_EQ(ResourceDiamond::value(), 0);
    EXPECT_TRUE(CanvasGlobal::instance()->isAlreadyShown<PopupOpenChest>());
    world.advance(3.0);
    EXPECT_EQ(rewarded.heard, 2);
    EXPECT_TRUE(shown("ShopChestNormal", "countdown")) << "a paid opening leaves the free allowance alone";
}

// The remove-adverts product pays its bonus (3500 diamonds, 10 free-advert tickets) in the
// purchase grant, once per purchase, whether the shop's cell or the remove-adverts pack sold it.
TEST_F(ShopPageWorld, RemoveAdvertsPaysItsBonusOnceFromEitherSurface) {
    openShop();
    // Both balances are compared with their starting values, so the test does not depend on what
    // the profile owns.
    const auto diamonds = ResourceDiamond::value();
    const auto tickets = ResourceFreeAdTicket::value();
    scrollTo("ShopAdFree");
    tapIn("ShopAdFree", "buy");
    world.steps(4);
    EXPECT_TRUE(StorePurchases::isAdsFree());
    EXPECT_EQ(ResourceDiamond::value(), diamonds + 3500);
    EXPECT_EQ(ResourceFreeAdTicket::value(), tickets + 10);
    // The granted purchase has to be consumed as well, so nothing is left over that could be
    // granted again.
    EXPECT_TRUE(Engine::Publisher::unconsumedPurchases().empty());
    closeRewardList();

    // The adverts are already off at this point, yet the pack can still be bought and has to pay
    // its bonus again.
    showPopupBuyRemoveAdPack(*CanvasGlobal::instance());
    world.advance(0.5);
    Engine::GameObject* buy = CanvasGlobal::instance()->gameObject()->findDescendant("buttonPurchase");
    ASSERT_NE(buy, nullptr);
    // Two taps one frame apart must lead to one purchase. Measured from the start, two purchases
    // make 2 * 3500 = 7000 diamonds and 2 * 10 = 20 tickets.
    world.tap(Keldo::Testing::centreOf(buy));
    world.step();
    world.tap(Keldo::Testing::centreOf(buy));
    world.steps(4);
    EXPECT_EQ(ResourceDiamond::value(), diamonds + 7000) << "one more purchase, one more bonus, not two";
    EXPECT_EQ(ResourceFreeAdTicket::value(), tickets + 20);
    world.advance(0.6);
    EXPECT_FALSE(CanvasGlobal::instance()->isAlreadyShown<PopupBuyIapPackage>(std::string("PopupBuyRemoveAdPack")))
        << "the pack closes once its purchase is reported";
}

// Every store cell of the shop page shows its store price on its buy button, the two
// advert-removal offers too.
TEST_F(ShopPageWorld, EveryStoreCellShowsItsPriceOnItsButton) {
    openShop();
    const std::vector<ItemPackageIap*> cells = widget("shopScroll")->getComponentsInChildren<ItemPackageIap>();
    // The loop below would pass on an empty list, so a minimum number of cells is required first.
    ASSERT_GT(cells.size(), 10u);
    for (ItemPackageIap* cell : cells) {
        SCOPED_TRACE(cell->gameObject()->name());
        ASSERT_NE(cell->textPrice.get(), nullptr);
        // The expected text is looked up by the cell's own package type, so a label filled from
        // another product would not match.
        EXPECT_EQ(cell->textPrice->text(), StorePurchases::getFormattedLocalizedPrice(cell->packageType));
        EXPECT_EQ(cell->textPrice->text().front(), '$');
    }
}

} // namespace
