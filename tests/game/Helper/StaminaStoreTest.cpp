/*
 * Checks how stamina is started, spent, rewarded and announced, and what a spend sets off
 * elsewhere. StaminaStore is driven through its static functions, while the effects are read from
 * the regeneration schedule, the survival pass, the canvas and a widget. The fixture does not call
 * StaminaStore::init(), so a test either calls it or sets an amount directly.
 */
#include <gtest/gtest.h>

#include "Popup/PopupBuyStamina.h"
#include "Templates/PopupTemplates.h"
#include "Helper/GameConstants.h"
#include "Helper/MembershipTracker.h"
#include "Helper/StaminaStore.h"
#include "Helper/SurvivalPassTracker.h"
#include "Helper/TimedRewardSchedule.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/UiResourceStamina.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/LobbyEvents.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/TestWorld.h"

using namespace Keldo;
using Engine::DateTime;
using Engine::PreferenceStore;
using Engine::Testing::TestWorld;

namespace {

// Counts announcements from its construction on. In the fixture it is declared after the world, so
// it is destroyed first and unregisters while the world still exists.
struct StaminaEvents : IEventListener<StaminaUpdatedEvent> {
    int count = 0;
    StaminaEvents() { EventBus::AddListener<StaminaUpdatedEvent>(this); }
    ~StaminaEvents() override { EventBus::RemoveListener<StaminaUpdatedEvent>(this); }
    void OnEvent(StaminaUpdatedEvent) override { ++count; }
};

class HelperStaminaStore : public ::testing::Test {
protected:
    TestWorld world{11, DateTime(2026, 6, 15, 10, 0, 0)};
    StaminaEvents events;

    void SetUp() override { SurvivalPassTracker::init(); }

