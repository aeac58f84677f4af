/*
 * Covers the board tiles whose reward depends on a draw or a choice, namely the roulette, the
 * statue and the two treasures, together with the purchase of run coins for diamonds. Most of
 * these tests roll the token onto a tile, let its popup play, and check both the amount paid and
 * the moment the die becomes available again. Draws are random in a run, so a test reads the drawn
 * result from the popup and works out the expected payout from it. The payout table and the share
 * of coin draws are tested on their own, without a run.
 */
#include <gtest/gtest.h>

#include "Helper/ResourceDiamond.h"
#include "Popup/ILvItemStateOfFortune.h"
#include "Popup/LvGoldenRoulette.h"
#include "Popup/PopupAskMoreRoulette.h"
#include "Popup/PopupGetDiamond.h"
#include "Popup/PopupGetIngameCoin.h"
#include "Popup/PopupGoldenRoulette.h"
#include "Popup/PopupStatueOfFortune.h"
#include "Popup/PopupTreasure1.h"
#include "Popup/PopupTreasure2.h"
#include "engine/core/Random.h"
#include "tests/game/Popup/RunPopupFixture.h"

using namespace Keldo;
using Keldo::Testing::RunPopupFixture;

namespace {

class ChanceTiles : public RunPopupFixture {};

TEST(GoldenRouletteResults, PayNothingDoubleOrTriple) {
    struct Row {
        int result, bet, coins;
    };
    // The payout is the full sum handed back, not the profit, since the bet is taken when the
    // reels start. A bet of 400 returns nothing for result 0, 800 for result 1, and 1200 for
    // results 2 and 4.
    for (const Row& r : {Row{0, 400, 0}, Row{1, 400, 800}, Row{2, 400, 1200}, Row{4, 400, 1200}, Row{1, 200, 400}}) {
        SCOPED_TRACE(r.result);
        EXPECT_EQ(PopupGoldenRoulette::payout(r.result, r.bet), r.coins);
    }
}

TEST_F(ChanceTiles, RouletteBetsSpinToTheDrawnResultAndPaysIt) {
    rollOnto(TileEventType::GoldenRoulette);
    Engine::GameObject* ui = waitFor<PopupGoldenRoulette>();
    ASSERT_NE(ui, nullptr);
    auto* roulette = ui->getComponent<PopupGoldenRoulette>();
    ASSERT_EQ(roulette->betAmounts(), (std::vector<int>{200, 400, 600}));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(text(ui, "bet" + std::to_string(i)), "Bet " + std::to_string(200 * (i + 1)) + " coins");
    // 500 start coins: a bet must stay strictly below them.
    ASSERT_EQ(player->currencyCoinInt(), 500);
    EXPECT_TRUE(interactable(ui, "bet0"));
    EXPECT_TRUE(interactable(ui, "bet1"));
    // With 500 coins the bets of 200 and 400 are open, while 600 is more than the player has.
    EXPECT_FALSE(interactable(ui, "bet2"));
    EXPECT_TRUE(dieBack()) << "the roulette tile gives the die back as it queues its popup";

    // The result is already drawn before a bet is placed, so it can be read here and used to
    // predict both the reels and the payout.
    const int result = roulette->indexResult();
    ASSERT_TRUE(tap(ui, "bet1"));
    // 500 - 400 = 100, and this is the base to which the payout is added below.
    EXPECT_EQ(player->currencyCoinInt(), 100) << "the bet is paid as the reels start";
    EXPECT_EQ(roulette->countRemain(), 0);
    EXPECT_FALSE(interactable(ui, "bet0"));
    world.advance(3.5, kDt); // the last reel's 2.8 s and half a second
    for (const auto& reel : roulette->listlvGoldenRoulette) {
        EXPECT_EQ(reel->shownCell(), 1) << "every reel stops on its result cell";
        // The middle cell must show the picture that belongs to the drawn result, so what the
        // player sees agrees with what is paid.
        EXPECT_EQ(reel->listItem[1]->sprite(), roulette->goldenRouletteSprites[size_t(result)]);
    }
    world.advance(1.5, kDt); // the coins land
    // Ends at 100 coins after a loss, 900 when the bet is doubled and 1300 when it is tripled.
    EXPECT_EQ(player->currencyCoinInt(), 100 + PopupGoldenRoulette::payout(result, 400));
    // The toast belongs to a loss, so this check runs only when the draw was 0.
    if (result == 0) {
        ASSERT_TRUE(CanvasGlobal::instance()->lastToast().has_value());
        EXPECT_EQ(CanvasGlobal::instance()->lastToast()->message, PopupGoldenRoulette::kLostText);
    }

    Engine::GameObject* ask = waitFor<PopupAskMoreRoulette>(3.0);
    ASSERT_NE(ask, nullptr) << "one extra spin is offered";
    ASSERT_TRUE(tap(ask, "buttonDecline", 1.0));
    EXPECT_EQ(shown<PopupGoldenRoulette>(), nullptr) << "declining closes the roulette";
    EXPECT_EQ(shown<PopupAskMoreRoulette>(), nullptr);
    EXPECT_TRUE(dieBack());
}

TEST_F(ChanceTiles, RouletteClosedMidSpinStillPaysTheSpin) {
    rollOnto(TileEventType::GoldenRoulette);
    Engine::GameObject* ui = waitFor<PopupGoldenRoulette>();
    ASSERT_NE(ui, nullptr);
    auto* roulette = ui->getComponent<PopupGoldenRoulette>();
    const int result = roulette->indexResult();
    ASSERT_TRUE(tap(ui, "bet0"));
    // Closed straight after the bet, with the reels still turning. The four seconds that follow
    // are enough for the spin to be settled without its popup.
    world.pressBack();
    world.advance(4.0, kDt);
    EXPECT_EQ(shown<PopupGoldenRoulette>(), nullptr);
    EXPECT_EQ(shown<PopupAskMoreRoulette>(), nullptr) << "the extra spin is dropped with the close";
    // 500 - 200 leaves 300, so the player ends with 300, 700 or 900 depending on the result.
    EXPECT_EQ(player->currencyCoinInt(), 300 + PopupGoldenRoulette::payout(result, 200));
    EXPECT_TRUE(dieBack());
}

TEST_F(ChanceTiles, StatueOffersItsThreeRewardsAndCoinPays170) {
    rollOnto(TileEventType::Fortune);
    Engine::GameObject* ui = waitFor<PopupStatueOfFortune>();
    ASSERT_NE(ui, nullptr);
    EXPECT_FALSE(dieBack()) << "the statue's tile waits for its choice";
    auto* statue = ui->getComponent<PopupStatueOfFortune>();
    std::vector<TileEventType> kinds;
    // The cell of the coin reward is looked up instead of assumed. It stays at -1 if no cell
    // offers coins, and the assertion below stops the test before a wrong button name is built.
    int coinCell = -1;
    for (size_t i = 0; i < statue->listIlvItemStateOfFortune.size(); ++i) {
        kinds.push_back(statue->listIlvItemStateOfFortune[i]->tileEvent());
        if (kinds.back() == TileEventType::Coin) coinCell = int(i);
    }
    // Sorting removes the order of the cells from the comparison. The expected list therefore has
    // to be written in the order of the enum's values.
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(kinds, (std::vector<TileEventType>{TileEventType::Coin, TileEventType::Treasure1, TileEventType::Crock}));
    ASSERT_GE(coinCell, 0);
    ASSERT_TRUE(tap(ui, "claim" + std::to_string(coinCell), 2.0));
    EXPECT_EQ(player->currencyCoinInt(), 500 + 170);
    EXPECT_TRUE(dieBack());
}

// The statue's action belongs to the chosen reward's flow: the die stays off while the queued
// treasure is still to come, and comes back once, when the treasure has paid.
TEST_F(ChanceTiles, StatueTreasureGivesTheDieBackOnlyWhenTheTreasureEnds) {
    rollOnto(TileEventType::Fortune);
    Engine::GameObject* ui = waitFor<PopupStatueOfFortune>();
    ASSERT_NE(ui, nullptr);
    auto* statue = ui->getComponent<PopupStatueOfFortune>();
    int cell = -1;
    for (size_t i = 0; i < statue->listIlvItemStateOfFortune.size(); ++i)
        if (statue->listIlvItemStateOfFortune[i]->tileEvent() == TileEventType::Treasure1) cell = int(i);
    ASSERT_GE(cell, 0);
    ASSERT_TRUE(tap(ui, "claim" + std::to_string(cell), 0.5));
    // Checks the die before each step, so a die given back for even one step between the two
    // popups is noticed. The loop ends after 20 steps if no treasure appears.
    for (int i = 0; i < 20 && !shown<PopupTreasure1>(); ++i) {
        EXPECT_FALSE(dieBack()) << "no roll while the treasure is queued";
        world.step(kDt);
    }
    ASSERT_NE(shown<PopupTreasure1>(), nullptr) << "the treasure follows the statue";
    EXPECT_FALSE(dieBack());
    // Keeps the coin balance from the first step at which the die is back; -1 means not yet.
    // Reading it later could hide a die that returned before the coins were paid.
    int coinsWhenDieBack = -1;
    for (int i = 0; i < 100 && coinsWhenDieBack < 0; ++i) {
        world.step(kDt);
        if (dieBack()) coinsWhenDieBack = player->currencyCoinInt();
    }
    EXPECT_EQ(coinsWhenDieBack, 500 + 170) << "the die comes back with the treasure's coins paid";
    // The extra two seconds would bring a second payment to light, if both the statue and the
    // treasure paid.
    world.advance(2.0, kDt);
    EXPECT_EQ(player->currencyCoinInt(), 500 + 170) << "the first treasure of round 1: 170 coins, once";
}

TEST_F(ChanceTiles, FirstTreasurePaysByRoundAndDieComesBack) {
    rollOnto(TileEventType::Treasure1);
    ASSERT_NE(waitFor<PopupTreasure1>(), nullptr);
    EXPECT_FALSE(dieBack());
    world.advance(3.0, kDt); // entrance, self-close, the coins' flight
    EXPECT_EQ(shown<PopupTreasure1>(), nullptr) << "the chest closes itself";
    // The amount is (reached round x 170 + 170) x 1. The first round counts as 0, so 170 is added
    // to the starting 500.
    EXPECT_EQ(player->currencyCoinInt(), 500 + (0 * 170 + 170) * 1);
    EXPECT_TRUE(dieBack());
}

// Closed by the back key before the chest opened, each treasure still pays once and gives the
// die back.
TEST_F(ChanceTiles, TreasuresClosedByBackKeyPayOnceAndGiveTheDieBack) {
    for (TileEventType kind : {TileEventType::Treasure1, TileEventType::Treasure2}) {
        SCOPED_TRACE(std::string(enumName(kind)));
        // Both treasures are opened in the same run, so the gains are measured from balances read
        // at the start of each pass.
        const int coins = player->currencyCoinInt(), diamonds = player->currencyDiamondInt();
        rollOnto(kind);
        for (int i = 0; i < 40 && !shown<PopupTreasure1>() && !shown<PopupTreasure2>(); ++i) world.step(kDt);
        ASSERT_TRUE(shown<PopupTreasure1>() || shown<PopupTreasure2>());
        // A single step after the popup appears puts the back key inside the entrance, before the
        // chest has opened.
        world.step(kDt);
        world.pressBack();
        world.advance(4.0, kDt);
        EXPECT_EQ(shown<PopupTreasure1>(), nullptr);
        EXPECT_EQ(shown<PopupTreasure2>(), nullptr);
        const int gainedCoins = player->currencyCoinInt() - coins, gainedDiamonds = player->currencyDiamondInt() - diamonds;
        if (kind == TileEventType::Treasure1) {
            EXPECT_EQ(gainedCoins, 170);
            EXPECT_EQ(gainedDiamonds, 0);
        } else {
            // A coin draw is worth 170 and a diamond draw 25 in this round. The remainders are
            // checked first because the integer division below would drop them. Two coin draws and
            // one diamond draw give 340 and 25, and 340 / 170 + 25 / 25 = 3.
            EXPECT_EQ(gainedCoins % 170, 0);
            EXPECT_EQ(gainedDiamonds % 25, 0);
            EXPECT_EQ(gainedCoins / 170 + gainedDiamonds / 25, 3) << "three draws, paid once";
        }
        EXPECT_TRUE(dieBack());
    }
}

class ChanceTilesRoundThree : public RunPopupFixture {
protected:
    // Puts the run in round 3, which the map reports as 2 because it counts from zero.
    void arrange(GcVanto& controller) override {
        controller.testMap = true;
        controller.mapForTest = 1;
        controller.roundForTest = 3;
    }
};

TEST_F(ChanceTilesRoundThree, TreasuresScaleWithTheReachedRound) {
    ASSERT_EQ(map->reachedRound(), 2);
    int coins = player->currencyCoinInt();
    rollOnto(TileEventType::Treasure1);
    // Long enough for the whole sequence, from the popup's entrance to the landing of the coins,
    // without help from the test.
    world.advance(4.0, kDt);
    EXPECT_EQ(player->currencyCoinInt() - coins, 510) << "(2 x 170 + 170) x 1";
    EXPECT_TRUE(dieBack());

    coins = player->currencyCoinInt();
    const int diamonds = player->currencyDiamondInt();
    rollOnto(TileEventType::Treasure2);
    Engine::GameObject* ui = waitFor<PopupTreasure2>();
    ASSERT_NE(ui, nullptr);
    auto* treasure = ui->getComponent<PopupTreasure2>();
    world.advance(0.3, kDt); // the entrance ends: the draws are made
    const int coinDraws = treasure->coinDraws(), diamondDraws = treasure->diamondDraws();
    EXPECT_EQ(coinDraws + diamondDraws, 3);
    world.advance(4.0, kDt);
    // Each draw is worth three times its first-round amount: 510 coins or 75 diamonds. Two coin
    // draws and one diamond draw give 1020 coins and 75 diamonds.
    EXPECT_EQ(player->currencyCoinInt() - coins, 510 * coinDraws);
    EXPECT_EQ(player->currencyDiamondInt() - diamonds, 75 * diamondDraws);
    EXPECT_TRUE(dieBack());
}

TEST(TreasureDraws, SixtyPercentCoinsFortyPercentDiamonds) {
    // The fixed seed makes the sequence repeatable. For 20000 draws at 0.6 the standard deviation
    // of the share is about 0.0035, so the tolerance of 0.015 is a little over four of them.
    Engine::Random::seed(7);
    int coin = 0;
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) coin += PopupTreasure2::drawIsCoin() ? 1 : 0;
    EXPECT_NEAR(double(coin) / kDraws, 0.6, 0.015);
}

