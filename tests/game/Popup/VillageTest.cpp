/*
 * Buys from the village and the shops: a test rolls onto a tile, waits for its popup, taps a
 * button and then checks the coins, the goods and whether the die came back. The village opens the
 * camp and the general store on top of itself with offers of its own, while the Barrack, MagicShop
 * and Health tiles open their shop directly. The village tile returns the die at once; the barrack
 * holds it until the camp is done. Camp and card shop offers take time to open, so the world is
 * advanced before their prices and buttons are read.
 */
#include <gtest/gtest.h>

#include "Game/Core/ILvHealth.h"
#include "Game/Core/ILvHeroCard.h"
#include <functional>
#include <set>

#include "Helper/BattleSession.h"
#include "Helper/BonusCardRules.h"
#include "Popup/PopupGeneralStore.h"
#include "Popup/PopupHealth.h"
#include "Popup/PopupMagicCardShop.h"
#include "Popup/PopupMercenaryCamp.h"
#include "Popup/PopupVillage.h"
#include "tests/game/Popup/RunPopupFixture.h"

using namespace Keldo;
using Keldo::Testing::RunPopupFixture;

namespace {

class Village : public RunPopupFixture {
protected:
    // Gives null when the asset list has no card with this id, so the caller asserts on it first.
    const BonusCardAsset* card(BonusCardId id) const {
        for (const BonusCardAsset& c : PersistenceAsset::instance().listBonusCardAsset)
            if (c.cardId == id) return &c;
        return nullptr;
    }
    // The 1.5 seconds pass even when no village came up; the null then reaches the caller, who has
    // to check it.
    Engine::GameObject* openVillage() {
        rollOnto(TileEventType::Village);
        Engine::GameObject* village = waitFor<PopupVillage>();
        world.advance(1.5, kDt); // taps are held off while the gift flies in
        return village;
    }
};

TEST(VillageGift, GrowsWithTheReachedRound) {
    // 510 up to round 1, then 150 more a round: round 5 gives 510 + 4 * 150 = 1110.
    for (auto [round, gift] : {std::pair{0, 510}, {1, 510}, {2, 660}, {3, 810}, {5, 1110}}) EXPECT_EQ(PopupVillage::giftFor(round), gift);
}

TEST_F(Village, GiftThenTheCampSellsOneHeroAndClosesForTheVisit) {
    // openVillage() is not used here because it would run past the moment when the blocker is
    // still up.
    rollOnto(TileEventType::Village);
    Engine::GameObject* ui = waitFor<PopupVillage>();
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(find(ui, "raycastBlocker")->activeSelf()) << "no shop before the gift has landed";
    world.advance(1.5, kDt);
    EXPECT_FALSE(find(ui, "raycastBlocker")->activeSelf());
    EXPECT_TRUE(dieBack()) << "the village tile gives the die back as it queues its popup";
    EXPECT_EQ(player->currencyCoinInt(), 500 + 510);
    EXPECT_EQ(text(ui, "textRewardGold"), "Village gift: +510 coins");
    EXPECT_FALSE(interactable(ui, "buttonBuffHp")) << "every hero is at full HP";
    EXPECT_TRUE(find(ui, "buttonBuffHp")->findChild("Closed")->activeSelf());

    ASSERT_TRUE(tap(ui, "buttonCamp"));
    Engine::GameObject* camp = waitFor<PopupMercenaryCamp>();
    ASSERT_NE(camp, nullptr);
    world.advance(1.5, kDt); // the cards open, then the prices show
    auto* popup = camp->getComponent<PopupMercenaryCamp>();
    ASSERT_EQ(popup->heroOffers().size(), 3u);
    EXPECT_FALSE(popup->offersDrawnHere()) << "the village's own offers";
    // 1010 coins at this point, so a grade price of 1000 can still be paid and 2500 cannot.
    const float coins = player->currencyCoin();
    // Index of the cheapest offer the player can pay, or -1 for none; the assert below must pass
    // before it is cast to size_t.
    int cheapest = -1;
    for (int i = 0; i < 3; ++i) {
        const float price = float(BattleSession::getPrice(popup->heroOffers()[size_t(i)]->heroAsset->grade));
        EXPECT_EQ(popup->priceOf(i), price);
        EXPECT_EQ(interactable(camp, "buy" + std::to_string(i)), price < coins) << i;
        if (price < coins && (cheapest < 0 || price < popup->priceOf(cheapest))) cheapest = i;
    }
    ASSERT_GE(cheapest, 0);
    // The offer, its price and the roster are read before the tap, because the purchase closes the
    // camp.
    const auto hero = popup->heroOffers()[size_t(cheapest)];
    const int price = int(popup->priceOf(cheapest));
    const size_t heroes = player->listHero.size();
    // A hero the player already holds is not added again: the list grows by one only for a new
    // hero.
    const bool held = player->findHero(hero->heroAsset->id) != nullptr;
    ASSERT_TRUE(tap(camp, "buy" + std::to_string(cheapest), 1.0));
    EXPECT_EQ(shown<PopupMercenaryCamp>(), nullptr);
    EXPECT_EQ(player->currencyCoinInt(), 500 + 510 - price);
    EXPECT_EQ(player->listHero.size(), heroes + (held ? 0 : 1)) << "joins at once, from the village";
    EXPECT_NE(player->findHero(hero->heroAsset->id), nullptr);
    EXPECT_FALSE(interactable(ui, "buttonCamp")) << "one purchase per visit";

    ASSERT_TRUE(tap(ui, "close", 1.0));
    EXPECT_EQ(shown<PopupVillage>(), nullptr);
    EXPECT_TRUE(dieBack());
}

// The shops' price table: grade prices in the camp (strictly below the coins) and in the card
// shop (at most the coins), lowered by a held Discount card, which the purchase uses up.
TEST_F(Village, DiscountLowersThePricesAndIsUsedUpByTheCampPurchase) {
    ASSERT_NE(card(BonusCardId::Discount), nullptr);
    // The card goes into its slot before the roll, so the camp opens with the discount already
    // held.
    hole->listHoleItem[0]->setData(card(BonusCardId::Discount));
    // A fraction, not a percentage: 0.2 would turn a price of 250 into 250 * (1 - 0.2) = 200.
    const float d = card(BonusCardId::Discount)->valueFormation.listValue.front().value;
    rollOnto(TileEventType::Barrack);
    Engine::GameObject* camp = waitFor<PopupMercenaryCamp>();
    ASSERT_NE(camp, nullptr);
    EXPECT_FALSE(dieBack()) << "the barrack waits for the camp";
    world.advance(1.5, kDt);
    auto* popup = camp->getComponent<PopupMercenaryCamp>();
    EXPECT_TRUE(popup->offersDrawnHere());
    for (int i = 0; i < int(popup->heroOffers().size()); ++i)
        EXPECT_FLOAT_EQ(popup->priceOf(i), float(BattleSession::getPrice(popup->heroOffers()[size_t(i)]->heroAsset->grade)) * (1.f - d));
    int pick = -1;
    for (int i = 0; i < 3; ++i)
        if (interactable(camp, "buy" + std::to_string(i))) pick = i;
    ASSERT_GE(pick, 0);
    const float before = player->currencyCoin();
    const float price = popup->priceOf(pick);
    const int heroId = popup->heroOffers()[size_t(pick)]->heroAsset->id;
    ASSERT_TRUE(tap(camp, "buy" + std::to_string(pick), 3.0)); // the card flies to the board first
    EXPECT_FLOAT_EQ(player->currencyCoin(), before - price);
    EXPECT_NE(player->findHero(heroId), nullptr);
    EXPECT_FALSE(hole->hasBonusCard(BonusCardId::Discount)) << "the discount card is used up";
    EXPECT_TRUE(dieBack());

    struct Row {
        Grade grade;
        int price;
    };
    // getPrice() leaves the discount out: it gives the full price of a grade, which is why the
    // loop above applies 1 - d itself.
    for (const Row& r : {Row{Grade::Common, 50}, Row{Grade::Rare, 250}, Row{Grade::Epic, 1000}, Row{Grade::Legendary, 2500}})
        EXPECT_EQ(BattleSession::getPrice(r.grade), r.price);
}

TEST_F(Village, CardShopSellsAtExactlyTheCoinsHeld) {
    rollOnto(TileEventType::MagicShop);
    Engine::GameObject* shop = waitFor<PopupMagicCardShop>();
    ASSERT_NE(shop, nullptr);
    world.advance(1.5, kDt);
    auto* popup = shop->getComponent<PopupMagicCardShop>();
    ASSERT_EQ(popup->cardOffers().size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(interactable(shop, "buy" + std::to_string(i)), popup->priceOf(i) <= player->currencyCoin()) << i;
    // The cheapest offer has the best chance to fit into the 500 coins; the assert below makes
    // sure that it does.
    int pick = 0;
    for (int i = 0; i < 3; ++i)
        if (popup->priceOf(i) < popup->priceOf(pick)) pick = i;
    ASSERT_LE(popup->priceOf(pick), player->currencyCoin());
    const float price = popup->priceOf(pick);
    const auto* asset = popup->cardOffers()[size_t(pick)]->magicCardAsset;
    ASSERT_TRUE(tap(shop, "buy" + std::to_string(pick), 3.0));
    EXPECT_EQ(player->currencyCoinInt(), 500 - int(price));
    EXPECT_NE(player->findCard(asset), nullptr);
    EXPECT_TRUE(dieBack());
}

TEST_F(Village, HealerHealsThirtyOrAllPercentForItsRoundPrice) {
    RHero& hero = *player->listHero.front();
    hero.updateHpPercent(-0.1f); // at 90 %
    rollOnto(TileEventType::Health);
    Engine::GameObject* ui = waitFor<PopupHealth>();
    ASSERT_NE(ui, nullptr);
    auto* healer = ui->getComponent<PopupHealth>();
    ASSERT_EQ(healer->healFractions, (std::vector<float>{0.3f, 1.0f}));
    // Entry i of healFractions belongs to button heal i: 30 % costs 300 and a full heal 1000. The
    // 500 coins pay for the first only and leave 200.
    EXPECT_EQ(healer->listIlvHealth[0]->coin(), 300);
    EXPECT_EQ(healer->listIlvHealth[1]->coin(), 1000);
    EXPECT_EQ(text(ui, "heal0"), "300 coins");
    ASSERT_TRUE(tap(ui, "heal0", 1.0));
    EXPECT_EQ(shown<PopupHealth>(), nullptr);
    EXPECT_TRUE(hero.isFullHp()) << "90 % + 30 % stops at the maximum";
    EXPECT_EQ(player->currencyCoinInt(), 200);
    EXPECT_TRUE(dieBack());
}

TEST_F(Village, GeneralStoreSellsABonusCardIntoTheSlots) {
    Engine::GameObject* ui = openVillage();
    ASSERT_NE(ui, nullptr);
    auto* village = ui->getComponent<PopupVillage>();
    ASSERT_EQ(village->listBonusCardAsset().size(), 3u);
    // A set drops repeated pointers, so three entries left means three different cards.
    std::set<const BonusCardAsset*> distinct(village->listBonusCardAsset().begin(), village->listBonusCardAsset().end());
    EXPECT_EQ(distinct.size(), 3u);
    ASSERT_TRUE(tap(ui, "buttonBonusCard"));
    Engine::GameObject* store = waitFor<PopupGeneralStore>();
    ASSERT_NE(store, nullptr);
    const BonusCardAsset* bought = village->listBonusCardAsset()[0];
    const int price = BonusCardRules::getPrice(bought->cardId);
    const int coins = player->currencyCoinInt();
    EXPECT_EQ(interactable(store, "buy0"), coins >= price);
    ASSERT_TRUE(tap(store, "buy0", 1.0));
    EXPECT_EQ(player->currencyCoinInt(), coins - price);
    EXPECT_TRUE(hole->hasBonusCard(bought->cardId));
    EXPECT_FALSE(interactable(ui, "buttonBonusCard"));
}

// The board's shop buttons tapped twice two frames apart: one purchase, paid once.
TEST_F(Village, EveryShopButtonTappedTwicePaysOnce) {
    // open brings a shop up and price reads what its first offer costs, so one loop can run the
    // same double tap on all three shops.
    struct Row {
        const char* name;
        std::function<Engine::GameObject*()> open;
        std::function<float(Engine::GameObject*)> price; // of the first offer
    };
    const std::vector<Row> rows = {
        {"camp", [&] { rollOnto(TileEventType::Barrack); return waitFor<PopupMercenaryCamp>(); },
         [](Engine::GameObject* ui) { return ui->getComponent<PopupMercenaryCamp>()->priceOf(0); }},
        {"card shop", [&] { rollOnto(TileEventType::MagicShop); return waitFor<PopupMagicCardShop>(); },
         [](Engine::GameObject* ui) { return ui->getComponent<PopupMagicCardShop>()->priceOf(0); }},
        {"general store",
         [&]() -> Engine::GameObject* {
             Engine::GameObject* village = openVillage();
             if (!village || !tap(village, "buttonBonusCard")) return nullptr;
             return waitFor<PopupGeneralStore>();
         },
         [&](Engine::GameObject*) {
             // The store object is ignored: the price comes from the village, which has to be
             // still showing beneath the store.
             return float(BonusCardRules::getPrice(shownPopup<PopupVillage>()->listBonusCardAsset()[0]->cardId));
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Emptied for each row, so that no held card, such as a discount, changes the price.
        for (const auto& slot : hole->listHoleItem) slot->setData(nullptr);
        // Adding the difference sets the coins to exactly 20000, whatever the rows before have
        // spent.
        player->updateCoin(20000.f - player->currencyCoin(), true);
        Engine::GameObject* ui = row.open();
        ASSERT_NE(ui, nullptr);
        world.advance(1.5, kDt); // the offers open, then the prices show
        ASSERT_TRUE(interactable(ui, "buy0"));
        const float coins = player->currencyCoin();
        const float price = row.price(ui);
        ASSERT_GT(price, 0.f);
        // No time passes with this tap, so the second one comes just two frames later, while the
        // first purchase may still be playing out.
        ASSERT_TRUE(tap(ui, "buy0", 0.0));
        world.steps(2, kDt);
        // The result is ignored because the button may be gone or refuse the tap; the coins decide
        // whether the test passes.
        if (find(ui, "buy0")->activeInHierarchy()) tap(ui, "buy0", 0.0);
        world.advance(3.0, kDt);
        EXPECT_FLOAT_EQ(player->currencyCoin(), coins - price) << "one purchase, paid once";
        // The next row needs the die for its own roll; this waits up to 40 * 0.5 = 20 seconds more
        // for it.
        for (int i = 0; i < 40 && !dieBack(); ++i) world.advance(0.5, kDt);
        if (Engine::GameObject* village = shown<PopupVillage>()) tap(village, "close", 1.0);
    }
}

} // namespace
