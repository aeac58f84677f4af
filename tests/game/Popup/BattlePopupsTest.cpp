/*
 * Plays a run in the fixture's simulated world to check the starting hero offer, the payout after
 * a won fight and the entry to a world-boss fight. A test waits for a popup, taps its buttons by
 * name, advances time by the seconds the animation needs, and then compares popup and player with
 * the expected values. The offer tests keep the starting heroes unclaimed, while the fight tests
 * strengthen the team and roll the token onto a chosen tile. The waits are part of the checks,
 * since a balance read at another moment may belong to another stage of the payout.
 */
#include <gtest/gtest.h>

#include "Game/Core/GcBattle.h"
#include "Game/Core/ILvHeroCard.h"
#include "ZorvFoundation/Ui/ItemNode.h"
#include "Helper/ResourceFreeAdTicket.h"
#include "ZorvFoundation/Ui/ItemNode.h"
#include "Popup/PopupBattleBossWorld.h"
#include "Popup/PopupBattleVictory.h"
#include "Popup/PopupClaimHeroAtStart.h"
#include "engine/platform/Publisher.h"
#include "tests/game/Popup/RunPopupFixture.h"

using namespace Keldo;
using Keldo::Testing::RunPopupFixture;

namespace {

class StartingHeroOffer : public RunPopupFixture {
protected:
    // Cleared in the constructor because gtest builds the fixture before it calls SetUp, so the
    // offer is still waiting to be claimed when the test body starts.
    StartingHeroOffer() { claimStartHeroes = false; }
    // Ids come back in offer order. The claim tests compare them with the player's hero list as
    // whole vectors, so a claim that reordered the heroes would fail as well as one that changed
    // them.
    std::vector<int> offered(PopupClaimHeroAtStart* popup) const {
        std::vector<int> ids;
        for (const auto& hero : popup->offer()) ids.push_back(hero->heroAsset->id);
        return ids;
    }
};

TEST_F(StartingHeroOffer, RevealsThreeHeroesAndClaimTakesExactlyThose) {
    Engine::GameObject* ui = waitFor<PopupClaimHeroAtStart>();
    ASSERT_NE(ui, nullptr);
    auto* popup = ui->getComponent<PopupClaimHeroAtStart>();
    ASSERT_EQ(popup->listCard.size(), 3u);
    EXPECT_FALSE(find(ui, "buttonClaim")->activeSelf()) << "no claim before the cards are open";
    for (const auto& card : popup->listCard) EXPECT_FALSE(card->nodeOpen->isPositive());
    // Back is pressed while the cards are still closed, and one wait then serves two checks: the
    // popup has survived the key, and the reveal has run to its end.
    world.pressBack();
    world.advance(4.0, kDt);
    EXPECT_NE(shown<PopupClaimHeroAtStart>(), nullptr) << "the back key is ignored";
    for (const auto& card : popup->listCard) EXPECT_TRUE(card->nodeOpen->isPositive());
    const std::vector<int> ids = offered(popup);
    ASSERT_TRUE(tap(ui, "buttonClaim", 2.0));
    std::vector<int> held;
    for (const auto& h : player->listHero) held.push_back(h->heroAsset->id);
    EXPECT_EQ(held, ids) << "the chosen offer is the run's party";
    // The claim keeps the offer's order, so the map token can be checked against the first offered
    // id.
    EXPECT_EQ(map->previewHeroId(), ids.front()) << "the token shows the first of them";
    EXPECT_EQ(player->currencyCoinInt(), 500);
    EXPECT_TRUE(dieBack());
}

// The developer's test-hero switch: with it on, the start offers exactly the listed heroes (an
// id without data is skipped); claimed, they are the run's party.
class StartingHeroOfferForTest : public StartingHeroOffer {
protected:
    void arrange(GcVanto& controller) override {
        controller.testHero = true;
        controller.listHeroForTest = {7, 99999, 2};
    }
};

TEST_F(StartingHeroOfferForTest, OffersExactlyTheListedHeroes) {
    Engine::GameObject* ui = waitFor<PopupClaimHeroAtStart>();
    ASSERT_NE(ui, nullptr);
    auto* popup = ui->getComponent<PopupClaimHeroAtStart>();
    // The id in the middle drops out without leaving a gap: {7, 99999, 2} becomes {7, 2}, in the
    // listed order, and two cards are dealt instead of three.
    EXPECT_EQ(offered(popup), (std::vector<int>{7, 2}));
    EXPECT_EQ(popup->listCard.size(), 2u);
    world.advance(4.5, kDt);
    ASSERT_TRUE(tap(ui, "buttonClaim", 2.0));
    std::vector<int> held;
    for (const auto& h : player->listHero) held.push_back(h->heroAsset->id);
    EXPECT_EQ(held, (std::vector<int>{7, 2}));
}

TEST_F(StartingHeroOffer, FirstSwapIsFreeSecondNeedsAnAdvertThenNoMore) {
    Engine::GameObject* ui = waitFor<PopupClaimHeroAtStart>();
    ASSERT_NE(ui, nullptr);
    auto* popup = ui->getComponent<PopupClaimHeroAtStart>();
    world.advance(4.0, kDt);
    ASSERT_TRUE(find(ui, "buttonSwap")->activeSelf());
    // The advert mark tells a free swap from a paid one. It is off for the first swap and must
    // come on as soon as one swap is left.
    EXPECT_FALSE(find(ui, "swapAds")->activeSelf()) << "the first swap is free";
    const std::vector<int> first = offered(popup);
    ASSERT_TRUE(tap(ui, "swap", 4.5));
    EXPECT_EQ(popup->swapsLeft(), 1);
    ASSERT_EQ(popup->listCard.size(), 3u);
    EXPECT_TRUE(find(ui, "swapAds")->activeSelf()) << "the next swap asks for an advert";

    // No ticket, and an advert closed before its end: nothing changes, long after a watched
    // advert would have drawn a new offer, and the swap is still there to try again.
    ResourceFreeAdTicket::setValue(0);
    const std::vector<int> second = offered(popup);
    // The script covers one showing. The first tap below meets an advert that is closed early, and
    // the later tap, with nothing scripted, gets one that plays to its end. The ticket count was
    // set to zero just before because a held ticket would pay for the swap instead.
    Engine::Publisher::scriptNextAdShow(Engine::AdKind::Rewarded, Engine::AdShowOutcome::ClosedEarly);
    ASSERT_TRUE(tap(ui, "swap", 8.0));
    EXPECT_EQ(popup->swapsLeft(), 1);
    EXPECT_EQ(offered(popup), second);
    EXPECT_TRUE(find(ui, "buttonSwap")->activeSelf()) << "the buttons stay as they were";

    // Tapped again, the advert plays to its end and pays for the second swap; none is left.
    ASSERT_TRUE(tap(ui, "swap", 8.0));
    EXPECT_EQ(popup->swapsLeft(), 0);
    // The comparison is with the offer held just before this swap, the one that the unfinished
    // advert had to leave alone.
    EXPECT_NE(offered(popup), second) << "the watched advert drew a new offer";
    EXPECT_FALSE(find(ui, "buttonSwap")->activeSelf()) << "no third swap";
    ASSERT_TRUE(tap(ui, "buttonClaim", 2.0));
    EXPECT_EQ(player->listHero.size(), 3u);
    (void)first;
}

TEST_F(StartingHeroOffer, SecondSwapPaidByAnAdvertTicketDrawsANewOffer) {
    Engine::GameObject* ui = waitFor<PopupClaimHeroAtStart>();
    ASSERT_NE(ui, nullptr);
    auto* popup = ui->getComponent<PopupClaimHeroAtStart>();
    world.advance(4.0, kDt);
    ASSERT_TRUE(tap(ui, "swap", 4.5));
    // Set after the free swap, so the ticket can only go to the second one. The wait after the tap
    // is as short as for the free swap because no advert has to play.
    ResourceFreeAdTicket::setValue(1);
    ASSERT_TRUE(tap(ui, "swap", 4.5));
    EXPECT_EQ(ResourceFreeAdTicket::value(), 0) << "the ticket paid for the swap";
    EXPECT_EQ(popup->swapsLeft(), 0);
    EXPECT_FALSE(find(ui, "buttonSwap")->activeSelf()) << "no third swap";
    EXPECT_TRUE(find(ui, "buttonClaim")->activeSelf());
    const std::vector<int> ids = offered(popup);
    ASSERT_TRUE(tap(ui, "buttonClaim", 2.0));
    std::vector<int> held;
    for (const auto& h : player->listHero) held.push_back(h->heroAsset->id);
    EXPECT_EQ(held, ids);
}

class BattlePopups : public RunPopupFixture {
protected:
    // Steps until the fight scene has come and gone.
    void fightThrough() {
        // The fight scene needs time to load. Without this wait the loop below could find no scene
        // yet and end before the fight had begun.
        world.advance(2.0, kDt);
        // Advances a second at a time until the scene is gone. The limit of 150 rounds turns a
        // fight that never ends into a failed check in the caller instead of a test that hangs.
        for (int i = 0; i < 150 && Engine::SceneManager::getSceneByName(SceneSwitcher::kSceneFight); ++i) world.advance(1.0, kDt);
    }
};

TEST_F(BattlePopups, AWonFightPays80And20TimesTheRoundAfterTheClose) {
    strongTeam();
    // Both balances are read before the roll, so the later checks measure what the whole fight and
    // its popup have added.
    const int coins = player->currencyCoinInt(), diamonds = player->currencyDiamondInt();
    rollOnto(TileEventType::Minion);
    fightThrough();
    Engine::GameObject* ui = waitFor<PopupBattleVictory>(10.0);
    ASSERT_NE(ui, nullptr) << "the won fight queues its payout";
    EXPECT_EQ(text(ui, "textCoin"), "+80");
    EXPECT_EQ(text(ui, "textDiamond"), "+20");
    EXPECT_EQ(player->currencyCoinInt(), coins) << "nothing is paid before the close";
    // The wait of 0.6 s ends between the two payouts: the coins have landed and the diamonds have
    // not. The next 1.4 s brings the total to 2 s, by which time the diamonds are in too.
    ASSERT_TRUE(tap(ui, "buttonClaim", 0.6));
    EXPECT_EQ(player->currencyCoinInt(), coins + 80) << "the coins fly first";
    EXPECT_EQ(player->currencyDiamondInt(), diamonds);
    world.advance(1.4, kDt);
    EXPECT_EQ(player->currencyDiamondInt(), diamonds + 20) << "then the diamonds";
    world.advance(1.5, kDt);
    EXPECT_TRUE(dieBack()) << "the tile completes when the diamonds land";
}

class BattlePopupsRoundThree : public BattlePopups {
protected:
    // Starts the run on map 1 in round 3. The reached round counts from zero, which is why the
    // test first asserts 2.
    void arrange(GcVanto& controller) override {
        controller.testMap = true;
        controller.mapForTest = 1;
        controller.roundForTest = 3;
    }
};

TEST_F(BattlePopupsRoundThree, TheVictoryGrowsWithTheReachedRound) {
    ASSERT_EQ(map->reachedRound(), 2);
    strongTeam();
    const int coins = player->currencyCoinInt(), diamonds = player->currencyDiamondInt();
    rollOnto(TileEventType::Minion);
    fightThrough();
    Engine::GameObject* ui = waitFor<PopupBattleVictory>(10.0);
    ASSERT_NE(ui, nullptr);
    // Rewards are 80 coins and 20 diamonds times the round number. With a reached round of 2 the
    // factor is 2 + 1 = 3, giving 240 and 60.
    EXPECT_EQ(ui->getComponent<PopupBattleVictory>()->coinReward(), 240);
    EXPECT_EQ(ui->getComponent<PopupBattleVictory>()->diamondReward(), 60);
    // One wait covers both flights, since this test checks the amounts and not the order in which
    // they land.
    ASSERT_TRUE(tap(ui, "buttonClaim", 4.0));
    EXPECT_EQ(player->currencyCoinInt(), coins + 240);
    EXPECT_EQ(player->currencyDiamondInt(), diamonds + 60);
    EXPECT_TRUE(dieBack());
}

// The first world-boss fight meets the boss of the tile's id from the data.
TEST_F(BattlePopups, WorldBossFightsTheBossFromItsData) {
    // The saved main enemy is reached through a static call and does not belong to this fixture,
    // so it is cleared to make this the first boss fight whatever ran before.
    GcBattle::clearSaveMainEnemy();
    strongTeam();
    rollOnto(TileEventType::Sacrifice);
    Engine::GameObject* ui = waitFor<PopupBattleBossWorld>();
    ASSERT_NE(ui, nullptr);
    auto* popup = ui->getComponent<PopupBattleBossWorld>();
    EXPECT_EQ(popup->id, 1002);
    // With no boss carried over, the enemy to fight falls back to the popup's own id, 1002. The
    // same id must then turn up in the loaded fight scene.
    EXPECT_FALSE(popup->bossEnemy.has_value());
    EXPECT_EQ(popup->enemyToFight(), 1002);
    ASSERT_TRUE(tap(ui, "buttonFight", 0.2));
    world.advance(2.0, kDt);
    // Fetched only after the scene has had time to load, and asserted before use because there is
    // no instance to ask without a fight.
    GcBattle* battle = GcBattle::instance();
    ASSERT_NE(battle, nullptr) << "the fight scene is loaded";
    EXPECT_EQ(battle->lastEnemyId(), 1002);
    ASSERT_NE(battle->mainEnemy(), nullptr) << "the boss stands in the fight";
}

} // namespace
