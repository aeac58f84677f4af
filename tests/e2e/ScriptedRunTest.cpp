#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "Helper/ResourceCoin.h"
#include "Helper/ResourceDiamond.h"
#include "Helper/StageProgress.h"
#include "Helper/StaminaStore.h"
#include "engine/platform/Backend.h"
#include "engine/render/ImageFile.h"
#include "tests/e2e/RunGame.h"
#include "tests/e2e/ScriptedPlayer.h"
#include "tests/e2e/StoreDump.h"

using namespace Keldo;
using namespace Keldo::E2e;

namespace {

bool endsTheRun(const std::string& popup) { return popup == "Popups/PopupResult"; }

struct FirstRun {
    RunOutcome outcome;
    uint64_t frameChecksum = 0;
    double playedSeconds = 0;
    std::string stores;
};

// A fresh player's first start, played on screen to the result of the run.
FirstRun playFirstRun(const std::string& name, uint64_t seed) {
    FirstRun run;
    const auto profile = freshProfile(name);
    {
        GameProcess game(profile, seed);
        ScriptedPlayer player(game.world());
        if (!player.waitForShown("diceImage", 20.0)) {
            run.outcome.stuckOn = "no board after the start, scene " + player.sceneName();
            return run;
        }
        run.outcome = playRun(player, RunScript{}, endsTheRun, 1800.0, 150.0);
        run.playedSeconds = player.playedSeconds();
        const std::string shot = (profile / "final.png").string();
        Engine::ImageFile image;
        if (Engine::renderToPng(game.world().engine().drawList(), shot, 270, 480) && Engine::readImageFile(shot, image)) {
            uint64_t h = 1469598103934665603ull; // FNV-1a over the pixels
            for (uint8_t b : image.rgba) h = (h ^ b) * 1099511628211ull;
            run.frameChecksum = h;
        }
    }
    run.stores = dumpStores(profile);
    return run;
}

} // namespace

// A fresh player plays the first run through the screen alone, answering every popup, to its result.
TEST(E2eScriptedRun, AFreshPlayerPlaysTheFirstRunToItsResultThroughTheScreen) {
    FirstRun run = playFirstRun("first-run", 3);
    ASSERT_TRUE(run.outcome.reachedResult) << run.outcome.stuckOn;
    EXPECT_GT(run.outcome.rolls, 0);
    EXPECT_FALSE(run.outcome.answered.empty());
    EXPECT_EQ(run.outcome.answered.front(), "Popups/PopupClaimHeroAtStart") << "the start popup comes first";
}

// The same seed and the same taps: the same stores and the same last frame.
TEST(E2eScriptedRun, TheSameSeedAndTapsGiveTheSameStoresAndTheSameLastFrame) {
    FirstRun a = playFirstRun("same-a", 11);
    FirstRun b = playFirstRun("same-b", 11);
    ASSERT_TRUE(a.outcome.reachedResult) << a.outcome.stuckOn;
    EXPECT_EQ(a.outcome.rolls, b.outcome.rolls);
    EXPECT_EQ(a.outcome.answered, b.outcome.answered);
    EXPECT_EQ(a.playedSeconds, b.playedSeconds);
    EXPECT_NE(a.frameChecksum, 0u);
    EXPECT_EQ(a.frameChecksum, b.frameChecksum);
    EXPECT_FALSE(a.stores.empty());
    EXPECT_EQ(a.stores, b.stores);
}

namespace {

struct Held {
    int64_t coins = 0;
    int diamonds = 0;
    int stamina = 0;
    int reachedStage = 0;
    bool operator==(const Held&) const = default;
};

Held held() {
    return {int64_t(ResourceCoin::value()), int(ResourceDiamond::value()), StaminaStore::stamina(), StageProgress::reachedIndex()};
}

std::ostream& operator<<(std::ostream& o, const Held& h) {
    return o << "coins " << h.coins << ", diamonds " << h.diamonds << ", stamina " << h.stamina << ", stage " << h.reachedStage;
}

// Closes whatever the lobby opened at its start, as a player would, until the world page is free.
void closeLobbyPopups(ScriptedPlayer& player) {
    for (int i = 0; i < 6 && !player.topPopup().empty(); ++i) {
        if (!player.tapIn(player.topPopup(), "close")) break;
        player.wait(0.6);
    }
}

} // namespace

