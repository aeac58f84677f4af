/*
 * Drives one profile through two game processes. The first earns coins in a run, then spends them
 * and equips a relic through taps in the lobby's pages; the second only reads the stores back.
 * Levels and coins are noted in variables declared outside both scopes, so the second process is
 * compared with what the first one really reached. Helper calls add what the run is not relied on
 * to give, the cards and the relic.
 */
#include <gtest/gtest.h>

#include <string>

#include "Helper/HeroRoster.h"
#include "Helper/RelicRoster.h"
#include "Helper/ResourceCoin.h"
#include "tests/e2e/RunGame.h"
#include "tests/e2e/ScriptedPlayer.h"

using namespace Keldo;
using namespace Keldo::E2e;

// A fresh player plays the first run to its result, goes to the lobby, spends the run's coins on a
// hero level in the hero page's detail popup, equips a relic on the relic page, and finds both
// in the store after the game is started again.
TEST(E2eHeroUpgradeAfterRun, TheRunsCoinsBuyAHeroLevelAndARelicIsEquippedAndBothSurviveARestart) {
    const auto profile = freshProfile("hero-upgrade");
    int levelBefore = 0;
    int64_t coinsAfterUpgrade = 0;
    {
        GameProcess game(profile, 7);
        ScriptedPlayer player(game.world());
        ASSERT_TRUE(player.waitForShown("diceImage", 20.0)) << player.sceneName();
        const int64_t coinsAtStart = ResourceCoin::value();
        const RunOutcome run =
            playRun(player, RunScript{}, [](const std::string& popup) { return popup == "Popups/PopupResult"; }, 1800.0, 150.0);
        ASSERT_TRUE(run.reachedResult) << run.stuckOn;
        player.wait(2.0);
        const int64_t coinsAfterRun = ResourceCoin::value();
        // Checked before leaving the result popup, so a run that pays too little fails here and
        // not later as an upgrade button that does nothing.
        ASSERT_GE(coinsAfterRun, coinsAtStart + 500) << "the run pays at least the first level's price";
        ASSERT_TRUE(player.tapIn("Popups/PopupResult", "buttonLobby")) << player.lastProblem;
        ASSERT_TRUE(player.waitUntil([&] { return player.sceneName() == "Lobby"; }, 5.0));
        player.wait(1.5);
        // Each pass closes the popup on top. Six passes bound the loop, and a popup without a
        // usable close ends it early instead of failing the test.
        for (int i = 0; i < 6 && !player.topPopup().empty(); ++i) {
            if (!player.tapIn(player.topPopup(), "close")) break;
            player.wait(0.6);
        }

        // The fixture: spare cards for hero 1's next level and a third relic found.
        levelBefore = HeroRoster::heroLevelStore().getLevel(1, 0);
        ASSERT_GE(levelBefore, 1);
        // Stores exactly the cost of one upgrade, which is why the restarted game must show 0
        // spare cards: any other number means the cards were not taken, or not kept.
        HeroRoster::reservedCards().setReservedCards(1, HeroRoster::getUpgradeCardCost(*HeroRoster::getHeroAsset(1)));
        RelicRoster::relicLevelStore().setLevel(3, 1);

        ASSERT_TRUE(player.tap("tabHero")) << player.lastProblem;
        player.wait(1.0);
        ASSERT_TRUE(player.tap("tabHeroCards")) << player.lastProblem;
        ASSERT_TRUE(player.tap("HeroCard1")) << player.lastProblem;
        ASSERT_TRUE(player.waitUntil([&] { return player.topPopup() == "Popups/PopupHeroInfo"; }, 2.0)) << player.topPopup();
        player.wait(0.5);
        // The price is looked up from the level before the tap, since the upgrade is paid at the
        // old level's price. With 1200 coins and a price of 500, 700 must be left.
        const int64_t price = HeroRoster::getLevelUpgradeGoldPrice(levelBefore);
        ASSERT_TRUE(player.tapIn("Popups/PopupHeroInfo", "buttonUpgrade")) << player.lastProblem;
        player.wait(0.3);
        EXPECT_EQ(HeroRoster::heroLevelStore().getLevel(1, 0), levelBefore + 1);
        EXPECT_EQ(ResourceCoin::value(), coinsAfterRun - price);
        EXPECT_EQ(player.textOf("textLevel").empty(), false);
        // Read again after the upgrade because this amount, not the run's total, is what the
        // second process must find.
        coinsAfterUpgrade = ResourceCoin::value();
        ASSERT_TRUE(player.tapIn("Popups/PopupHeroInfo", "close")) << player.lastProblem;
        player.wait(0.6);

        ASSERT_TRUE(player.tap("tabRelic")) << player.lastProblem;
        player.wait(1.0);
        // Selecting the relic opens its info popup over the page. That popup has to be closed
        // before the page's own equip button can be tapped.
        ASSERT_TRUE(player.tap("RelicCell3")) << player.lastProblem;
        ASSERT_TRUE(player.waitUntil([&] { return player.topPopup() == "Popups/PopupInfoArtifact"; }, 2.0)) << player.topPopup();
        player.wait(0.5);
        ASSERT_TRUE(player.tapIn("Popups/PopupInfoArtifact", "close")) << player.lastProblem;
        player.wait(0.6);
        ASSERT_TRUE(player.tap("buttonEquip")) << player.lastProblem;
        player.wait(0.3);
        EXPECT_TRUE(player.isShown("buttonUnequip"));
    }
    {
        GameProcess game(profile, 8);
        ScriptedPlayer player(game.world());
        player.wait(6.0);
        // The second process makes no taps, so these values can only come from what the first one
        // stored.
        EXPECT_EQ(HeroRoster::heroLevelStore().getLevel(1, 0), levelBefore + 1);
        EXPECT_EQ(HeroRoster::reservedCards().getReservedCards(1), 0);
        EXPECT_EQ(ResourceCoin::value(), coinsAfterUpgrade);
        EXPECT_TRUE(RelicRoster::relicFormation().isPickedUp(RelicRoster::getRelicAsset(3)));
    }
}
