#include <gtest/gtest.h>

#include <string>

#include "AssetData/EnumNames.h"
#include "AssetData/PersistenceAsset.h"
#include "AssetData/QuestAsset.h"
#include "Helper/QuestProgress.h"
#include "Helper/ResearchProgress.h"
#include "Helper/ResourceCoin.h"
#include "Helper/ResourceRedBean.h"
#include "Helper/StageProgress.h"
#include "Helper/TalentTree.h"
#include "tests/e2e/RunGame.h"
#include "tests/e2e/ScriptedPlayer.h"

using namespace Keldo;
using namespace Keldo::E2e;

namespace {

constexpr const char* kQuests = "Popups/PopupQuest";

// The first quest whose claim the run made ready, the start's own login quest only when the run
// readied none.
const QuestAsset* readyQuest() {
    const QuestAsset* login = nullptr;
    for (const QuestAsset& quest : PersistenceAsset::instance().listQuestAsset) {
        if (!QuestProgress::isReadyClaim(QuestProgress::getRewardSnapshot(quest.timedInfo.rewardId))) continue;
        if (quest.timedInfo.rewardId != TimedRewardId::QdLogin) return &quest;
        login = &quest;
    }
    return login;
}

std::string questKey(const QuestAsset& quest) { return std::string(timedRewardIdName(quest.timedInfo.rewardId)); }

void closeLobbyPopups(ScriptedPlayer& player) {
    for (int i = 0; i < 6 && !player.topPopup().empty(); ++i) {
        if (!player.tapIn(player.topPopup(), "close")) break;
        player.wait(0.6);
    }
}

} // namespace