// The whole game as one player plays it: the first start into the tutorial run, its result, the
// lobby, Play (5 stamina), a second run left from the fight's menu, and the game started again on
// the same profile, which resumes in the lobby with everything kept. Rewards are credited once.
TEST(E2eScriptedRun, AFreshPlayerPlaysTwoRunsAndTheGameStartedAgainResumesInTheLobby) {
    const auto profile = freshProfile("journey");
    Held afterFirst, afterSecond;
    {
        GameProcess game(profile, 7);
        ScriptedPlayer player(game.world());
        ASSERT_TRUE(player.waitForShown("diceImage", 20.0)) << player.sceneName();
        const Held start = held();
        RunOutcome first = playRun(player, RunScript{}, endsTheRun, 1800.0, 150.0);
        ASSERT_TRUE(first.reachedResult) << first.stuckOn;
        player.wait(2.0); // the result credits its rewards on its first frame
        afterFirst = held();
        EXPECT_GE(afterFirst.coins, start.coins);
        ASSERT_TRUE(player.tapIn("Popups/PopupResult", "buttonLobby")) << player.lastProblem;
        ASSERT_TRUE(player.waitUntil([&] { return player.sceneName() == "Lobby"; }, 5.0));
        player.wait(1.5);
        closeLobbyPopups(player);
        EXPECT_EQ(held(), afterFirst) << "the result's rewards are credited once";

        ASSERT_TRUE(player.tap("buttonPlay")) << player.lastProblem;
        ASSERT_TRUE(player.waitForShown("diceImage", 10.0)) << "the second run's board, scene " << player.sceneName();
        EXPECT_EQ(StaminaStore::stamina(), afterFirst.stamina - 5) << "Play spends 5 stamina";

        // The second run is given up from the first fight's menu.
        RunScript script;
        bool inFight = false;
        for (int i = 0; i < 600 && !inFight; ++i) {
            inFight = player.sceneName() == "Fight" || player.isShown("menu");
            if (inFight) break;
            const std::string top = player.topPopup();
            if (!top.empty()) {
                for (const std::string& answer : script.defaultAnswers)
                    if (player.tapIn(top, answer)) break;
            } else if (!(player.isShown("touchCatcher") && player.tap("touchCatcher"))) {
                player.tap("diceImage");
            }
            player.wait(0.5);
        }
        ASSERT_TRUE(inFight) << "no fight came in the second run";
        player.wait(1.0);
        ASSERT_TRUE(player.tap("menu")) << player.lastProblem;
        ASSERT_TRUE(player.waitForShown("buttonQuit", 3.0));
        ASSERT_TRUE(player.tap("buttonQuit")) << player.lastProblem;
        ASSERT_TRUE(player.waitUntil([&] { return player.topPopup().find("DialogTwoButton") != std::string::npos; }, 3.0))
            << player.topPopup();
        player.wait(0.5);
        ASSERT_TRUE(player.tapIn(player.topPopup(), "buttonLeft")) << player.lastProblem;
        ASSERT_TRUE(player.waitUntil([&] { return player.sceneName() == "Lobby"; }, 8.0)) << player.sceneName();
        player.wait(1.5);
        closeLobbyPopups(player);
        afterSecond = held();
        EXPECT_EQ(afterSecond.reachedStage, afterFirst.reachedStage) << "a run given up unlocks nothing";
        EXPECT_EQ(afterSecond.stamina, afterFirst.stamina - 5);
        EXPECT_EQ(afterSecond.coins, afterFirst.coins) << "a run given up credits nothing";
    }
    {
        GameProcess again(profile, 8);
        ScriptedPlayer player(again.world());
        ASSERT_TRUE(player.waitUntil([&] { return player.sceneName() == "Lobby"; }, 12.0)) << player.sceneName();
        player.wait(1.5);
        closeLobbyPopups(player);
        EXPECT_TRUE(player.isShown("buttonPlay"));
        EXPECT_EQ(held(), afterSecond) << "the store is where the player left it";
    }
    EXPECT_EQ(runGame(profile, 420), 0) << "the real game resumes on the same profile";
}
