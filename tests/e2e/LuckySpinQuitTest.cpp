/*
 * Runs three game processes on one profile: the first spins and is destroyed while the wheel
 * turns, the second must hold the prize, and the third must hold the same totals. The balances
 * noted just before the spin are the baseline for both later starts, so they live outside the
 * scopes.
 */
#include <gtest/gtest.h>

#include <string>

#include "Helper/LuckySpinTable.h"
#include "Helper/ResourceCoin.h"
#include "Helper/ResourceDiamond.h"
#include "Helper/SettingsStore.h"
#include "Helper/TimedRewardSchedule.h"
#include "engine/store/PreferenceStore.h"
#include "tests/e2e/RunGame.h"
#include "tests/e2e/ScriptedPlayer.h"

using namespace Keldo;
using namespace Keldo::E2e;

namespace {

// Kind and amount must match in the same entry; an amount listed only for the other currency is no
// prize.
bool isPrize(RewardTypeInGame kind, int64_t amount) {
    for (const LuckySpinItem& item : LuckySpinTable::listLuckySpin())
        if (item.rewardTypeInGame == kind && item.amount == amount) return true;
    return false;
}

} // namespace

// A player taps Spin and quits while the wheel still turns: the spin is used up, and the prize it
// was turning to is paid at the next start, once.
TEST(E2eLuckySpinQuit, APrizeWhoseWheelWasStillTurningAtAQuitIsPaidAtTheNextStartOnce) {
    const auto profile = freshProfile("lucky-spin-quit");
    int64_t coins = 0, diamonds = 0;
    {
        GameProcess game(profile, 21);
        // A returning player: the first run is behind them.
        Engine::PreferenceStore::setBool(SettingsStore::kPresentedTutorialKey, true);
        ScriptedPlayer player(game.world());
        ASSERT_TRUE(player.waitUntil([&] { return player.sceneName() == "Lobby"; }, 20.0)) << player.sceneName();
        player.wait(1.5);
        ASSERT_TRUE(player.tap("buttonLuckySpin")) << player.lastProblem;
        ASSERT_TRUE(player.waitForShown("buttonSpin", 3.0));
        coins = ResourceCoin::value();
        diamonds = ResourceDiamond::value();
        ASSERT_TRUE(player.tapIn("Popups/PopupLuckySpin", "buttonSpin")) << player.lastProblem;
        // Long enough for the spin to be under way and short enough to quit before it ends. The
        // unchanged balances below show that nothing has been paid yet.
        player.wait(1.0); // the wheel turns for 3 s or more
        EXPECT_EQ(player.topPopup(), "Popups/PopupLuckySpin");
        EXPECT_EQ(ResourceCoin::value(), coins);
        EXPECT_EQ(ResourceDiamond::value(), diamonds);
    }
    int64_t coinsPaid = 0, diamondsPaid = 0;
    {
        GameProcess game(profile, 22);
        ScriptedPlayer player(game.world());
        ASSERT_TRUE(player.waitUntil([&] { return player.sceneName() == "Lobby"; }, 20.0)) << player.sceneName();
        coinsPaid = ResourceCoin::value() - coins;
        diamondsPaid = ResourceDiamond::value() - diamonds;
        // True when exactly one balance changed: 500 gold and 0 diamonds gives false != true. No
        // prize at all, or both at once, makes the sides equal and fails.
        EXPECT_TRUE((coinsPaid == 0) != (diamondsPaid == 0)) << "one prize: " << coinsPaid << " gold, " << diamondsPaid << " diamonds";
        // A gain of 0 coins means the prize must be diamonds, so the diamond amount is looked up
        // instead.
        EXPECT_TRUE(coinsPaid ? isPrize(RewardTypeInGame::Gold, coinsPaid) : isPrize(RewardTypeInGame::Diamond, diamondsPaid));
        EXPECT_EQ(TimedRewardSchedule::getRewardSnapshot(TimedRewardId::SpinFree, false).availableCount, 0) << "the spin stays used";
    }
    {
        GameProcess game(profile, 23);
        ScriptedPlayer player(game.world());
        ASSERT_TRUE(player.waitUntil([&] { return player.sceneName() == "Lobby"; }, 20.0)) << player.sceneName();
        // A second payment of the same prize would show here as coins + 2 * coinsPaid, or the same
        // for diamonds.
        EXPECT_EQ(ResourceCoin::value(), coins + coinsPaid) << "paid once";
        EXPECT_EQ(ResourceDiamond::value(), diamonds + diamondsPaid);
    }
}