TEST_F(ChanceTiles, RunCoinPurchaseSells30CoinsFor60DiamondsThreeTimes) {
    // Enough for three purchases at 60 with 20 left over.
    ResourceDiamond::setValue(200);
    Engine::GameObject* canvasRun = Engine::SceneManager::getSceneByName(SceneSwitcher::kSceneBoard)->findRoot("CanvasRun");
    ASSERT_NE(canvasRun, nullptr);
    for (int purchase = 1; purchase <= 3; ++purchase) {
        SCOPED_TRACE(purchase);
        ASSERT_TRUE(tap(canvasRun, "coinCounter"));
        Engine::GameObject* ui = waitFor<PopupGetIngameCoin>();
        ASSERT_NE(ui, nullptr);
        ASSERT_TRUE(interactable(ui, "buttonWatch"));
        ASSERT_TRUE(tap(ui, "buttonWatch", 1.0));
        EXPECT_EQ(shown<PopupGetIngameCoin>(), nullptr);
        // After the second purchase, for example, the player has 560 run coins, 80 diamonds and
        // one purchase left.
        EXPECT_EQ(player->currencyCoinInt(), 500 + 30 * purchase);
        EXPECT_EQ(ResourceDiamond::value(), 200 - 60 * purchase);
        EXPECT_EQ(player->getIngameCoinCountLeft(), 3 - purchase);
    }
    ASSERT_TRUE(tap(canvasRun, "coinCounter"));
    Engine::GameObject* ui = waitFor<PopupGetIngameCoin>();
    ASSERT_NE(ui, nullptr);
    // The button is off because of the count, not the 20 diamonds that remain: a player who is
    // short of diamonds can still press it and is led to the diamond offer.
    EXPECT_FALSE(interactable(ui, "buttonWatch")) << "three purchases per run";
    ASSERT_TRUE(tap(ui, "close", 1.0));
    EXPECT_TRUE(dieBack());
}

TEST_F(ChanceTiles, RunCoinPurchaseShortOfDiamondsOpensTheDiamondOffer) {
    // One diamond below the price of 60, the closest case that must still be turned down.
    ResourceDiamond::setValue(59);
    Engine::GameObject* canvasRun = Engine::SceneManager::getSceneByName(SceneSwitcher::kSceneBoard)->findRoot("CanvasRun");
    ASSERT_NE(canvasRun, nullptr);
    ASSERT_TRUE(tap(canvasRun, "coinCounter"));
    Engine::GameObject* ui = waitFor<PopupGetIngameCoin>();
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(tap(ui, "buttonWatch", 0.5));
    EXPECT_NE(shown<PopupGetIngameCoin>(), nullptr) << "it stays open";
    EXPECT_NE(shown<PopupGetDiamond>(), nullptr);
    // Nothing may move on a refused purchase: coins, diamonds and the number of purchases left all
    // stay as they were.
    EXPECT_EQ(player->currencyCoinInt(), 500);
    EXPECT_EQ(ResourceDiamond::value(), 59);
    EXPECT_EQ(player->getIngameCoinCountLeft(), 3);
}

} // namespace
