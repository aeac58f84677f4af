/*
 * Ends won and lost runs at a known point and checks what the result popup pays, shows and
 * records. The fixture notes the balances, ends the run, waits for the popup and returns it; the
 * tests then compare the balances with the noted ones. The reward is credited as the popup comes
 * up, so a later tap can only double it. Rounds reached, advert state and the heroes of the fight
 * have to be set before the run ends, because the popup takes its figures from them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AssetData/PersistenceAsset.h"
#include "Game/Core/GcBattle.h"
#include "Game/Core/PlayerMain.h"
#include "Game/Core/RHero.h"
#include "Game/Core/StageMap.h"
#include "Helper/AchievementProgress.h"
#include "Helper/EquipmentForge.h"
#include "Helper/HeroRoster.h"
#include "Helper/QuestProgress.h"
#include "Helper/ResourceCoin.h"
#include "Helper/ResourceDiamond.h"
#include "Helper/ResourceFreeAdTicket.h"
#include "Helper/StageProgress.h"
#include "Helper/StorePurchases.h"
#include "Helper/UserProfile.h"
#include "Popup/ILvHeroPreview.h"
#include "Popup/PanelResultReward.h"
#include "Popup/PopupResult.h"
#include "ZorvFoundation/Ui/ItemResource.h"
#include "engine/platform/Publisher.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/game/Popup/RunPopupTestSupport.h"

using namespace Keldo;
using namespace Keldo::Engine;
using Keldo::Testing::BoardRun;

namespace {

// Stage 1 pays 1500 gold, 120 XP, 10 diamonds and 2 advancement stones for a whole run.
class ResultPopup : public BoardRun {
protected:
    struct Store {
        int64_t gold, diamonds, xp;
        int stones;
    };
    // The XP is read straight from the preference store, so a gain counts only once it has been
    // stored.
    Store store() const {
        return {ResourceCoin::value(), ResourceDiamond::value(), PreferenceStore::getLong(UserProfile::kXpKey),
                EquipmentForge::getReserveStone()};
    }
    // Ends the run as the fight controller would and waits for the result popup.
    PopupResult* endRun(GameResult result) {
        // Noted before the run ends, so that the payment falls into the difference; each further
        // call overwrites it.
        before = store();
        gc->endGame(result);
        // 0.9 s and then 0.2 s more enclose the delay of one second from both sides.
        world.advance(0.9);
        EXPECT_EQ(shown<PopupResult>(), nullptr) << "the result comes 1 s after the end";
        world.advance(0.2);
        PopupResult* popup = shown<PopupResult>();
        // An ASSERT cannot be used in a function that returns a value, so the popup may come back
        // null and the tests check it themselves.
        EXPECT_NE(popup, nullptr);
        world.steps(2);
        return popup;
    }
    std::string textOf(const char* id) const { return part<PopupResult>(id)->getComponent<Text>()->text(); }
    // Only the digits of a label are kept, so signs and separators do not matter: "x1,500" would
    // read as 1500. An icon whose amount is hidden stands for a single item and counts as 1.
    std::vector<int> shownAmounts(PopupResult* popup) const {
        std::vector<int> amounts;
        for (auto& icon : popup->panelResultReward->listItemReward) {
            std::string digits;
            for (char c : icon->textAmount->text())
                if (c >= '0' && c <= '9') digits += c;
            amounts.push_back(icon->textAmount->gameObject()->activeSelf() ? std::stoi(digits) : 1);
        }
        return amounts;
    }
    Store before{};
};

} // namespace

TEST_F(ResultPopup, ALostRunIsPaidByItsCompletionRoundedHalfToEvenWithZeroesDropped) {
    StageMap* map = gc->stageMap();
    for (int i = 0; i < 10; ++i) map->increaseReachTileCurround(); // half of round 1 of 4: 1/8
    // The amounts below are all an eighth of the stage's reward, so the fraction is checked before
    // the run ends.
    ASSERT_FLOAT_EQ(gc->getCompletePercent(), 0.125f);
    PopupResult* popup = endRun(GameResult::Lose);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->isWin);
    EXPECT_TRUE(part<PopupResult>("titleDefeat")->activeSelf());
    EXPECT_FALSE(part<PopupResult>("titleWin")->activeSelf());
    EXPECT_FALSE(part<PopupResult>("glow")->activeSelf());

    // 187.5 gold is 188 (to even), 15 XP, 1.25 diamonds 1, 0.25 stones 0: dropped.
    ASSERT_EQ(popup->listReward.size(), 3u);
    EXPECT_EQ(popup->listReward[0].rewardType, RewardType::Gold);
    EXPECT_EQ(popup->listReward[0].amount, 188);
    // The order of the stage's list is kept, so the XP comes second; a reward that rounds to zero
    // leaves no entry behind.
    EXPECT_EQ(popup->listReward[1].amount, 15);
    EXPECT_EQ(popup->listReward[2].rewardType, RewardType::Diamond);
    EXPECT_EQ(popup->listReward[2].amount, 1);
    const Store after = store();
    EXPECT_EQ(after.gold - before.gold, 188) << "credited before any tap";
    EXPECT_EQ(after.xp - before.xp, 15);
    EXPECT_EQ(after.diamonds - before.diamonds, 1);
    EXPECT_EQ(after.stones, before.stones);

    // The icons appear over time, unlike the payment, which was complete when the popup came up.
    world.advance(0.7);
    EXPECT_EQ(popup->panelResultReward->listItemReward.size(), 3u) << "revealed one by one";
    EXPECT_EQ(StageProgress::reachedIndex(), 0) << "a loss unlocks nothing";
    // Reached and cleared are counted apart: the run stopped halfway through round 1, so the best
    // wave is 1 while no round is cleared.
    EXPECT_EQ(StageProgress::getStageMaxPassedWaveNumber(0), 1);
    EXPECT_EQ(textOf("textReachRound"), "Rounds cleared: 0");
    EXPECT_EQ(textOf("textBestRecord"), "Best wave: 1");

    world.pressBack();
    world.advance(0.5);
    EXPECT_EQ(shown<PopupResult>(), popup) << "the back key does nothing";
}

TEST_F(ResultPopup, AWonRunPaysTheWholeListUnlocksTheNextStageAndDoublesOnceByAdvert) {
    StorePurchases::setPurchasedAdFree(); // the advert is served at once
    // Rounds are counted from zero here, so 3 is the last of four. If the map refuses to move on,
    // the ASSERT ends the test and with it the loop.
    StageMap* map = gc->stageMap();
    while (map->reachedRound() < 3) ASSERT_TRUE(map->onReachedRound()); // the boss round of four
    PopupResult* popup = endRun(GameResult::Win);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isWin);
    EXPECT_TRUE(part<PopupResult>("titleWin")->activeSelf());
    EXPECT_TRUE(part<PopupResult>("glow")->activeSelf());
    // Taken after the first payment and before the doubling. The XP is later measured from here,
    // so its 120 is the doubling alone, while the other gains are measured from before the run's
    // end.
    const Store first = store();
    Store after = first;
    EXPECT_EQ(after.gold - before.gold, 1500);
    EXPECT_EQ(after.diamonds - before.diamonds, 10);
    EXPECT_EQ(after.stones - before.stones, 2);
    EXPECT_EQ(StageProgress::reachedIndex(), 1) << "stage 2 is open";
    EXPECT_EQ(textOf("textReachRound"), "Rounds cleared: 4") << "every round of the stage, counted from one";
    world.advance(1.0);
    EXPECT_EQ(shownAmounts(popup), (std::vector<int>{1500, 120, 10, 2}));

    // Two taps in a row: if the second paid as well, the gold gained would be 4500 instead of
    // 3000.
    tapOn<PopupResult>("buttonX2");
    tapOn<PopupResult>("buttonX2");
    world.advance(1.0);
    after = store();
    EXPECT_EQ(after.gold - before.gold, 3000) << "doubled once, never twice";
    EXPECT_EQ(after.diamonds - before.diamonds, 20);
    EXPECT_EQ(after.stones - before.stones, 4);
    EXPECT_EQ(after.xp - first.xp, 120);
    EXPECT_TRUE(popup->isDoubled());
    EXPECT_FALSE(popup->buttonX2->interactable());
    EXPECT_EQ(shownAmounts(popup), (std::vector<int>{3000, 240, 20, 4}));
    // The button is off by now, so the handler is called directly to check that the popup itself
    // refuses a second doubling.
    popup->onClickButtonDoubleReward();
    world.advance(0.5);
    EXPECT_EQ(store().gold - before.gold, 3000);
    // A second object filled by its own init() gives the stored amount, whatever the live balance
    // says.
    ResourceCoin onDisk;
    onDisk.init();
    EXPECT_EQ(onDisk.instanceValue - before.gold, 3000) << "what the store holds";
}

TEST_F(ResultPopup, AFailedAdvertLeavesTheDoubleButtonOnAndCreditsNothingMore) {
    StorePurchases::init(); // no ad-free flag left from another test
    // With neither the ad-free flag nor a ticket, the doubling depends on the advert being shown
    // and watched.
    ResourceFreeAdTicket::setValue(0);
    // The advert needs its loading time before it can be shown, so this wait comes before the run
    // ends.
    world.advance(Publisher::kAdLoadSeconds + 0.1);
    PopupResult* popup = endRun(GameResult::Win);
    ASSERT_NE(popup, nullptr);
    const int64_t gold = ResourceCoin::value();
    // The script covers the next show only; the second advert further down runs to its end and
    // pays.
    Publisher::scriptNextAdShow(Engine::AdKind::Rewarded, Engine::AdShowOutcome::ClosedEarly);
    tapOn<PopupResult>("buttonX2");
    world.advance(Publisher::kAdShowSeconds + 0.5);
    EXPECT_EQ(ResourceCoin::value(), gold);
    EXPECT_TRUE(popup->buttonX2->interactable());
    EXPECT_FALSE(popup->isDoubled());

    // The first show used up the loaded advert, so another needs time to load before the button is
    // tapped again.
    world.advance(Publisher::kAdLoadSeconds + 0.1);
    tapOn<PopupResult>("buttonX2");
    world.advance(Publisher::kAdShowSeconds + 0.5);
    EXPECT_EQ(ResourceCoin::value(), gold + 1500) << "a watched advert doubles";
    EXPECT_FALSE(popup->buttonX2->interactable());
}

// A run's end counts what it did: a won campaign stage readies the "Win a stage" quest, and the
// rounds cleared count towards the normal waves' achievement; a lost run counts its cleared rounds only.
class ResultCounts : public ResultPopup {
protected:
    // The quest has 2 steps left at the start; a win is expected to leave 1 and a loss 2. The
    // achievement is compared as a difference, so a count left from earlier does not matter. The
    // rounds must be advanced before the run ends, as the counting happens then.
    void endAt(GameResult result, int reachedRound, int questStepsLeft, float wavesCleared) {
        ASSERT_EQ(QuestProgress::getRewardSnapshot(TimedRewardId::QdWinStage1).availableCount, 2) << "the game's quest row";
        const float wavesBefore = AchievementProgress::getCurrentValue(AchievementType::ClearWaveNormal);
        StageMap* map = gc->stageMap();
        while (map->reachedRound() < reachedRound) ASSERT_TRUE(map->onReachedRound());
        ASSERT_NE(endRun(result), nullptr);
        EXPECT_EQ(QuestProgress::getRewardSnapshot(TimedRewardId::QdWinStage1).availableCount, questStepsLeft);
        EXPECT_FLOAT_EQ(AchievementProgress::getCurrentValue(AchievementType::ClearWaveNormal) - wavesBefore, wavesCleared);
    }
};

// The last round has index 3, and a win clears it too: 4 rounds count.
TEST_F(ResultCounts, AWonStageReadiesItsQuestAndCountsEveryRound) { endAt(GameResult::Win, 3, 1, 4.f); }

// Lost in the round with index 1: only the one before it was cleared, so 1 counts.
TEST_F(ResultCounts, ALostStageCountsTheRoundsClearedOnly) { endAt(GameResult::Lose, 1, 2, 1.f); }

TEST_F(ResultPopup, TheLobbyButtonTakesThePlayerBackToTheLobby) {
    PopupResult* popup = endRun(GameResult::Lose);
    ASSERT_NE(popup, nullptr);
    tapOn<PopupResult>("buttonLobby");
    world.advance(1.5);
    // The popup went with the run's scene, so its pointer is not used after the tap.
    EXPECT_EQ(SceneManager::activeScene()->name(), SceneSwitcher::kSceneLobby);
    EXPECT_EQ(shown<PopupResult>(), nullptr);
    world.advance(1.0);
    ASSERT_NE(LobbyMainPanel::instance(), nullptr);
    EXPECT_EQ(LobbyMainPanel::instance()->currentPageIndex(), LobbyMainPanel::PAGE_WORLD_INDEX);
}

// The fight controller of the last fight lists the heroes still standing: they are shown with
// their summed power.
TEST_F(ResultPopup, TheHeroesOfTheLastFightAreShownWithTheirTotalPowerAndAScreenshot) {
    auto* battle = world.create("GcBattle")->addComponent<GcBattle>();
    const auto& heroes = PersistenceAsset::instance().listHero;
    ASSERT_GE(heroes.size(), 3u);
    // The expected sum uses the game's own power calculation, so the test covers the adding up and
    // the display, not the formula for one hero.
    int power = 0;
    for (size_t i = 0; i < 3; ++i) {
        battle->listHero.push_back(std::make_shared<RHero>());
        battle->listHero.back()->setData(PlayerMain::instance(), &heroes[i], 1);
        power += HeroRoster::calculateHeroPower(*battle->listHero.back());
    }
    // With a sum of zero, a popup that found no heroes would pass as well.
    ASSERT_GT(power, 0);
    PopupResult* popup = endRun(GameResult::Win);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->totalPower, power);
    EXPECT_EQ(textOf("textDmgAttackAllHero"), std::to_string(power));
    Transform* previews = part<PopupResult>("layoutContainerHeroesPreview")->transform();
    ASSERT_EQ(previews->childCount(), 3);
    // The pointers are compared, so the preview must show the very hero of the fight, and the
    // third child must be the third hero.
    EXPECT_EQ(previews->child(2)->gameObject()->getComponent<ILvHeroPreview>()->hero(), battle->listHero[2].get());
    world.advance(1.5);
    Keldo::Testing::expectScreenshot(world, "result_popup");
}