    // Four regeneration steps waiting: the clock started two hours ago with none banked.
    void bankFourSteps() {
        PreferenceStore::setString(TimedRewardSchedule::timeKey(TimedRewardId::Stamina),
                                   GameConstants::fixedCulture().formatDateTime(world.deviceTime().addHours(-2)));
        PreferenceStore::setInt(TimedRewardSchedule::countKey(TimedRewardId::Stamina), 0);
        // A failed ASSERT here leaves only this helper; the calling test would carry on.
        ASSERT_EQ(regenerationSteps(), 4);
    }
    static int regenerationSteps() { return TimedRewardSchedule::getRewardSnapshot(TimedRewardId::Stamina, false).availableCount; }
};

TEST_F(HelperStaminaStore, ANewPlayerStartsAtTheCapIncludingActiveMemberships) {
    StaminaStore::init();
    EXPECT_EQ(StaminaStore::hudLimit(), 30);
    EXPECT_EQ(StaminaStore::stamina(), 30);
    EXPECT_TRUE(StaminaStore::isFullStamina());

    // Premium lifts the cap from 30 to 50, and Standard adds 10 more for 60.
    MembershipTracker::purchasedMembership(MembershipType::Premium);
    EXPECT_EQ(StaminaStore::hudLimit(), 50);
    // This second init() gives 50, so the first one did not store its 30. Once an amount is
    // stored, like the 12 below, it wins over the cap.
    StaminaStore::init();
    EXPECT_EQ(StaminaStore::stamina(), 50);
    MembershipTracker::purchasedMembership(MembershipType::Standard);
    EXPECT_EQ(StaminaStore::hudLimit(), 60);
    EXPECT_EQ(StaminaStore::stamina(), 50) << "a cap change does not adjust stored stamina";

    PreferenceStore::setInt(StaminaStore::kStaminaKey, 12);
    StaminaStore::init();
    EXPECT_EQ(StaminaStore::stamina(), 12);
    EXPECT_EQ(events.count, 0);
}

TEST_F(HelperStaminaStore, SpendingFromFullRestartsRegenerationButNotFromBelow) {
    // 29 is one below the cap, so regeneration is already running and a spend must keep the four
    // waiting steps.
    StaminaStore::setStamina(29);
    bankFourSteps();
    StaminaStore::update(-5);
    EXPECT_EQ(StaminaStore::stamina(), 24);
    EXPECT_EQ(regenerationSteps(), 4);

    // At exactly the cap a spend restarts the clock, so the time that passed while full pays
    // nothing: the steps drop from 4 to 0.
    StaminaStore::setStamina(30);
    StaminaStore::update(-5);
    EXPECT_EQ(StaminaStore::stamina(), 25);
    EXPECT_EQ(regenerationSteps(), 0);
    EXPECT_EQ(PreferenceStore::getInt(StaminaStore::kStaminaKey), 25);
}

TEST_F(HelperStaminaStore, RewardsGoAboveTheCapAndEverySpendThereRestartsRegeneration) {
    StaminaStore::init();
    // Rewards are not cut at the cap: 30 + 100 = 130.
    StaminaStore::update(100);
    EXPECT_EQ(StaminaStore::stamina(), 130);
    EXPECT_TRUE(StaminaStore::isFullStamina());
    bankFourSteps();
    StaminaStore::update(-5);
    EXPECT_EQ(regenerationSteps(), 0);
    // The first spend cleared the steps, so they are banked again. At 125 the amount is still
    // above 30, and the second spend must clear them too.
    bankFourSteps();
    StaminaStore::update(-5);
    EXPECT_EQ(regenerationSteps(), 0);
    EXPECT_EQ(StaminaStore::stamina(), 120);
}

TEST_F(HelperStaminaStore, EveryChangeIsAnnouncedOnceAndZeroChangesNothing) {
    StaminaStore::init();
    StaminaStore::update(0);
    EXPECT_EQ(events.count, 0);
    StaminaStore::update(-3);
    EXPECT_EQ(events.count, 1);
    StaminaStore::update(2);
    EXPECT_EQ(events.count, 2);
    StaminaStore::setStamina(7);
    EXPECT_EQ(events.count, 3);
    // Setting the same amount is still announced, unlike update(0).
    StaminaStore::setStamina(7);
    EXPECT_EQ(events.count, 4);
    EXPECT_EQ(StaminaStore::getStaminaCostForStage(1), 5);
    EXPECT_EQ(StaminaStore::getStaminaCostForStage(1001), 5);
}

TEST_F(HelperStaminaStore, ShortStaminaShowsTheToastAndOnlyWhenAskedTheBuyPopup) {
    registerPopupTemplates();
    CanvasGlobal* canvas = world.create("CanvasGlobal")->addComponent<CanvasGlobal>();
    StaminaStore::setStamina(4);
    // Taken after setStamina(), which raises an event of its own.
    const int before = events.count;
    // The pass without the popup comes first, because a popup opened by the other pass would still
    // be showing.
    for (bool buy : {false, true}) {
        world.clearLog();
        EXPECT_FALSE(StaminaStore::tryToConsume(5, buy));
        ASSERT_TRUE(canvas->lastToast().has_value());
        EXPECT_EQ(canvas->lastToast()->message, StaminaStore::kInsufficientText);
        EXPECT_FLOAT_EQ(canvas->lastToast()->lifeTime, 1.5f);
        EXPECT_EQ(canvas->isAlreadyShown<PopupBuyStamina>(), buy);
    }
    // A refused spend leaves the amount, the event count and the survival pass untouched.
    EXPECT_EQ(StaminaStore::stamina(), 4);
    EXPECT_EQ(events.count, before);
    EXPECT_EQ(SurvivalPassTracker::spentStamina(), 0);
}

TEST_F(HelperStaminaStore, ASpendRedrawsTheWidgetsAndCountsForTheSurvivalPass) {
    StaminaStore::init();
    UiResourceStamina* widget = world.create("Stamina")->addComponent<UiResourceStamina>();
    EXPECT_EQ(widget->valueText, "30/30");
    EXPECT_TRUE(StaminaStore::tryToConsume(5, false));
    // Nothing refreshes the widget by hand here; the spend itself redraws it.
    EXPECT_EQ(widget->valueText, "25/30");
    EXPECT_EQ(SurvivalPassTracker::spentStamina(), 5);
    // Spending exactly what is left is allowed and ends at 0. The pass has then counted 5 + 25 =
    // 30, which gives index 1.
    EXPECT_TRUE(StaminaStore::tryToConsume(25, true));
    EXPECT_EQ(StaminaStore::stamina(), 0);
    EXPECT_EQ(SurvivalPassTracker::spentStamina(), 30);
    EXPECT_EQ(SurvivalPassTracker::nextPassIndexRounded(), 1);

    StaminaStore::setStamina(1234);
    UiResourceStamina::refreshAll();
    EXPECT_EQ(widget->valueText, "1234/30") << "stamina is never shortened";
}

} // namespace
