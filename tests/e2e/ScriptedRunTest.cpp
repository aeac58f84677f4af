#include <gtest/gtest.h>

#include <functional>
#include <string>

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
