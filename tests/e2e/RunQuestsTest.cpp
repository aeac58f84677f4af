#include <gtest/gtest.h>

#include <string>

#include "AssetData/PersistenceAsset.h"
#include "AssetData/QuestAsset.h"
#include "Helper/QuestProgress.h"
#include "Helper/StageProgress.h"
#include "tests/e2e/RunGame.h"
#include "tests/e2e/ScriptedPlayer.h"

using namespace Keldo;
using namespace Keldo::E2e;

namespace {

constexpr const char* kQuests = "Popups/PopupQuest";

int stepsLeft(TimedRewardId id) { return QuestProgress::getRewardSnapshot(id).availableCount; }

int starValue(TimedRewardId id) {
    for (const QuestAsset& quest : PersistenceAsset::instance().listQuestAsset)
        if (quest.timedInfo.rewardId == id) return quest.dailyQuestStarValue;
    return -1;
}

void closeLobbyPopups(ScriptedPlayer& player) {
    for (int i = 0; i < 6 && !player.topPopup().empty(); ++i) {
        if (!player.tapIn(player.topPopup(), "close")) break;
        player.wait(0.6);
    }
}

} // namespace

// The day's "Play a stage" is done by the first run itself: counted once when the board is
// entered (the fights loading and leaving their scene count nothing more), claimed from the quest
// popup in the lobby for its stars, and a dungeon's quest is untouched by a campaign run.
TEST(E2eRunQuests, TheFirstRunCompletesPlayAStageWhichTheLobbyClaims) {
    const auto profile = freshProfile("run-quests");
    GameProcess game(profile, 5);
    ScriptedPlayer player(game.world());
    ASSERT_TRUE(player.waitForShown("diceImage", 20.0)) << player.sceneName();
    EXPECT_EQ(stepsLeft(TimedRewardId::QdPlayStage1), 1) << "the run's start counts the stage played";
    EXPECT_EQ(stepsLeft(TimedRewardId::QdPlayDungeon), 3) << "a campaign stage is no dungeon";

    const RunOutcome run =
        playRun(player, RunScript{}, [](const std::string& popup) { return popup == "Popups/PopupResult"; }, 1800.0, 150.0);
    ASSERT_TRUE(run.reachedResult) << run.stuckOn;
    EXPECT_EQ(stepsLeft(TimedRewardId::QdPlayStage1), 1) << "ready, and still not claimed";
    EXPECT_EQ(stepsLeft(TimedRewardId::QdPlayDungeon), 3);
    player.wait(2.0);
    ASSERT_TRUE(player.tapIn("Popups/PopupResult", "buttonLobby")) << player.lastProblem;
    ASSERT_TRUE(player.waitUntil([&] { return player.sceneName() == "Lobby"; }, 5.0));
    player.wait(1.5);
    closeLobbyPopups(player);

    EXPECT_TRUE(player.isShown("buttonQuestDot"));
    ASSERT_TRUE(player.tap("buttonQuest")) << player.lastProblem;
    ASSERT_TRUE(player.waitUntil([&] { return player.topPopup() == kQuests; }, 2.0)) << player.topPopup();
    player.wait(0.5);
    const int starsBefore = QuestProgress::getClaimedDailyQuestStar();
    const int weeklyBefore = stepsLeft(TimedRewardId::QwCompleteQd6);
    ASSERT_TRUE(player.tapIn(kQuests, "questClaimQdPlayStage1")) << player.lastProblem;
    player.tapIn(kQuests, "questClaimQdPlayStage1");
    player.wait(1.5);
    EXPECT_EQ(QuestProgress::getClaimedDailyQuestStar(), starsBefore + starValue(TimedRewardId::QdPlayStage1));
    EXPECT_EQ(stepsLeft(TimedRewardId::QdPlayStage1), 0);
    EXPECT_EQ(stepsLeft(TimedRewardId::QwCompleteQd6), weeklyBefore - 1) << "a daily quest done this week";
    EXPECT_TRUE(player.isShown("questDoneQdPlayStage1"));
    ASSERT_TRUE(player.tapIn(kQuests, "close")) << player.lastProblem;
    player.wait(0.8);

    // Another run the same day: the claimed quest stays claimed.
    ASSERT_TRUE(player.tap("buttonPlay")) << player.lastProblem;
    ASSERT_TRUE(player.waitForShown("diceImage", 10.0)) << player.sceneName();
    EXPECT_EQ(stepsLeft(TimedRewardId::QdPlayStage1), 0);
}

// A new player wins the first stage by playing it as a player does (heroes hired, cards bought,
// the party healed and revived), and the won stage readies "Win a stage", which the lobby claims.
// The draws of this seed win the first run; a lost run would be played again from the lobby.
TEST(E2eRunQuests, AWonFirstStageReadiesWinAStageWhichTheLobbyClaims) {
    const auto profile = freshProfile("run-quests-win");
    GameProcess game(profile, 1);
    ScriptedPlayer player(game.world());
    ASSERT_TRUE(player.waitForShown("diceImage", 20.0)) << player.sceneName();
    EXPECT_EQ(stepsLeft(TimedRewardId::QdWinStage1), 2);
    constexpr int kRuns = 3;
    for (int runNumber = 1; runNumber <= kRuns && StageProgress::reachedIndex() < 1; ++runNumber) {
        SCOPED_TRACE("run " + std::to_string(runNumber));
        if (runNumber > 1) {
            ASSERT_TRUE(player.tap("buttonPlay")) << player.lastProblem;
            ASSERT_TRUE(player.waitForShown("diceImage", 10.0)) << player.sceneName();
        }
        const RunOutcome run = playRun(
            player, RunScript{}, [](const std::string& popup) { return popup == "Popups/PopupResult"; }, 1800.0, 150.0);
        ASSERT_TRUE(run.reachedResult) << run.stuckOn;
        player.wait(2.0);
        ASSERT_TRUE(player.tapIn("Popups/PopupResult", "buttonLobby")) << player.lastProblem;
        ASSERT_TRUE(player.waitUntil([&] { return player.sceneName() == "Lobby"; }, 5.0));
        player.wait(1.5);
        closeLobbyPopups(player);
    }
    ASSERT_GE(StageProgress::reachedIndex(), 1) << "the first stage won within " << kRuns << " runs";
    EXPECT_EQ(stepsLeft(TimedRewardId::QdWinStage1), 1);

    ASSERT_TRUE(player.tap("buttonQuest")) << player.lastProblem;
    ASSERT_TRUE(player.waitUntil([&] { return player.topPopup() == kQuests; }, 2.0)) << player.topPopup();
    player.wait(0.5);
    const int starsBefore = QuestProgress::getClaimedDailyQuestStar();
    ASSERT_TRUE(player.tapIn(kQuests, "questClaimQdWinStage1")) << player.lastProblem;
    player.wait(1.5);
    EXPECT_EQ(QuestProgress::getClaimedDailyQuestStar(), starsBefore + starValue(TimedRewardId::QdWinStage1));
    EXPECT_TRUE(player.isShown("questDoneQdWinStage1"));
}
