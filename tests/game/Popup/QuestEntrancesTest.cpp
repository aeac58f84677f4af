/*
 * Checks that the quest and achievement buttons of the lobby show their dots exactly when
 * something can be claimed. The tests change progress, make the lobby redraw, and read the markers
 * on the buttons; some also claim through the popup and go back to see the dot go out. Since a
 * quest dot can have several causes, ready quests are claimed away first so that one cause is left
 * at a time. One test leaves out the forced redraw, to show that a counted step reaches the button
 * by its own event.
 */
#include <gtest/gtest.h>

#include <string>

#include "AssetData/PersistenceAsset.h"
#include "AssetData/QuestAsset.h"
#include "Helper/AchievementProgress.h"
#include "Helper/QuestProgress.h"
#include "Helper/TimedRewardSchedule.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Utility/LobbyEvents.h"
#include "tests/game/EventCounter.h"
#include "tests/game/Game/Lobby/LobbyTestSupport.h"

using namespace Keldo;
using Id = TimedRewardId;

namespace {

constexpr double kDay = 24 * 3600;

// The quest and achievement buttons of the world page, with their dots.
class QuestEntrances : public Keldo::Testing::LobbyWorld {
protected:
    // The redraw it forces also refreshes the button's shine, so checks of the shine come after a
    // call to this. A missing marker reads as no dot.
    bool dot(const std::string& button) {
        // The lobby redraws its dots when something they depend on may have changed.
        CheckNotificationEvent::trigger();
        world.steps(2);
        Engine::GameObject* marker = widget(button + "Dot");
        return marker && marker->activeInHierarchy();
    }
    // Finds the popup only while it is active; one that exists but is hidden gives null, the same
    // as one never opened.
    Engine::GameObject* popupObject(const std::string& name) {
        CanvasGlobal* canvas = CanvasGlobal::instance();
        Engine::GameObject* found = canvas ? canvas->gameObject()->findDescendant("Popups/" + name) : nullptr;
        return found && found->activeInHierarchy() ? found : nullptr;
    }
    bool popupShown(const std::string& name) { return popupObject(name) != nullptr; }
    // Fails the test when the popup is not showing or lacks the part, and returns null so that the
    // caller can skip the tap.
    Engine::GameObject* inPopup(const std::string& popup, const std::string& id) {
        Engine::GameObject* root = popupObject(popup);
        Engine::GameObject* found = root ? root->findDescendant(id) : nullptr;
        EXPECT_NE(found, nullptr) << id;
        return found;
    }
    void tapInPopup(const std::string& popup, const std::string& id) {
        if (Engine::GameObject* found = inPopup(popup, id)) {
            world.tap(Keldo::Testing::centreOf(found));
            world.steps(2);
        }
    }
    // The back key closes only what is on top, so a reward list over a popup takes two calls.
    void closeTop() {
        world.pressBack();
        world.advance(1.0);
    }
    // Every daily quest claimed but the one the game counts at its start, so the dot has one cause.
    void onlyLoginReady() {
        for (const QuestAsset& quest : PersistenceAsset::instance().listQuestAsset)
            if (quest.timedInfo.rewardId != Id::QdLogin && QuestProgress::isReadyClaim(QuestProgress::getRewardSnapshot(quest.timedInfo.rewardId)))
                QuestProgress::setQuestRewardClaimed(quest.timedInfo.rewardId);
    }
};

TEST_F(QuestEntrances, TheQuestDotFollowsAClaimableQuestAndTheDaysMilestones) {
    onlyLoginReady();
    ASSERT_TRUE(QuestProgress::isReadyClaim(QuestProgress::getRewardSnapshot(Id::QdLogin))) << "the start counts the login";
    EXPECT_TRUE(dot("buttonQuest"));
    EXPECT_TRUE(widget("buttonQuestShine")->activeInHierarchy());

    tap("buttonQuest");
    world.advance(0.6);
    ASSERT_TRUE(popupShown("PopupQuest"));
    tapInPopup("PopupQuest", "questClaimQdLogin");
    world.advance(1.0);
    EXPECT_EQ(QuestProgress::getClaimedDailyQuestStar(), 10);
    closeTop();
    EXPECT_FALSE(popupShown("PopupQuest"));
    EXPECT_FALSE(dot("buttonQuest")) << "10 stars reach no milestone";
    EXPECT_FALSE(widget("buttonQuestShine")->activeInHierarchy());

    // No quest is ready at this point, so the dot can come only from the milestone at 20 stars.
    QuestProgress::setClaimedDailyQuestStar(20);
    EXPECT_TRUE(dot("buttonQuest")) << "the first milestone is reached and not claimed";

    // The next day: yesterday's 20 stars are not today's, whoever reads them first.
    world.advanceDeviceTime(kDay);
    onlyLoginReady();
    // The login quest may be ready again on the new day, so this pass claims it too. Only stale
    // stars could still light the dot.
    for (const QuestAsset& quest : PersistenceAsset::instance().listQuestAsset)
        if (QuestProgress::isReadyClaim(QuestProgress::getRewardSnapshot(quest.timedInfo.rewardId))) QuestProgress::setQuestRewardClaimed(quest.timedInfo.rewardId);
    EXPECT_FALSE(dot("buttonQuest"));
    // Read after the dot on purpose: the lobby has to notice the new day itself, not find the
    // count already reset by this call.
    EXPECT_EQ(QuestProgress::getClaimedDailyQuestStar(), 0);
}

// A step counted while the lobby shows is announced to the quest button, which shines at once.
TEST_F(QuestEntrances, TheQuestButtonLightsWhenAStepCompletesAQuest) {
    onlyLoginReady();
    // Clears the last ready quest, so the button starts out dark and the step below is the only
    // thing that can light it.
    ASSERT_TRUE(QuestProgress::setQuestRewardClaimed(Id::QdLogin));
    EXPECT_FALSE(dot("buttonQuest"));
    EXPECT_FALSE(widget("buttonQuestShine")->activeInHierarchy());

    // Created before the step is counted, so that it hears the event.
    Keldo::Testing::EventCounter<OnQuestStepCounted> steps;
    QuestProgress::onEnterGame(1); // the run's start counts "Play a stage"
    EXPECT_EQ(steps.heard, 1);
    world.steps(1);
    // The widgets are read directly, because `dot` would trigger a redraw and hide a missing
    // reaction to the step.
    EXPECT_TRUE(widget("buttonQuestShine")->activeInHierarchy());
    EXPECT_TRUE(widget("buttonQuestDot")->activeInHierarchy());
}

TEST_F(QuestEntrances, TheAchievementDotFollowsAClaimableLevel) {
    const bool before = dot("buttonAchievement");
    ASSERT_FALSE(before) << "a fresh player has nothing to claim";
    // Exactly what the first level asks for, so the boundary value itself must count as claimable.
    AchievementProgress::setCurrentValue(AchievementType::EarnGold, 10000);
    EXPECT_TRUE(dot("buttonAchievement"));

    tap("buttonAchievement");
    world.advance(0.6);
    ASSERT_TRUE(popupShown("PopupAchievement"));
    tapInPopup("PopupAchievement", "achievementClaimEarnGold");
    EXPECT_EQ(AchievementProgress::getLevel(AchievementType::EarnGold), 1);
    world.advance(1.5);
    closeTop(); // the reward list
    closeTop(); // the achievements
    EXPECT_FALSE(popupShown("PopupAchievement"));
    EXPECT_FALSE(dot("buttonAchievement")) << "the next level needs more gold";

    // A finished achievement stays quiet, however far its value runs.
    AchievementProgress::setCurrentValue(AchievementType::MakeInAppPurchase, 1000);
    EXPECT_TRUE(dot("buttonAchievement"));
    // Ten levels finish this achievement. The value of 1000 stays, yet with no level left to claim
    // the dot must go out.
    for (int i = 0; i < 10; ++i) AchievementProgress::increasingLevel(AchievementType::MakeInAppPurchase, 1);
    EXPECT_FALSE(dot("buttonAchievement"));
    Keldo::Testing::expectScreenshot(world, "lobby_quest_entrances");
}

} // namespace
