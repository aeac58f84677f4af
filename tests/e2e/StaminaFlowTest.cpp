#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/RunGame.h"
#include "tests/e2e/ScriptedPlayer.h"

using namespace Keldo;
using namespace Keldo::E2e;

namespace {

bool isResult(const std::string& popup) { return popup == "Popups/PopupResult"; }

// From a run's result back to the lobby, closing what the lobby offers on the way in.
void backToLobby(ScriptedPlayer& player) {
    ASSERT_TRUE(player.tapIn("Popups/PopupResult", "buttonLobby")) << player.lastProblem;
    ASSERT_TRUE(player.waitUntil([&] { return player.sceneName() == "Lobby"; }, 3.0));
    player.wait(1.5);
    for (int i = 0; i < 4 && !player.topPopup().empty(); ++i) {
        ASSERT_TRUE(player.tapIn(player.topPopup(), "close")) << player.lastProblem;
        player.wait(0.6);
    }
}

void playToResult(ScriptedPlayer& player) {
    ASSERT_TRUE(player.waitForShown("diceImage", 10.0)) << "a run board, scene " << player.sceneName();
    const RunOutcome run = playRun(player, RunScript{}, isResult, 1800.0, 150.0);
    ASSERT_TRUE(run.reachedResult) << run.stuckOn;
    player.wait(1.0);
}

} // namespace

// A new player plays its first run, then runs from the lobby's Play, 5 stamina each, until 30 is
// spent; the next Play offers stamina instead of a run. The player buys, plays that run, then
// leaves the phone for an hour with the game open and finds two steps of stamina back.
TEST(E2eStaminaFlow, APlayerSpendsItsStaminaIsOfferedMoreBuysItAndRecoversOverTime) {
    const auto profile = freshProfile("stamina-flow");
    GameProcess game(profile, 11);
    ScriptedPlayer player(game.world());
    ASSERT_TRUE(player.waitForShown("diceImage", 20.0)) << player.sceneName();
    playToResult(player);
    backToLobby(player);
    ASSERT_EQ(player.textOf("counterStaminaValue"), "30/30") << "the first run is free";
    const std::string level = player.textOf("textLevel");
    EXPECT_FALSE(level.empty()) << "the badge shows a level";

    std::vector<std::string> stamina;
    for (int run = 0; run < 6; ++run) {
        ASSERT_TRUE(player.tap("buttonPlay")) << player.lastProblem;
        playToResult(player);
        backToLobby(player);
        stamina.push_back(player.textOf("counterStaminaValue"));
        EXPECT_FALSE(player.textOf("textLevel").empty()) << "after run " << run;
    }
    EXPECT_EQ(stamina, (std::vector<std::string>{"25/30", "20/30", "15/30", "10/30", "5/30", "0/30"}));
    EXPECT_GE(std::stoi(player.textOf("textLevel")), std::stoi(level)) << "the badge follows the runs' XP";

    ASSERT_TRUE(player.tap("buttonPlay")) << player.lastProblem;
    ASSERT_TRUE(player.waitUntil([&] { return player.topPopup() == "Popups/PopupBuyStamina"; }, 2.0)) << player.topPopup();
    EXPECT_EQ(player.sceneName(), "Lobby") << "no run without stamina";
    EXPECT_FALSE(player.textOf("textCountdownTime").empty()) << "the time to the next step";

    // Gets five for an advert, then closes what the grant shows.
    ASSERT_TRUE(player.tapIn("Popups/PopupBuyStamina", "buttonAd")) << player.lastProblem;
    player.wait(6.0);
    for (int i = 0; i < 3 && !player.topPopup().empty(); ++i) {
        const std::string top = player.topPopup();
        if (!player.tapIn(top, "buttonClaim") && !player.tapIn(top, "close")) FAIL() << top << ": " << player.lastProblem;
        player.wait(0.8);
    }
    ASSERT_EQ(player.textOf("counterStaminaValue"), "5/30");
    ASSERT_TRUE(player.tap("buttonPlay")) << player.lastProblem;
    playToResult(player);
    backToLobby(player);
    ASSERT_EQ(player.textOf("counterStaminaValue"), "0/30");

    player.idle(3600);
    player.wait(1.0);
    EXPECT_EQ(player.textOf("counterStaminaValue"), "10/30") << "5 every half hour while the game runs";
    ASSERT_TRUE(player.tap("buttonPlay")) << player.lastProblem;
    EXPECT_TRUE(player.waitForShown("diceImage", 10.0)) << "plays again, scene " << player.sceneName();
}
