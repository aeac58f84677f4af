#include <gtest/gtest.h>

#include <string>

#include "Helper/StageProgress.h"
#include "tests/e2e/RunGame.h"
#include "tests/e2e/ScriptedPlayer.h"

using namespace Keldo;
using namespace Keldo::E2e;

// A fresh player plays the first run to its result on screen, sees its rewards, goes back to the
// lobby by the result's button, closes what the lobby offers, and from the world page's Play enters
// the next run.
TEST(E2eRunResultToLobby, TheResultLeadsBackToTheLobbyWhosePlayStartsTheNextRun) {
    const auto profile = freshProfile("result-to-lobby");
    GameProcess game(profile, 5);
    ScriptedPlayer player(game.world());
    ASSERT_TRUE(player.waitForShown("diceImage", 20.0)) << player.sceneName();
    const RunOutcome run =
        playRun(player, RunScript{}, [](const std::string& popup) { return popup == "Popups/PopupResult"; }, 1800.0, 150.0);
    ASSERT_TRUE(run.reachedResult) << run.stuckOn;
    player.wait(1.5);
    // A won first run unlocks stage 2, a lost one leaves the player on stage 1.
    const bool won = StageProgress::isStageCompleted(0);
    EXPECT_TRUE(player.isShown("layoutItemReward"));
    EXPECT_FALSE(player.textOf("textBestRecord").empty());

    player.back();
    player.wait(0.5);
    EXPECT_EQ(player.topPopup(), "Popups/PopupResult") << "the back key does not leave the result";
    ASSERT_TRUE(player.tapIn("Popups/PopupResult", "buttonLobby")) << player.lastProblem;
    ASSERT_TRUE(player.waitUntil([&] { return player.sceneName() == "Lobby"; }, 3.0));
    player.wait(1.5); // the fade and the pages' start-up
    // After a run the lobby offers the rating (won) or the mythic sale (lost) first; the player
    // closes what opened.
    for (int i = 0; i < 3 && !player.topPopup().empty(); ++i) {
        ASSERT_TRUE(player.tapIn(player.topPopup(), "close")) << player.lastProblem;
        player.wait(0.6);
    }
    ASSERT_TRUE(player.isShown("buttonPlay"));
    EXPECT_TRUE(player.isShown("PageWorld"));
    EXPECT_EQ(player.textOf("buttonPlay"), won ? "Play stage 2" : "Play stage 1");

    ASSERT_TRUE(player.tap("buttonPlay")) << player.lastProblem;
    EXPECT_TRUE(player.waitForShown("diceImage", 10.0)) << "the next run board, scene " << player.sceneName();
}
