#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/RunGame.h"
#include "tests/e2e/ScriptedPlayer.h"
#include "tests/e2e/StoreDump.h"

using namespace Keldo;
using namespace Keldo::E2e;

namespace {

// The last field of the stored row whose key is `key` or ends with it, or "".
std::string storedValue(const std::string& dump, const std::string& key) {
    size_t at = 0;
    while ((at = dump.find(key + "|", at)) != std::string::npos) {
        const size_t start = dump.rfind('\n', at) + 1;
        const size_t end = dump.find('\n', at);
        const std::string row = dump.substr(start, end - start);
        if (row.find('|') == at - start + key.size()) return row.substr(row.rfind('|') + 1);
        at += key.size();
    }
    return "";
}

// Taps the buy button of a shop cell on the shop's first screen.
bool buyIn(ScriptedPlayer& player, const std::string& cell) { return player.tapIn(cell, "buy"); }

// Answers the popups the lobby opens at its start, each by its close button or the back key.
void closeStartupPopups(ScriptedPlayer& player) {
    for (int i = 0; i < 6 && !player.topPopup().empty(); ++i) {
        const std::string top = player.topPopup();
        if (!player.tapIn(top, "close") && !player.tapIn(top, "buttonClose") && !player.tapIn(top, "claim")) player.back();
        player.wait(0.7);
    }
}

} // namespace

// After a first run the player comes back the next session: takes the day's login reward from the
// calendar the lobby opens and taps a daily-shop slot sold for gold. The store written at quit
// holds what the screen showed.
TEST(E2eShopAfterRun, TheLoginRewardAndADailySlotBoughtWithGoldAfterARun) {
    const auto profile = freshProfile("shop-after-run");
    {
        GameProcess game(profile, 5);
        ScriptedPlayer player(game.world());
        ASSERT_TRUE(player.waitForShown("diceImage", 20.0)) << player.sceneName();
        const RunOutcome run =
            playRun(player, RunScript{}, [](const std::string& popup) { return popup == "Popups/PopupResult"; }, 1800.0, 150.0);
        ASSERT_TRUE(run.reachedResult) << run.stuckOn;
        player.wait(1.5);
        ASSERT_TRUE(player.tapIn("Popups/PopupResult", "buttonLobby")) << player.lastProblem;
        ASSERT_TRUE(player.waitUntil([&] { return player.sceneName() == "Lobby"; }, 3.0));
        player.wait(1.5);
    }
    bool slotBought = false;
    {
    GameProcess game(profile, 6);
    ScriptedPlayer player(game.world());
    ASSERT_TRUE(player.waitUntil([&] { return player.topPopup() == "Popups/PopupDailyReward"; }, 20.0)) << player.topPopup();
    player.wait(1.0); // the calendar's opening
    ASSERT_TRUE(player.tapIn("Popups/PopupDailyReward", "buttonGet")) << player.lastProblem;
    player.wait(1.0);
    for (int i = 0; i < 6 && !player.topPopup().empty(); ++i) {
        const std::string top = player.topPopup();
        if (!player.tapIn(top, "close") && !player.tapIn(top, "buttonClose") && !player.tapIn(top, "claim")) player.back();
        player.wait(0.7);
    }
    ASSERT_TRUE(player.topPopup().empty()) << player.topPopup();

    ASSERT_TRUE(player.tap("tabShop")) << player.lastProblem;
    player.wait(1.0);
    // Slot 5 is the daily shop's hero cards, sold for 3000 gold; the login reward paid 1000.
    ASSERT_TRUE(buyIn(player, "DailySlot5")) << player.lastProblem;
    player.wait(1.0);
    slotBought = player.topPopup() == "Popups/PopupListPackageReward";
    if (slotBought) {
        ASSERT_TRUE(player.tapIn("Popups/PopupListPackageReward", "close") || player.tapIn("Popups/PopupListPackageReward", "claim"))
            << player.lastProblem;
        player.wait(0.8);
    }
    }
    // The next session the player scrolls the shop down to its diamond packs and buys the first
    // through the store; its first purchase pays twice its 100 diamonds.
    const std::string before = dumpStores(profile);
    {
        GameProcess game(profile, 7);
        ScriptedPlayer player(game.world());
        ASSERT_TRUE(player.waitUntil([&] { return player.sceneName() == "Lobby"; }, 20.0));
        player.wait(2.0);
        closeStartupPopups(player);
        ASSERT_TRUE(player.topPopup().empty()) << player.topPopup();
        ASSERT_TRUE(player.tap("tabShop")) << player.lastProblem;
        player.wait(1.0);
        ASSERT_FALSE(player.tapIn("ShopOfferDiamond1", "buy")) << "the diamond packs are below the shop's first screen";
        ASSERT_TRUE(player.scrollTo("ShopOfferDiamond1")) << player.lastProblem;
        ASSERT_TRUE(buyIn(player, "ShopOfferDiamond1")) << player.lastProblem;
        ASSERT_TRUE(player.waitUntil([&] { return player.topPopup() == "Popups/PopupListPackageReward"; }, 5.0)) << player.topPopup();
        player.wait(1.5);
        ASSERT_TRUE(player.tapIn("Popups/PopupListPackageReward", "close")) << player.lastProblem;
        player.wait(0.8);
    }
    const std::string after = dumpStores(profile);
    EXPECT_EQ(storedValue(after, "StorePurchases_Count_Diamond1"), "1") << "one purchase, counted once";
    ASSERT_FALSE(storedValue(before, "Diamond").empty());
    EXPECT_EQ(std::stoll(storedValue(after, "Diamond")), std::stoll(storedValue(before, "Diamond")) + 200);

    const std::string dump = dumpStores(profile);
    EXPECT_EQ(storedValue(dump, "CalendarHelper_SignedDay"), "1") << "the day's login reward was taken";
    // One run leaves too little gold for the cheapest gold slot (3000): the tap takes nothing and
    // the slot keeps its three buys.
    const std::string slot = storedValue(dump, "DailyShop_5_HeroFragment1");
    const std::string coins = storedValue(dump, "Coin");
    ASSERT_FALSE(slot.empty());
    ASSERT_FALSE(coins.empty());
    if (std::stoll(coins) < 3000) {
        EXPECT_FALSE(slotBought);
        EXPECT_EQ((std::stoi(slot) % 100) / 10, 3) << slot;
    } else {
        EXPECT_TRUE(slotBought);
        EXPECT_EQ((std::stoi(slot) % 100) / 10, 2) << slot;
    }
}
