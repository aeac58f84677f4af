#include <gtest/gtest.h>

#include <iostream>

#include "tests/e2e/RunGame.h"
#include "tests/e2e/ScriptedPlayer.h"

using namespace Keldo;
using namespace Keldo::E2e;

TEST(E2eScriptedRun, Explore) {
    const auto profile = freshProfile("explore");
    GameProcess game(profile, 3);
    ScriptedPlayer player(game.world());
    ASSERT_TRUE(player.waitUntil([&] { return player.isShown("diceImage"); }, 15.0)) << player.sceneName();
    std::cout << "scene " << player.sceneName() << " top " << player.topPopup() << "\n";
    RunScript script;
    RunOutcome out = playRun(player, script, [](const std::string& p) { return p.find("Result") != std::string::npos || p.find("GameOver") != std::string::npos; }, 900.0, 150.0);
    std::cout << "rolls " << out.rolls << " result " << out.reachedResult << " " << out.resultPopup << " stuck " << out.stuckOn << "\n";
    for (auto& a : out.answered) std::cout << a << " ";
    std::cout << "\nplayed " << player.playedSeconds() << " s in " << player.frames() << " frames\n";
}
