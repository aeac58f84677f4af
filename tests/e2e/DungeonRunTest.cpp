#include <gtest/gtest.h>

#include <string>

#include "Helper/DungeonProgress.h"
#include "Helper/ResourceCoin.h"
#include "Helper/ResourceGoldDungeonTicket.h"
#include "Helper/RelicRoster.h"
#include "Helper/StageProgress.h"
#include "tests/e2e/RunGame.h"
#include "tests/e2e/ScriptedPlayer.h"

using namespace Keldo;
using namespace Keldo::E2e;

namespace {

const std::string kSelect = "Popups/PopupSelectStageV2";

bool isResult(const std::string& popup) { return popup == "Popups/PopupResult"; }

// Closes what the lobby opens at its start (the daily reward, the offers).
void closeLobbyPopups(ScriptedPlayer& player) {
    for (int i = 0; i < 6 && !player.topPopup().empty(); ++i) {
        if (!player.tapIn(player.topPopup(), "close")) break;
        player.wait(0.6);
    }
}

// From the lobby's dungeons button to the dungeons tab.
bool openDungeons(ScriptedPlayer& player) {
    if (!player.tap("buttonSelectStage")) return false;
    if (!player.waitUntil([&] { return player.topPopup() == kSelect; }, 2.0)) return false;
    player.wait(0.5);
    if (!player.tapIn(kSelect, "tab1Off")) return false;
    player.wait(0.3);
    return player.isShown("dungeonGold");
}

} // namespace

// After the first run a player opens the dungeons from the lobby, pays a gold-dungeon ticket for
// the gold dungeon's first stage and plays its board to the result, which pays; a lost run is
// tried again, as a player would, until one is won. The win is the dungeon's own progress (not the
// campaign's): the card moves on to the next stage, also after the game is started again.
TEST(E2eDungeonRun, ADungeonEnteredFromTheLobbyIsPlayedToItsResultPaysAndAdvancesItsOwnProgress) {
    const auto profile = freshProfile("dungeon-run");
    constexpr int kTries = 3;
    int64_t coinsAfterRun = 0;
    int ticketsLeft = 0;
    int cleared = 0;
    {
        GameProcess game(profile, 11);
        ScriptedPlayer player(game.world());
        ASSERT_TRUE(player.waitForShown("diceImage", 20.0)) << player.sceneName();
        const RunOutcome first = playRun(player, RunScript{}, isResult, 1800.0, 150.0);
        ASSERT_TRUE(first.reachedResult) << first.stuckOn;
        player.wait(2.0);
        ASSERT_TRUE(player.tapIn("Popups/PopupResult", "buttonLobby")) << player.lastProblem;
        ASSERT_TRUE(player.waitUntil([&] { return player.sceneName() == "Lobby"; }, 5.0));
        player.wait(1.5);
        closeLobbyPopups(player);
        const int campaignReached = StageProgress::reachedIndex();

        // The fixture: every relic found and raised to level 20, and a ticket for each try.
        for (int relic = 1; relic <= 12; ++relic) RelicRoster::relicLevelStore().setLevel(relic, 20);
        ResourceGoldDungeonTicket::setValue(kTries);
        ASSERT_EQ(DungeonProgress::getMaxClearedStage(DungeonType::Gold), 0);

        for (int attempt = 0; attempt < kTries && cleared == 0; ++attempt) {
            SCOPED_TRACE("try " + std::to_string(attempt + 1));
            ASSERT_TRUE(openDungeons(player)) << player.lastProblem;
            EXPECT_EQ(player.textOf("dungeonGoldStage"), "Stage 1");
            const int ticketsBefore = ResourceGoldDungeonTicket::value();
            ASSERT_TRUE(player.tapIn(kSelect, "dungeonGoldEnter")) << player.lastProblem;
            player.tapIn(kSelect, "dungeonGoldEnter"); // a second tap while the selection closes
            ASSERT_TRUE(player.waitForShown("diceImage", 10.0)) << "the dungeon's board, scene " << player.sceneName();
            EXPECT_EQ(ResourceGoldDungeonTicket::value(), ticketsBefore - 1) << "one ticket, paid once";
            const int64_t coinsBefore = ResourceCoin::value();

            const RunOutcome run = playRun(player, RunScript{}, isResult, 1800.0, 150.0);
            ASSERT_TRUE(run.reachedResult) << run.stuckOn;
            player.wait(2.0);
            EXPECT_TRUE(player.isShown("layoutItemReward"));
            EXPECT_GT(ResourceCoin::value(), coinsBefore) << "the dungeon's result pays gold, won or lost";
            cleared = DungeonProgress::getMaxClearedStage(DungeonType::Gold);
            EXPECT_EQ(StageProgress::reachedIndex(), campaignReached) << "a dungeon is no campaign progress";
            if (cleared > 0) {
                EXPECT_EQ(player.textOf("textBestRecord"), "Best wave: 1");
            }

            ASSERT_TRUE(player.tapIn("Popups/PopupResult", "buttonLobby")) << player.lastProblem;
            ASSERT_TRUE(player.waitUntil([&] { return player.sceneName() == "Lobby"; }, 5.0));
            player.wait(1.5);
            closeLobbyPopups(player);
        }
        ASSERT_EQ(cleared, 1) << "the first stage won within " << kTries << " tries";
        coinsAfterRun = ResourceCoin::value();
        ticketsLeft = ResourceGoldDungeonTicket::value();
        ASSERT_TRUE(openDungeons(player)) << player.lastProblem;
        EXPECT_EQ(player.textOf("dungeonGoldStage"), "Stage 2");
    }
    {
        GameProcess game(profile, 12);
        ScriptedPlayer player(game.world());
        ASSERT_TRUE(player.waitUntil([&] { return player.sceneName() == "Lobby"; }, 20.0)) << player.sceneName();
        player.wait(1.5);
        closeLobbyPopups(player);
        EXPECT_EQ(DungeonProgress::getMaxClearedStage(DungeonType::Gold), cleared);
        EXPECT_EQ(ResourceGoldDungeonTicket::value(), ticketsLeft);
        EXPECT_EQ(ResourceCoin::value(), coinsAfterRun);
        ASSERT_TRUE(openDungeons(player)) << player.lastProblem;
        EXPECT_EQ(player.textOf("dungeonGoldStage"), "Stage 2");
    }
}
