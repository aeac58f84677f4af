/*
 * Plays the lobby's shop offers as a player does: popups are opened, their parts tapped, and
 * wallets, stored progress and widgets compared before and after. The fixture's templates find a
 * part by popup type and id, so the popup has to be open first. Many tests tap one button twice, a
 * frame apart, to show that a claim or purchase is paid once. The reward list is closed before the
 * widgets beneath it are used again. To reach the next day's reward, a popup is closed, device
 * time moved by a day and the popup opened again.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "Helper/BattlePassProgress.h"
#include "Helper/MembershipTracker.h"
#include "Helper/PackageRewards.h"
#include "Helper/ResourceCoin.h"
#include "Helper/ResourceDiamond.h"
#include "Helper/StaminaStore.h"
#include "Helper/StorePurchases.h"
#include "Game/Lobby/ItemPackageIap.h"
#include "Helper/BlackMarketStore.h"
#include "Popup/PopupBattlePass.h"
#include "Popup/PopupBlackMarket.h"
#include "Popup/PopupDailyDeal.h"
#include "Popup/PopupMythicSale.h"
#include "Helper/ResourceFreeAdTicket.h"
#include "Helper/ResourceGoldenKey.h"
#include "Helper/TimedRewardSchedule.h"
#include "ZorvFoundation/Utility/PackageDayRewards.h"
#include "Popup/PopupListPackageReward.h"
#include "Popup/PopupMembership.h"
#include "Popup/PopupOpenChest.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/LobbyEvents.h"
#include "engine/platform/Publisher.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/game/Game/Lobby/LobbyTestSupport.h"

using namespace Keldo;
using Keldo::Engine::GameObject;

namespace {

// The lobby with the shop's offer popups opened from their feature buttons; every tap lands on a
// widget the player sees.
class ShopOffers : public Keldo::Testing::LobbyWorld {
protected:
    // Returns the popup of this type, or null when it is not on show. The isAlreadyShown test
    // comes first because showPopup could otherwise open the popup, and a mere question must not
    // change the screen.
    template <typename T> T* popup() {
        CanvasGlobal* canvas = CanvasGlobal::instance();
        return canvas && canvas->isAlreadyShown<T>() ? canvas->showPopup<T>() : nullptr;
    }
    // A popup that is not open, or an id it does not have, marks the test as failed but lets it
    // run on, and null comes back. Code that uses the result directly relies on the part being
    // there.
    template <typename T> GameObject* in(const std::string& id) {
        T* p = popup<T>();
        GameObject* part = p ? p->gameObject()->findDescendant(id) : nullptr;
        EXPECT_NE(part, nullptr) << id;
        return part;
    }
    // Scrolls the part into view and lets two frames pass before its centre is read, so the tap
    // goes to where the part now lies. The double-tap checks tap by position instead, to keep
    // their taps one frame apart.
    template <typename T> void tapIn(const std::string& id) {
        if (GameObject* part = in<T>(id)) {
            Keldo::Testing::scrollIntoView(part);
            world.steps(2);
            world.tap(Keldo::Testing::centreOf(part));
            world.steps(2);
        }
    }
    // A hidden part just gives false, but an id that does not exist also fails the test, because
    // the lookup goes through in().
    template <typename T> bool shownIn(const std::string& id) {
        GameObject* part = in<T>(id);
        return part && part->activeInHierarchy();
    }
    // The reward list and the chests it opens, answered one by one with the back key.
    void closeRewardList() {
        // Looks at the canvas's direct children by name, which covers both popup kinds in one
        // pass. activeSelf skips those that are there but switched off.
        auto rewardShown = [] {
            Engine::Transform* root = CanvasGlobal::instance()->canvasTransform.get();
            for (int i = 0; root && i < root->childCount(); ++i) {
                GameObject* object = root->child(i)->gameObject();
                if (object->activeSelf() && (object->name() == "Popups/PopupListPackageReward" || object->name() == "Popups/PopupOpenChest"))
                    return true;
            }
            return false;
        };
        // Each round gives the popup a second, presses back, then leaves time for it to close or
        // for the next one to appear. Sixteen rounds at most, so a popup that stays open cannot
        // hang the test.
        for (int i = 0; i < 16 && rewardShown(); ++i) {
            world.advance(1.0);
            world.pressBack();
            world.advance(0.6);
        }
    }
    std::string toast() const {
        CanvasGlobal* canvas = CanvasGlobal::instance();
        return canvas && canvas->lastToast() ? canvas->lastToast()->message : "";
    }
    // Takes the Text on the part itself and, failing that, one found below it, so a button's id
    // gives the button's label.
    template <typename T> std::string textIn(const std::string& id) {
        GameObject* part = in<T>(id);
        Engine::Text* text = part ? part->getComponent<Engine::Text>() : nullptr;
        if (!text && part) text = part->getComponentInChildren<Engine::Text>();
        return text ? text->text() : "";
    }
    void openBlackMarket() {
        tap("buttonBlackMarket");
        world.advance(0.8);
        ASSERT_NE(popup<PopupBlackMarket>(), nullptr);
    }
    void openBattlePass() {
        tap("buttonBattlePass");
        world.advance(0.8);
        ASSERT_NE(popup<PopupBattlePass>(), nullptr);
    }
    // The cell of pass level `level` (from 1) on track `tier` (0 free, 1 standard, 2 premium).
    static std::string cell(int level, int tier) { return std::to_string(level - 1) + "_" + std::to_string(tier); }
    // 1 locked, 2 claimable, 3 claimed, 0 for a cell showing none of them.
    int stateOf(int level, int tier) {
        // The ids count levels from 0: level 15 on the standard track is asked for as
        // passClaimed14_1. The first marker found active decides, so claimed wins over claimable
        // and claimable over locked.
        if (shownIn<PopupBattlePass>("passClaimed" + cell(level, tier))) return 3;
        if (shownIn<PopupBattlePass>("passClaim" + cell(level, tier))) return 2;
        if (shownIn<PopupBattlePass>("passLocked" + cell(level, tier))) return 1;
        return 0;
    }
};

// Zero experience already counts as level 1, so one free cell is claimable and the rest of the
// grid is locked.
TEST_F(ShopOffers, AtNoExperienceOnlyTheFirstFreeRewardIsClaimedAndOnlyOnce) {
    BattlePassProgress::setXp(0);
    openBattlePass();
    EXPECT_FLOAT_EQ(in<PopupBattlePass>("passSlider")->getComponent<Engine::Slider>()->value(), 0.f);
    for (int level = 1; level <= PopupBattlePass::kLevels; ++level)
        for (int tier = 0; tier < 3; ++tier) {
            SCOPED_TRACE(cell(level, tier));
            EXPECT_EQ(stateOf(level, tier), level == 1 && tier == 0 ? 2 : 1);
        }
    const auto gold = ResourceCoin::value();
    const std::string claim = "passClaim" + cell(1, 0);
    // The button is looked up once and tapped twice by position, with a single frame between the
    // taps for a second claim to slip in.
    GameObject* button = in<PopupBattlePass>(claim);
    world.tap(Keldo::Testing::centreOf(button));
    world.step();
    world.tap(Keldo::Testing::centreOf(button));
    world.steps(2);
    EXPECT_EQ(ResourceCoin::value(), gold + 300) << "a double tap pays once";
    EXPECT_TRUE(BattlePassProgress::isClaimed(BattlePassTier::Free, 1));
    closeRewardList();
    EXPECT_EQ(stateOf(1, 0), 3);
    EXPECT_FALSE(PopupBattlePass::hasClaimable());

    tapIn<PopupBattlePass>("close");
    world.advance(0.6);
    // Loading the lobby again builds new widgets, so the claimed mark seen below has to come from
    // the stored progress.
    Engine::SceneManager::loadSceneNow(SceneSwitcher::kSceneLobby);
    world.advance(1.5);
    openBattlePass();
    EXPECT_EQ(stateOf(1, 0), 3) << "the claim is kept when the lobby is entered again";
    EXPECT_EQ(stateOf(2, 0), 1);
}

// Each level's rewards open with its experience; a paid track also needs its membership. The
// membership is bought through the store from the pass's own unlock button.
TEST_F(ShopOffers, PaidTracksOpenWithTheirMembershipBoughtThroughTheStore) {
    // Enough experience for the last level takes experience out of the question: what stays locked
    // below is locked for want of a membership.
    BattlePassProgress::setXp(BattlePassProgress::getXpOfLevel(PopupBattlePass::kLevels));
    openBattlePass();
    EXPECT_FLOAT_EQ(in<PopupBattlePass>("passSlider")->getComponent<Engine::Slider>()->value(), 1.f);
    for (int level : {1, 8, 15}) {
        EXPECT_EQ(stateOf(level, 0), 2) << level;
        EXPECT_EQ(stateOf(level, 1), 1) << level;
        EXPECT_EQ(stateOf(level, 2), 1) << level;
    }
    Keldo::Testing::expectScreenshot(world, "battle_pass");

    tapIn<PopupBattlePass>("passLocked" + cell(15, 1));
    world.advance(0.8);
    ASSERT_NE(popup<PopupMembership>(), nullptr) << "a locked paid reward offers the membership";
    EXPECT_NE(in<PopupMembership>("cardBuy0")->getComponentInChildren<Engine::Text>()->text().find('$'), std::string::npos)
        << "the price is on the buy button";
    const auto diamonds = ResourceDiamond::value();
    GameObject* buy = in<PopupMembership>("cardBuy0");
    world.tap(Keldo::Testing::centreOf(buy));
    world.step();
    world.tap(Keldo::Testing::centreOf(buy));
    world.steps(6);
    EXPECT_TRUE(MembershipTracker::isPurchasedMembership(MembershipType::Standard));
    EXPECT_EQ(MembershipTracker::getDaysBoughtMembership(MembershipType::Standard), MembershipTracker::kDurationDays)
        << "a double tap buys one period";
    // The purchase pays the membership's package and the day's reward: 3000 + 200 diamonds.
    EXPECT_EQ(ResourceDiamond::value(), diamonds + 3200);
    // An unconsumed purchase would still be waiting to be delivered; an empty list shows that this
    // one is finished with.
    EXPECT_TRUE(Engine::Publisher::unconsumedPurchases().empty());
    closeRewardList();

    for (int level : {1, 8, 15}) {
        EXPECT_EQ(stateOf(level, 1), 2) << "the standard track opens with its membership: " << level;
        EXPECT_EQ(stateOf(level, 2), 1) << "premium stays locked: " << level;
    }
    tapIn<PopupBattlePass>("passLocked" + cell(15, 2));
    world.advance(0.8);
    EXPECT_NE(popup<PopupMembership>(), nullptr);
}

// Follows the premium card over two days. The purchase brings up a claim button that is switched
// off, because day one is already paid; a day later it works once and pays 200 diamonds and 20
// stamina.
TEST_F(ShopOffers, AMembershipPaysEachDayOnceAndItsFirstDayWithThePurchase) {
    tap("buttonMembership");
    world.advance(0.8);
    ASSERT_NE(popup<PopupMembership>(), nullptr);
    EXPECT_TRUE(shownIn<PopupMembership>("cardBuy1"));
    EXPECT_FALSE(shownIn<PopupMembership>("cardClaim1"));
    tapIn<PopupMembership>("cardBuy1");
    world.steps(6);
    ASSERT_TRUE(MembershipTracker::isPurchasedMembership(MembershipType::Premium));
    closeRewardList();
    EXPECT_TRUE(shownIn<PopupMembership>("cardClaim1"));
    EXPECT_FALSE(in<PopupMembership>("cardClaim1")->getComponent<Engine::Button>()->interactable())
        << "the purchase took today's reward";
    EXPECT_NE(in<PopupMembership>("cardStatus1")->getComponent<Engine::Text>()->text().find("30 days left"), std::string::npos);
    Keldo::Testing::expectScreenshot(world, "membership");

    tapIn<PopupMembership>("close");
    world.advance(0.6);
    // A full day lands on the next date whatever hour the test starts at. The popup was closed
    // first, so the reopened one reads the new day.
    world.advanceDeviceTime(24 * 3600);
    EXPECT_EQ(popup<PopupMembership>(), nullptr) << "closed";
    tap("buttonMembership");
    world.advance(0.8);
    ASSERT_NE(popup<PopupMembership>(), nullptr) << "opened again";
    ASSERT_TRUE(in<PopupMembership>("cardClaim1")->getComponent<Engine::Button>()->interactable());
    const auto diamonds = ResourceDiamond::value();
    const int stamina = StaminaStore::stamina();
    GameObject* claim = in<PopupMembership>("cardClaim1");
    world.tap(Keldo::Testing::centreOf(claim));
    world.step();
    world.tap(Keldo::Testing::centreOf(claim));
    world.steps(2);
    EXPECT_EQ(ResourceDiamond::value(), diamonds + 200) << "the second day pays the daily list alone, once";
    EXPECT_EQ(StaminaStore::stamina(), stamina + 20);
    EXPECT_TRUE(MembershipTracker::isClaimedRewardMembershipToday(MembershipType::Premium));
    closeRewardList();
    EXPECT_FALSE(in<PopupMembership>("cardClaim1")->getComponent<Engine::Button>()->interactable());
    EXPECT_NE(in<PopupMembership>("cardStatus1")->getComponent<Engine::Text>()->text().find("29 days left"), std::string::npos);
}

} // namespace

TEST_F(ShopOffers, TheBlackMarketSellsEachOfItsSixOffersOnceAtItsPrice) {
    openBlackMarket();
    // Read after the popup has opened. This is a copy, so the offers compared below stay the same
    // while the store changes.
    const std::vector<BlackMarketPackageItem> offers = BlackMarketStore::getListPackageFromCache();
    ASSERT_EQ(offers.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const std::string n = std::to_string(i);
        const bool diamonds = offers[size_t(i)].priceCurrency == int(CurrencyType::Diamond);
        // Diamonds and gold are the two currencies the market takes, so one flag settles both
        // icons: diamond shown means gold hidden, and the other way round.
        EXPECT_TRUE(diamonds || offers[size_t(i)].priceCurrency == int(CurrencyType::Gold));
        EXPECT_EQ(textIn<PopupBlackMarket>("offerBuy" + n), std::to_string(offers[size_t(i)].price)) << "the price is on the button";
        EXPECT_EQ(shownIn<PopupBlackMarket>("offerDiamond" + n), diamonds) << "beside its currency";
        EXPECT_EQ(shownIn<PopupBlackMarket>("offerGold" + n), !diamonds);
        EXPECT_FALSE(shownIn<PopupBlackMarket>("offerSoldOut" + n));
    }
    Keldo::Testing::expectScreenshot(world, "black_market");

    const BlackMarketPackageItem& offer = offers[2];
    // Together with money() this works on whichever wallet the offer is priced in, so the test
    // holds for either currency.
    auto setMoney = [&](int64_t value) {
        if (offer.priceCurrency == int(CurrencyType::Diamond)) ResourceDiamond::setValue(int(value));
        else ResourceCoin::setValue(value);
    };
    auto money = [&]() -> int64_t {
        return offer.priceCurrency == int(CurrencyType::Diamond) ? int64_t(ResourceDiamond::value()) : int64_t(ResourceCoin::value());
    };
    // The boundary from below: for a price of 500, a balance of 499 has to be refused and stay
    // 499, while the full 500 set later has to end at 0.
    setMoney(offer.price - 1);
    tapIn<PopupBlackMarket>("offerBuy2");
    EXPECT_FALSE(toast().empty()) << "short by one: a toast";
    EXPECT_EQ(money(), offer.price - 1) << "and nothing spent";
    EXPECT_FALSE(BlackMarketStore::isIndexPurchased(2));
    EXPECT_EQ(popup<PopupListPackageReward>(), nullptr);

    setMoney(offer.price);
    GameObject* buy = in<PopupBlackMarket>("offerBuy2");
    world.tap(Keldo::Testing::centreOf(buy));
    world.step();
    world.tap(Keldo::Testing::centreOf(buy));
    world.steps(2);
    EXPECT_EQ(money(), 0) << "exactly the price leaves nothing, and a double tap pays once";
    EXPECT_TRUE(BlackMarketStore::isIndexPurchased(2));
    ASSERT_NE(popup<PopupListPackageReward>(), nullptr);
    closeRewardList();
    EXPECT_TRUE(shownIn<PopupBlackMarket>("offerSoldOut2"));
    EXPECT_FALSE(in<PopupBlackMarket>("offerBuy2")->getComponent<Engine::Button>()->interactable());
}

TEST_F(ShopOffers, ThreeAdvertRefreshesRollNewOffersThenTheButtonIsOff) {
    openBlackMarket();
    // Gives the first refresh a purchased offer to clear: the loop below expects no sold-out mark
    // on the new offers.
    BlackMarketStore::setPurchasedIndex(2);
    EXPECT_EQ(textIn<PopupBlackMarket>("refreshLeft"), "Refreshes left: 3/3");
    for (int i = 0; i < 3; ++i) {
        GameObject* refresh = in<PopupBlackMarket>("buttonRefresh");
        world.tap(Keldo::Testing::centreOf(refresh));
        world.step();
        world.tap(Keldo::Testing::centreOf(refresh));
        // Waits out the whole advert and 2.5 seconds more, as the refresh is the reward for
        // watching it.
        world.advance(Engine::Publisher::kAdShowSeconds + 2.5);
        EXPECT_EQ(BlackMarketStore::getRefreshCountLeft(), 2 - i) << "one advert, one refresh";
        for (int k = 0; k < 6; ++k) EXPECT_FALSE(shownIn<PopupBlackMarket>("offerSoldOut" + std::to_string(k))) << "new offers are on sale";
    }
    EXPECT_EQ(textIn<PopupBlackMarket>("refreshLeft"), "No refreshes left: 0/3");
    EXPECT_FALSE(in<PopupBlackMarket>("buttonRefresh")->getComponent<Engine::Button>()->interactable());
}

// The market shows for four hours from its show-up; opened with 30 s left it counts them down
// and closes itself.
TEST_F(ShopOffers, TheBlackMarketClosesWithItsWindow) {
    // 3 h 59 min 30 s is 14370 of the 14400 seconds in four hours, which leaves the 30 seconds on
    // the label.
    world.advanceDeviceTime(3 * 3600 + 59 * 60 + 30);
    openBlackMarket();
    EXPECT_EQ(textIn<PopupBlackMarket>("marketTimeLeft"), "Closes in 00:00:30");
    // Twenty seconds leave about ten on the clock, so the popup is still there; thirteen more pass
    // the end with about three to spare for closing.
    world.advance(20.0);
    EXPECT_NE(popup<PopupBlackMarket>(), nullptr);
    world.advance(13.0);
    EXPECT_EQ(popup<PopupBlackMarket>(), nullptr) << "closed when its time ran out";
}

// An offer priced in anything but diamonds or gold is refused: nothing is granted for it.
TEST_F(ShopOffers, TheBlackMarketRefusesAnOfferInAnotherCurrency) {
    // The result is dropped: the call is made for its effect, and it comes before the cache is
    // written so that the hand-made offers are stored last.
    BlackMarketStore::getLastShowUpTime();
    BlackMarketPackageCache cache;
    // Six entries match the six slots of the market. They are priced in golden keys, a currency
    // type that exists but that the market does not accept.
    for (int i = 0; i < 6; ++i) cache.listPackage.push_back({int(RewardType::Artifact), 1, 3, int(CurrencyType::GoldenKey), 1});
    // Written straight to the preference store in the cache's own JSON form, so the popup loads
    // these offers in place of rolled ones.
    Engine::PreferenceStore::setString(BlackMarketStore::kCacheKey, cache.toJson());
    openBlackMarket();
    world.expectError("does not take");
    tapIn<PopupBlackMarket>("offerBuy0");
    EXPECT_FALSE(BlackMarketStore::isIndexPurchased(0));
    EXPECT_EQ(popup<PopupListPackageReward>(), nullptr);
}

// The daily deal sells once a day through the store, from its popup or the shop page's cell, and
// either surface then shows it bought.
TEST_F(ShopOffers, TheDailyDealIsBoughtOnceADayFromItsPopupOrTheShop) {
    showPopupDailyDeal(*CanvasGlobal::instance());
    world.advance(0.8);
    ASSERT_NE(popup<PopupDailyDeal>(), nullptr);
    EXPECT_EQ(textIn<PopupDailyDeal>("dealDiamondAmount"), "x1800");
    EXPECT_EQ(textIn<PopupDailyDeal>("dealHeartAmount"), "x25");
    EXPECT_EQ(textIn<PopupDailyDeal>("dealTicketAmount"), "x5");
    EXPECT_EQ(textIn<PopupDailyDeal>("dealBuy"), "$1.99") << "the price is on the button";
    EXPECT_EQ(textIn<PopupDailyDeal>("dealBuyCount"), "Bought today: 0/1");
    Keldo::Testing::expectScreenshot(world, "daily_deal");
    // The amounts checked below are the ones the popup has just promised: 1800 diamonds, 25
    // stamina and 5 advert tickets.
    const auto diamonds = ResourceDiamond::value();
    const auto tickets = ResourceFreeAdTicket::value();
    const int stamina = StaminaStore::stamina();
    GameObject* buy = in<PopupDailyDeal>("dealBuy");
    world.tap(Keldo::Testing::centreOf(buy));
    world.step();
    world.tap(Keldo::Testing::centreOf(buy));
    world.steps(6);
    EXPECT_EQ(ResourceDiamond::value(), diamonds + 1800) << "a double tap pays once";
    EXPECT_EQ(ResourceFreeAdTicket::value(), tickets + 5);
    EXPECT_EQ(StaminaStore::stamina(), stamina + 25);
    EXPECT_EQ(TimedRewardSchedule::getRewardSnapshot(TimedRewardId::DailyDeal, false).availableCount, 0) << "the day's step is used";
    closeRewardList();
    EXPECT_EQ(textIn<PopupDailyDeal>("dealBuyCount"), "Bought today: 1/1");
    EXPECT_FALSE(in<PopupDailyDeal>("dealBuy")->getComponent<Engine::Button>()->interactable());
    tapIn<PopupDailyDeal>("close");
    world.advance(0.6);

    tap("tabShop");
    world.advance(1.0);
    GameObject* cell = widget("ShopDailyDeal");
    ASSERT_NE(cell, nullptr);
    Keldo::Testing::scrollIntoView(cell);
    world.steps(3);
    world.tap(Keldo::Testing::centreOf(cell->findDescendant("buy")));
    world.steps(6);
    // The popup and the shop's cell share one daily limit, so the refusal here has to leave the
    // diamonds alone and the purchase count at 1.
    EXPECT_EQ(toast(), ItemPackageIapDailyLimit::kLimitReachedText) << "the shop's cell knows the deal is bought";
    EXPECT_EQ(ResourceDiamond::value(), diamonds + 1800);
    EXPECT_EQ(StorePurchases::getPurchasedCount(PackageType::DailyDeal), 1);

    world.advanceDeviceTime(24 * 3600);
    showPopupDailyDeal(*CanvasGlobal::instance());
    world.advance(0.8);
    EXPECT_TRUE(in<PopupDailyDeal>("dealBuy")->getComponent<Engine::Button>()->interactable()) << "a new day, a new deal";
    EXPECT_EQ(textIn<PopupDailyDeal>("dealBuyCount"), "Bought today: 0/1");
}

// The mythic sale buys its own product; the purchase pays day 1 (its package), shows the sale
// bought, and every later day pays once from its own midnight.
TEST_F(ShopOffers, TheMythicSaleIsBoughtOnceAndPaysEachDayOnce) {
    // Day numbers start at 1 but the widget ids at 0: saleDay0 is day 1, the purchase's own
    // package, and saleDay1 is day 2.
    tap("buttonMythicSale");
    world.advance(0.8);
    ASSERT_NE(popup<PopupMythicSale>(), nullptr);
    EXPECT_EQ(textIn<PopupMythicSale>("buttonPurchase"), "$14.99");
    EXPECT_FALSE(shownIn<PopupMythicSale>("markerPurchased"));
    const auto diamonds = ResourceDiamond::value();
    const auto keys = ResourceGoldenKey::value();
    GameObject* buy = in<PopupMythicSale>("buttonPurchase");
    world.tap(Keldo::Testing::centreOf(buy));
    world.step();
    world.tap(Keldo::Testing::centreOf(buy));
    world.steps(6);
    EXPECT_TRUE(PopupMythicSale::isBought());
    EXPECT_EQ(ResourceDiamond::value(), diamonds + 1500) << "one purchase, paid once";
    EXPECT_EQ(ResourceGoldenKey::value(), keys + 3);
    EXPECT_TRUE(Engine::Publisher::unconsumedPurchases().empty());
    closeRewardList();
    EXPECT_TRUE(shownIn<PopupMythicSale>("markerPurchased")) << "shown bought";
    EXPECT_FALSE(shownIn<PopupMythicSale>("buttonPurchase"));
    EXPECT_TRUE(shownIn<PopupMythicSale>("saleClaimed0")) << "day 1 is the purchase itself";

    // A new baseline with day 1 already paid: taps on day 1 and on day 2, which is not open yet,
    // must leave it unchanged, and day 2 must later add exactly 300.
    const auto afterPurchase = ResourceDiamond::value();
    // A day is tapped beside its reward icons (they answer a tap with their own description).
    tapIn<PopupMythicSale>("saleDay0");
    tapIn<PopupMythicSale>("saleDay1");
    EXPECT_EQ(toast(), "Come back on day 2 for this reward");
    EXPECT_EQ(ResourceDiamond::value(), afterPurchase) << "day 1 paid again nothing, day 2 is not there yet";
    EXPECT_EQ(popup<PopupListPackageReward>(), nullptr);

    tapIn<PopupMythicSale>("close");
    world.advance(0.6);
    world.advanceDeviceTime(24 * 3600);
    tap("buttonMythicSale");
    world.advance(0.8);
    EXPECT_TRUE(shownIn<PopupMythicSale>("saleReady1"));
    const auto gold = ResourceCoin::value();
    GameObject* day2 = in<PopupMythicSale>("saleDay1");
    world.tap(Keldo::Testing::centreOf(day2));
    world.step();
    world.tap(Keldo::Testing::centreOf(day2));
    world.steps(2);
    EXPECT_EQ(ResourceDiamond::value(), afterPurchase + 300) << "day 2 pays once";
    EXPECT_EQ(ResourceCoin::value(), gold + 20000);
    EXPECT_TRUE(PackageDayRewards::isClaimedDayReward(2, PackageType::MythicSale));
    closeRewardList();
    EXPECT_TRUE(shownIn<PopupMythicSale>("saleClaimed1"));
    // Days 1 and 2 are taken and day 3 has not begun, so nothing waits.
    EXPECT_FALSE(PopupMythicSale::hasClaimableDay());
    Keldo::Testing::expectScreenshot(world, "mythic_sale");
}

// The red dots of the offers' buttons: the battle pass's while a reward can be claimed, the
// mythic sale's while a bought day waits.
TEST_F(ShopOffers, TheOfferButtonsDotsFollowWhatCanBeClaimed) {
    // Stored progress is changed directly in this test, so the event is sent to make the lobby
    // check its dots again, and two frames let them update. A missing dot counts as off.
    auto dot = [&](const std::string& button) {
        EventBus::TriggerEvent(CheckNotificationEvent{});
        world.steps(2);
        GameObject* d = widget(button + "Dot");
        return d && d->activeSelf();
    };
    BattlePassProgress::setXp(0);
    EXPECT_TRUE(dot("buttonBattlePass")) << "the first free reward waits";
    BattlePassProgress::setClaimed(BattlePassTier::Free, 1);
    EXPECT_FALSE(dot("buttonBattlePass"));
    BattlePassProgress::setXp(BattlePassProgress::getXpOfLevel(2));
    EXPECT_TRUE(dot("buttonBattlePass")) << "level 2 reached";

    EXPECT_FALSE(dot("buttonMythicSale")) << "not bought";
    // Starts the day rewards without going through the store. Day 1 counts as taken from the
    // start, so the dot waits for day 2.
    PackageDayRewards::startPackageRewardPeriod("MythicSale", true);
    EXPECT_FALSE(dot("buttonMythicSale")) << "day 1 came with the purchase";
    world.advanceDeviceTime(24 * 3600);
    EXPECT_TRUE(dot("buttonMythicSale")) << "day 2 waits";
}

// Reward cells name their reward in the player's words, never by a joined-up data name.
TEST(RewardWords, EveryRewardTypeHasAPlayersWord) {
    // Runs over the enum's name table, so a new reward type is covered as soon as it has an entry
    // there.
    for (const auto& [type, name] : EnumNames<RewardType>::entries) {
        const std::string word = PackageRewards::getStringPackageRewardType(type);
        SCOPED_TRACE(std::string(name));
        EXPECT_FALSE(word.empty());
        // Looks for a small letter followed directly by a capital, the mark of a joined name:
        // GoldenKey has n before K, while the space in Golden Key breaks the pair. It starts at 1
        // because each step looks one letter back. The casts matter because islower and isupper
        // are undefined for negative char values.
        for (size_t i = 1; i < word.size(); ++i)
            EXPECT_FALSE(std::islower(static_cast<unsigned char>(word[i - 1])) && std::isupper(static_cast<unsigned char>(word[i]))) << word;
    }
    EXPECT_EQ(PackageRewards::getStringPackageRewardType(RewardType::NormalChest), "Chest");
    EXPECT_EQ(PackageRewards::getStringPackageRewardType(RewardType::GoldenKey), "Golden Key");
}