// A fresh player plays the first run to its result and, back in the lobby, opens the quests from the world page's
// button and claims a quest the run readied, learns an ability on the research page and buys the
// first talent of the ladder; the game started again shows all three kept.
TEST(E2eMetaAfterRun, AQuestClaimedAnAbilityLearnedAndATalentBoughtAfterARunSurviveARestart) {
    const auto profile = freshProfile("meta-after-run");
    const TalentSingleAsset& talent = PersistenceAsset::instance().listTalentAsset.at(0).listTalentSingle.at(0);
    std::string claimedKey;
    int stars = 0;
    int64_t coinsAfter = 0;
    {
        GameProcess game(profile, 7);
        ScriptedPlayer player(game.world());
        ASSERT_TRUE(player.waitForShown("diceImage", 20.0)) << player.sceneName();
        // How far the scripted answers get in the first stage varies with the draws: a run that
        // readies no quest of its own is played again from the lobby, as a player would, at most
        // three times.
        constexpr int kRuns = 3;
        for (int runNumber = 1; runNumber <= kRuns; ++runNumber) {
            SCOPED_TRACE("run " + std::to_string(runNumber));
            if (runNumber > 1) {
                ASSERT_TRUE(player.tap("buttonPlay")) << player.lastProblem;
                ASSERT_TRUE(player.waitForShown("diceImage", 10.0)) << "the board, scene " << player.sceneName();
            }
            const RunOutcome run = playRun(
                player, RunScript{}, [](const std::string& popup) { return popup == "Popups/PopupResult"; }, 1800.0,
                150.0);
            ASSERT_TRUE(run.reachedResult) << run.stuckOn;
            player.wait(2.0);
            EXPECT_GE(StageProgress::getStageMaxPassedWaveNumber(0), 1) << "the run passed a wave";
            ASSERT_TRUE(player.tapIn("Popups/PopupResult", "buttonLobby")) << player.lastProblem;
            ASSERT_TRUE(player.waitUntil([&] { return player.sceneName() == "Lobby"; }, 5.0));
            player.wait(1.5);
            closeLobbyPopups(player);
            const QuestAsset* ready = readyQuest();
            if (ready != nullptr && ready->timedInfo.rewardId != TimedRewardId::QdLogin) break;
        }

        // The quests, from their button on the world page.
        const QuestAsset* quest = readyQuest();
        ASSERT_NE(quest, nullptr) << "the run readies a quest";
        claimedKey = questKey(*quest);
        EXPECT_NE(claimedKey, "QdLogin") << "the run readies a quest of its own";
        EXPECT_TRUE(player.isShown("buttonQuestDot")) << "the button shows what is waiting";
        ASSERT_TRUE(player.tap("buttonQuest")) << player.lastProblem;
        ASSERT_TRUE(player.waitUntil([&] { return player.topPopup() == kQuests; }, 2.0)) << player.topPopup();
        player.wait(0.5);
        if (quest->timedInfo.timedCycle == TimedCycle::Weekly) {
            ASSERT_TRUE(player.tapIn(kQuests, "tabWeekly")) << player.lastProblem;
        }
        const int starsBefore = QuestProgress::getClaimedDailyQuestStar();
        ASSERT_TRUE(player.tapIn(kQuests, "questClaim" + claimedKey)) << claimedKey << ": " << player.lastProblem;
        player.wait(1.5);
        stars = QuestProgress::getClaimedDailyQuestStar();
        EXPECT_EQ(stars, starsBefore + quest->dailyQuestStarValue);
        EXPECT_TRUE(player.isShown("questDone" + claimedKey));
        ASSERT_TRUE(player.tapIn(kQuests, "close")) << player.lastProblem;
        player.wait(0.8);

        // The fixture: the red beans of a first ability (a first run finds none) and, when the
        // run's coins fall short, the gold of the ability and the talent.
        const int64_t needed = ResearchProgress::getAbilityGoldPrice(0) + talent.pricing.price;
        if (ResourceCoin::value() < needed) ResourceCoin::setValue(needed);
        if (ResourceRedBean::value() < ResearchProgress::getAbilityPointPrice(0)) ResourceRedBean::setValue(ResearchProgress::getAbilityPointPrice(0));
        const int64_t coins = ResourceCoin::value();

        ASSERT_TRUE(player.tap("tabResearch")) << player.lastProblem;
        player.wait(1.0);
        ASSERT_TRUE(player.tap("abilityNode0")) << player.lastProblem;
        ASSERT_TRUE(player.tap("buttonLearn")) << player.lastProblem;
        player.wait(0.3);
        EXPECT_TRUE(ResearchProgress::isAbilityUnlocked(0));
        EXPECT_FALSE(player.isShown("abilityLock0"));
        ASSERT_TRUE(player.tap("buttonCloseAbilityInfo")) << player.lastProblem;

        ASSERT_TRUE(player.tap("tabTalent")) << player.lastProblem;
        player.wait(0.3);
        ASSERT_TRUE(player.tap("talentCell0_0")) << player.lastProblem;
        EXPECT_EQ(player.textOf("textTalentPrice"), std::to_string(talent.pricing.price)) << "the price is on the button";
        ASSERT_TRUE(player.tap("buttonBuyTalent")) << player.lastProblem;
        player.wait(0.3);
        EXPECT_TRUE(TalentTree::isTalentUnlocked(talent.id));
        EXPECT_TRUE(player.isShown("talentCell0_0Owned"));
        coinsAfter = ResourceCoin::value();
        EXPECT_EQ(coinsAfter, coins - ResearchProgress::getAbilityGoldPrice(0) - talent.pricing.price);
    }
    {
        GameProcess game(profile, 12);
        ScriptedPlayer player(game.world());
        player.wait(6.0);
        ASSERT_EQ(player.sceneName(), "Lobby");
        closeLobbyPopups(player);
        EXPECT_EQ(ResourceCoin::value(), coinsAfter);
        EXPECT_EQ(QuestProgress::getClaimedDailyQuestStar(), stars);

        ASSERT_TRUE(player.tap("buttonQuest")) << player.lastProblem;
        ASSERT_TRUE(player.waitUntil([&] { return player.topPopup() == kQuests; }, 2.0)) << player.topPopup();
        player.wait(0.5);
        if (!player.isShown("questDone" + claimedKey)) {
            ASSERT_TRUE(player.tapIn(kQuests, "tabWeekly"));
        }
        EXPECT_TRUE(player.isShown("questDone" + claimedKey)) << "the claimed quest stays claimed";
        EXPECT_FALSE(player.isShown("questClaim" + claimedKey));
        ASSERT_TRUE(player.tapIn(kQuests, "close")) << player.lastProblem;
        player.wait(0.8);

        ASSERT_TRUE(player.tap("tabResearch")) << player.lastProblem;
        player.wait(1.0);
        EXPECT_FALSE(player.isShown("abilityLock0")) << "the learned ability";
        ASSERT_TRUE(player.tap("tabTalent")) << player.lastProblem;
        player.wait(0.3);
        EXPECT_TRUE(player.isShown("talentCell0_0Owned")) << "the bought talent";
        EXPECT_TRUE(TalentTree::isTalentUnlocked(talent.id));
        EXPECT_TRUE(ResearchProgress::isAbilityUnlocked(0));
    }
}
