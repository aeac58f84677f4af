/*
 * Drives the quest, achievement and stage chest popups by taps and checks that a claim pays once
 * and moves its row or mark to the right state. The fixture keeps one current popup, and its
 * helpers look up parts by id inside it, so a test has to open a popup before it taps or reads
 * anything. Progress is written straight through the helper classes before opening, and the result
 * is read back both from the stored values and from what the popup shows. Claims that bring up a
 * reward list need it closed before the popup below can be used again.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Helper/AchievementProgress.h"
#include "Helper/QuestProgress.h"
#include "Helper/ResourceCoin.h"
#include "Helper/ResourceDiamond.h"
#include "Helper/StageProgress.h"
#include "Helper/TimedRewardSchedule.h"
#include "Popup/PopupAchievement.h"
#include "Popup/PopupListPackageReward.h"
#include "Popup/PopupQuest.h"
#include "Popup/PopupStageAchievement.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "tests/game/Game/Lobby/LobbyTestSupport.h"

using namespace Keldo;
using Id = TimedRewardId;

namespace {

// In seconds, 86400; moving the device clock by this much starts a new quest day.
constexpr double kDay = 24 * 3600;

class QuestPopups : public Keldo::Testing::LobbyWorld {
protected:
    // Replaces the current popup, so the other helpers search the new one from here on. The wait
    // lets it finish opening before it is tapped.
    Popup* open(Popup* (*opener)(CanvasGlobal&)) {
        popup = Engine::Ref<Popup>(opener(*CanvasGlobal::instance()));
        world.advance(0.6);
        return popup.get();
    }
    // A missing id fails the test but does not stop it, so callers still have to deal with null.
    Engine::GameObject* part(const std::string& id) {
        Engine::GameObject* found = popup.get() ? popup->gameObject()->findDescendant(id) : nullptr;
        EXPECT_NE(found, nullptr) << id;
        return found;
    }
    // The position is taken once and one frame passes between the two taps. The second tap
    // therefore lands on the same spot even if the first has already hidden or moved the button,
    // as a quick double tap by a player would.
    void tapPart(const std::string& id, bool twice = false) {
        Engine::GameObject* found = part(id);
        if (!found) return;
        const Engine::Vec2 at = Keldo::Testing::centreOf(found);
        world.tap(at);
        if (twice) {
            world.step();
            world.tap(at);
        }
        world.steps(2);
    }
    // False means present but hidden. An id that does not exist also returns false, but fails the
    // test through `part`, so a misspelt id cannot pass as a hidden button.
    bool shown(const std::string& id) {
        Engine::GameObject* found = part(id);
        return found && found->activeInHierarchy();
    }
    // The place among the siblings, 0 being the top row, or -1 when the row is missing.
    int rowIndex(const std::string& id) {
        Engine::GameObject* found = part(id);
        return found ? found->transform()->siblingIndex() : -1;
    }
    // Counts the children of the row's parent, so the bottom row has the index `rowCount` minus 1.
    int rowCount(const std::string& id) {
        Engine::GameObject* found = part(id);
        return found ? int(found->transform()->parent()->childCount()) : 0;
    }
    // Closes the reward list a claim opened, as the player does with the back key.
    void closeRewardList() {
        world.advance(1.5);
        world.pressBack();
        world.advance(1.0);
    }
    void ready(Id quest) {
        auto row = TimedRewardSchedule::getRewardInfo(quest);
        ASSERT_TRUE(row);
        QuestProgress::setCompletedStepsForQuest(quest, row->stepLimit - 1);
    }

    // Does nothing to a popup that is already closed, so it can follow a test step that may have
    // closed it. The wait lets the closing settle before the next `open`.
    void shut() {
        if (Popup* shown = popup.get(); shown && shown->gameObject()->activeInHierarchy()) shown->closeImmediately();
        world.advance(0.5);
    }

    Engine::Ref<Popup> popup;
};

TEST_F(QuestPopups, ADailyQuestIsClaimedOnceForItsStarsAndSinksToTheBottom) {
    ready(Id::QdPlayStage1);
    open(showPopupQuest);
    EXPECT_EQ(QuestProgress::getClaimedDailyQuestStar(), 0);
    // Ready rows on top: the later one in data order first.
    EXPECT_EQ(rowIndex("questQdPlayStage1"), 0);
    EXPECT_EQ(rowIndex("questQdLogin"), 1);
    EXPECT_EQ(part("questBarTextQdLogin")->getComponent<Engine::Text>()->text(), "1/1");
    EXPECT_EQ(part("questBarTextQdWatchAds")->getComponent<Engine::Text>()->text(), "0/3");

    tapPart("questClaimQdLogin", true);
    EXPECT_EQ(QuestProgress::getClaimedDailyQuestStar(), 10) << "a double tap pays the stars once";
    // With no claim left in the snapshot, the stored state agrees with the hidden button.
    EXPECT_EQ(QuestProgress::getRewardSnapshot(Id::QdLogin).availableCount, 0);
    EXPECT_FALSE(shown("questClaimQdLogin"));
    EXPECT_TRUE(shown("questDoneQdLogin"));
    // The bar stays full after the claim instead of falling back to 0/1.
    EXPECT_EQ(part("questBarTextQdLogin")->getComponent<Engine::Text>()->text(), "1/1");
    world.advance(1.0);
    EXPECT_EQ(rowIndex("questQdLogin"), rowCount("questQdLogin") - 1) << "claimed rows at the bottom once the stars land";
    EXPECT_EQ(part("textDailyQuestStarValue")->getComponent<Engine::Text>()->text(), "10");

    tapPart("questClaimQdPlayStage1");
    EXPECT_EQ(QuestProgress::getClaimedDailyQuestStar(), 20);
    world.advance(1.0);
    EXPECT_TRUE(shown("milestoneClaim0")) << "20 stars reach the first milestone";
    Keldo::Testing::expectScreenshot(world, "quest_popup");
}

TEST_F(QuestPopups, AWeeklyQuestIsClaimedOnceOnItsTab) {
    ready(Id::QwBlackMarket5);
    open(showPopupQuest);
    EXPECT_FALSE(shown("panelWeekly"));
    tapPart("tabWeekly");
    EXPECT_TRUE(shown("panelWeekly"));
    EXPECT_FALSE(shown("panelDaily"));
    EXPECT_EQ(rowIndex("questQwBlackMarket5"), 0);
    tapPart("questClaimQwBlackMarket5", true);
    // Weekly quests pay into the same star counter as daily ones, so this claim alone brings it
    // from 0 to 10.
    EXPECT_EQ(QuestProgress::getClaimedDailyQuestStar(), 10);
    EXPECT_EQ(QuestProgress::getRewardSnapshot(Id::QwBlackMarket5).availableCount, 0);
    EXPECT_TRUE(shown("questDoneQwBlackMarket5"));
}

TEST_F(QuestPopups, StarMilestonesOpenAt20To100AndPayOnceADay) {
    const int steps[] = {20, 40, 60, 80, 100};
    // Tries both sides of each threshold, 19 and 20 for the first and 99 and 100 for the last. The
    // popup is shut and opened again in between so that it shows the new star count.
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(steps[i]);
        QuestProgress::setClaimedDailyQuestStar(steps[i] - 1);
        open(showPopupQuest);
        EXPECT_FALSE(shown("milestoneClaim" + std::to_string(i))) << "one star short";
        shut();
        QuestProgress::setClaimedDailyQuestStar(steps[i]);
        open(showPopupQuest);
        EXPECT_TRUE(shown("milestoneClaim" + std::to_string(i)));
        // The next milestone must still be closed: at 40 stars, index 1 is open and index 2, which
        // needs 60, is not. The last one has no successor to check.
        if (i + 1 < 5) {
            EXPECT_FALSE(shown("milestoneClaim" + std::to_string(i + 1)));
        }
        shut();
    }

    // Nothing was claimed in the loop, so at 20 stars the first milestone is still unpaid and is
    // the only one in reach.
    QuestProgress::setClaimedDailyQuestStar(20);
    open(showPopupQuest);
    const int64_t diamonds = ResourceDiamond::value();
    tapPart("milestone0", true);
    EXPECT_EQ(ResourceDiamond::value(), diamonds + 20) << "a double tap pays the milestone once";
    closeRewardList();
    EXPECT_TRUE(shown("milestoneClaimed0"));
    EXPECT_FALSE(shown("milestoneClaim0"));
    // This tap comes after the claim has fully settled, unlike the double tap above, and must pay
    // nothing either.
    tapPart("milestone0");
    EXPECT_EQ(ResourceDiamond::value(), diamonds + 20);
    shut();

    // A new day: yesterday's stars are gone and the milestone is open again once reached.
    world.advanceDeviceTime(kDay);
    open(showPopupQuest);
    EXPECT_EQ(part("textDailyQuestStarValue")->getComponent<Engine::Text>()->text(), "0");
    EXPECT_FALSE(shown("milestoneClaimed0"));
    shut();
    // The new day started from 0 stars, so the milestone has to be reached again before its claim
    // returns.
    QuestProgress::setClaimedDailyQuestStar(20);
    open(showPopupQuest);
    EXPECT_TRUE(shown("milestoneClaim0"));
}

TEST_F(QuestPopups, AchievementsAreClaimedLevelByLevel) {
    // 25000 gold is enough for two levels but not for the third, which needs 30000. The diamond
    // value makes a second row ready, so the sort order can be seen.
    AchievementProgress::setCurrentValue(AchievementType::EarnGold, 25000);
    AchievementProgress::setCurrentValue(AchievementType::EarnDiamond, 500);
    open(showPopupAchievement);
    EXPECT_EQ(rowIndex("achievementEarnDiamond"), 0) << "ready rows on top, the later in data order first";
    EXPECT_EQ(rowIndex("achievementEarnGold"), 1);
    Keldo::Testing::expectScreenshot(world, "achievement_popup");
    EXPECT_EQ(part("achievementDescriptionEarnGold")->getComponent<Engine::Text>()->text(), "Earn 10000 gold.");

    const int64_t diamonds = ResourceDiamond::value();
    for (int level = 1; level <= 2; ++level) {
        SCOPED_TRACE(level);
        EXPECT_TRUE(shown("achievementGlowEarnGold"));
        tapPart("achievementClaimEarnGold", true);
        EXPECT_EQ(AchievementProgress::getLevel(AchievementType::EarnGold), level) << "a double tap claims one level";
        // Both levels pay 20 diamonds, so the balance stands 20 and then 40 above the start.
        EXPECT_EQ(ResourceDiamond::value(), diamonds + 20 * level);
        // The list opened by the claim has to go before the next round taps the button again.
        closeRewardList();
    }
    EXPECT_FALSE(shown("achievementGlowEarnGold")) << "30000 needed, 25000 earned";
    EXPECT_EQ(part("achievementDescriptionEarnGold")->getComponent<Engine::Text>()->text(), "Earn 30000 gold.");
    EXPECT_EQ(AchievementProgress::getCurrentValue(AchievementType::EarnGold), 25000) << "claims leave the running value";
}

TEST_F(QuestPopups, AFinishedAchievementSinksWithItsDoneMark) {
    AchievementProgress::setCurrentValue(AchievementType::MakeInAppPurchase, 100);
    // Nine levels are passed without the popup, which leaves the tenth and last to be claimed by a
    // tap.
    for (int i = 0; i < 9; ++i) AchievementProgress::increasingLevel(AchievementType::MakeInAppPurchase, 1);
    open(showPopupAchievement);
    EXPECT_EQ(rowIndex("achievementMakeInAppPurchase"), 0);
    tapPart("achievementClaimMakeInAppPurchase");
    closeRewardList();
    EXPECT_TRUE(shown("achievementDoneMakeInAppPurchase"));
    EXPECT_FALSE(shown("achievementClaimMakeInAppPurchase"));
    EXPECT_EQ(rowIndex("achievementMakeInAppPurchase"), rowCount("achievementMakeInAppPurchase") - 1);
}

// Every claim button of these popups, tapped twice in a row, pays once.
TEST_F(QuestPopups, EveryClaimButtonTappedTwicePaysOnce) {
    // One claim to try. A null `button` marks the weekly quest, whose row is reached through its
    // tab first.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        Popup* (*opener)(CanvasGlobal&);
        const char* button;
        // Reads the balance the reward goes into. Only the difference is compared, so what earlier
        // cases paid does not matter.
        std::function<int64_t()> paid;
        int64_t once;
    };
    // The cases run in one world and keep each other's progress. The two quests leave 10 + 15 = 25
    // stars, and the milestone case then sets the count outright to 40, which opens index 1.
    const Case cases[] = {
        {"daily quest", [] { QuestProgress::setCompletedStepsForQuest(Id::QdWatchAds, 3); }, showPopupQuest, "questClaimQdWatchAds",
         [] { return int64_t(QuestProgress::getClaimedDailyQuestStar()); }, 10},
        {"weekly quest", [] { QuestProgress::setCompletedStepsForQuest(Id::QwBlackMarket10, 10); }, showPopupQuest, nullptr,
         [] { return int64_t(QuestProgress::getClaimedDailyQuestStar()); }, 15},
        {"star milestone", [] { QuestProgress::setClaimedDailyQuestStar(40); }, showPopupQuest, "milestone1",
         [] { return ResourceCoin::value(); }, 500},
        {"achievement", [] { AchievementProgress::setCurrentValue(AchievementType::EarnDiamond, 5000); }, showPopupAchievement,
         "achievementClaimEarnDiamond", [] { return ResourceCoin::value(); }, 5000},
        {"stage chest", [] { StageProgress::setStageMaxPassedWave(1, 2); }, showPopupStageAchievement, "stageChest1_0Claim",
         [] { return ResourceCoin::value(); }, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        open(c.opener);
        // Read after opening, so that only the taps can account for the difference.
        const int64_t before = c.paid();
        if (c.button) {
            tapPart(c.button, true);
        } else {
            tapPart("tabWeekly");
            tapPart("questClaimQwBlackMarket10", true);
        }
        EXPECT_EQ(c.paid() - before, c.once);
        // The two quest cases pay stars with no reward list to close; the other three bring one up
        // over the popup.
        if (c.opener == showPopupAchievement || c.opener == showPopupStageAchievement || std::string(c.name) == "star milestone")
            closeRewardList();
        shut();
    }
}

} // namespace
