/*
 * Runs AdHelper's rewarded and interstitial calls against a scripted Publisher on simulated time
 * and records the callbacks, events and toasts that come back. A rewarded request first spends a
 * free ticket, then pays ad-free players at once, then shows an advert if one is loaded, and
 * otherwise gives only a toast. Showing an advert uses it up, so tests that show a second one
 * first wait out the load time. The last test covers the delayed start of AdManager without the
 * fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Game/Accessories/UiResourceFreeAdTicket.h"
#include "Helper/AchievementProgress.h"
#include "Helper/AdHelper.h"
#include "Helper/PackageRewards.h"
#include "Meta/IngamePausingTracker.h"
#include "Meta/PopupQueueMeta.h"
#include "tests/game/Meta/PurchaseTestSupport.h"
#include "ZorvFoundation/Ad/AdManager.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/InitScript.h"
#include "ZorvFoundation/Utility/MetaEvents.h"
#include "ZorvFoundation/Utility/StartupLists.h"
#include "engine/testing/TestWorld.h"

using namespace Keldo;
using namespace Keldo::Testing;
using Engine::AdKind;
using Engine::AdShowOutcome;
using Engine::Publisher;
using Engine::Testing::TestWorld;

namespace {

// Writes down advert events in the order heard. It registers itself in the constructor and must
// leave the bus in the destructor, or the bus would keep a pointer to a dead listener.
struct AdEvents : IEventListener<AdActionEvent> {
    std::vector<std::string> heard;
    AdEvents() { EventBus::AddListener<AdActionEvent>(this); }
    ~AdEvents() override { EventBus::RemoveListener<AdActionEvent>(this); }
    void OnEvent(AdActionEvent e) override {
        // A format other than Rewarded is written as interstitial.
        heard.push_back(std::string(e.adAction == AdActionEvent::AdAction::Show ? "show " : "hide ") +
                        (e.adFormat == AdFormat::Rewarded ? "rewarded" : "interstitial"));
    }
};

// Counts log entries equal to the whole text, such as "showAd Rewarded", so load calls are not
// mixed in.
int showCalls(AdKind kind) {
    const std::string call = std::string("showAd ") + Engine::adKindName(kind);
    return int(std::count(Publisher::calls().begin(), Publisher::calls().end(), call));
}

// Starts each test with both the quest rows and a loaded rewarded advert in place. The world is
// declared before the listener, so it outlives it when the members are destroyed in reverse order.
class HelperAdHelper : public ::testing::Test {
protected:
    void SetUp() override {
        addQuestRows();
        ResourceFreeAdTicket::instance().init();
        StorePurchases::init();
        canvas = world.create("CanvasGlobal")->addComponent<CanvasGlobal>();
        tracker = world.create("Pausing")->addComponent<IngamePausingTracker>();
        AdManager::instance().initAds();
        // The managers wait out their own delay before loading, then the load takes its time; the
        // extra 0.05 s steps past the boundary. Without a ready advert, watch() would end in a
        // toast.
        world.advance(AdManager::kInitDelaySeconds + Publisher::kAdLoadSeconds + 0.05);
        ASSERT_TRUE(AdManager::isRewardedAdReady());
    }

    // Both callbacks append to one list, so a missing, doubled or wrong answer shows up in a
    // single comparison.
    void watch(const char* itemId = "test") {
        AdHelper::showRewardedVideoValidated(
            itemId, [this] { results.push_back("success"); }, [this] { results.push_back("failed"); });
    }
    std::string toast() const { return canvas->lastToast() ? canvas->lastToast()->message : ""; }

    TestWorld world;
    CanvasGlobal* canvas = nullptr;
    AdEvents events;
    IngamePausingTracker* tracker = nullptr;
    std::vector<std::string> results;
};

// The callback must come on a later frame, after the advert closes, and exactly once.
TEST_F(HelperAdHelper, AWatchedAdvertPaysOnALaterFrameAndCountsTheWatch) {
    watch();
    EXPECT_TRUE(results.empty()) << "answered inside the call";
    EXPECT_EQ(events.heard, std::vector<std::string>{"show rewarded"});
    // The run is marked as paused by an advert while one is on screen.
    EXPECT_EQ(tracker->pausingSource, IngamePausingSource::Ad);

    world.advance(Publisher::kAdShowSeconds + 0.1);
    EXPECT_EQ(results, std::vector<std::string>{"success"});
    EXPECT_EQ(events.heard, (std::vector<std::string>{"show rewarded", "hide rewarded"}));
    // The quest has 4 watches available when untouched, as the tests below show, so one watched
    // advert leaves 3.
    EXPECT_EQ(questAvailable(TimedRewardId::QdWatchAds), 3);
    EXPECT_EQ(AchievementProgress::getCurrentValue(AchievementType::WatchAds), 1.f);

    // Waiting through another load gives a second answer the chance to appear, and shows that the
    // close started loading the next advert.
    world.advance(Publisher::kAdLoadSeconds + 0.5);
    EXPECT_EQ(results, std::vector<std::string>{"success"}) << "answered twice";
    EXPECT_TRUE(AdManager::isRewardedAdReady()) << "the next advert is loaded after the close";
}

// An advert closed early and one that failed to show are handled alike: one failed answer, a
// matching show and hide pair, and no progress for the quest or the achievement.
TEST_F(HelperAdHelper, AnAdvertThatDidNotPayCallsOnFailedOnly) {
    for (AdShowOutcome outcome : {AdShowOutcome::ClosedEarly, AdShowOutcome::ShowFailed}) {
        results.clear();
        events.heard.clear();
        // The first pass used up its advert, so the second needs this wait for the next one to
        // load.
        world.advance(Publisher::kAdLoadSeconds + 0.05);
        ASSERT_TRUE(AdManager::isRewardedAdReady());
        // The outcome must be scripted before watch(), which shows the advert straight away.
        Publisher::scriptNextAdShow(AdKind::Rewarded, outcome);
        watch();
        // A close without a reward is answered only after the grace, so the wait covers both
        // times.
        world.advance(Publisher::kAdShowSeconds + AdManager::kRewardGraceSeconds);
        EXPECT_EQ(results, std::vector<std::string>{"failed"});
        EXPECT_EQ(events.heard, (std::vector<std::string>{"show rewarded", "hide rewarded"}));
    }
    EXPECT_EQ(questAvailable(TimedRewardId::QdWatchAds), 4);
    EXPECT_EQ(AchievementProgress::getCurrentValue(AchievementType::WatchAds), 0.f);
}

// A reward can arrive after the close, so failure is held back for the grace period.
TEST_F(HelperAdHelper, AClosedAdvertIsAnsweredOnlyAfterTheGraceForALateReward) {
    Publisher::scriptNextAdShow(AdKind::Rewarded, AdShowOutcome::ClosedEarly);
    watch();
    // An early close comes halfway through the show time; 0.02 s more moves just past it.
    world.advance(Publisher::kAdShowSeconds * 0.5 + 0.02);
    // The second load call marks the close: the first came from the set-up, and the next advert is
    // requested once the current one is gone.
    ASSERT_TRUE(std::count(Publisher::calls().begin(), Publisher::calls().end(), "loadAd Rewarded") == 2);
    world.advance(AdManager::kRewardGraceSeconds - 0.1);
    EXPECT_TRUE(results.empty()) << "answered inside the grace";
    // Measured from the close this makes 0.02 - 0.1 + 0.15 = 0.07 s more than the grace.
    world.advance(0.15);
    EXPECT_EQ(results, std::vector<std::string>{"failed"});
}

// The ticket is checked before the ad-free flag, so 2 tickets become 1 although the player would
// have been paid without one. The answer comes inside the call, with no advert and no quest
// progress.
TEST_F(HelperAdHelper, AFreeAdvertTicketIsSpentBeforeAnyAdvertEvenForAdFreePlayers) {
    ResourceFreeAdTicket::setValue(2);
    StorePurchases::setPurchasedAdFree();
    watch();
    EXPECT_EQ(results, std::vector<std::string>{"success"});
    EXPECT_EQ(ResourceFreeAdTicket::value(), 1);
    EXPECT_EQ(toast(), AdHelper::kTicketUsedText);
    EXPECT_EQ(showCalls(AdKind::Rewarded), 0);
    EXPECT_TRUE(events.heard.empty());
    EXPECT_EQ(questAvailable(TimedRewardId::QdWatchAds), 4) << "a ticket is not a watched advert";

    // A second instance reads the stored value again, so it would still find 2 if the spending had
    // changed only memory.
    ResourceFreeAdTicket instanceOnDisk;
    instanceOnDisk.init();
    EXPECT_EQ(instanceOnDisk.instanceValue, 1) << "the spent ticket is saved";
}

// With no ticket to spend, the ad-free flag pays inside the call and counts as no watched advert.
TEST_F(HelperAdHelper, AnAdFreePlayerWithoutTicketsIsPaidAtOnceWithoutAnAdvert) {
    StorePurchases::setPurchasedAdFree();
    watch();
    EXPECT_EQ(results, std::vector<std::string>{"success"});
    EXPECT_EQ(showCalls(AdKind::Rewarded), 0);
    EXPECT_EQ(questAvailable(TimedRewardId::QdWatchAds), 4);
    EXPECT_EQ(AchievementProgress::getCurrentValue(AchievementType::WatchAds), 0.f);
}

// The reset drops the loaded advert. Neither callback runs, even after a second, so a caller must
// not wait for an answer here.
TEST_F(HelperAdHelper, NoAdvertReadyGivesAToastAndNoCallBack) {
    Publisher::reset();
    ASSERT_FALSE(AdManager::isRewardedAdReady());
    watch();
    world.advance(1.0);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(toast(), AdHelper::kNoAdText);
    EXPECT_TRUE(events.heard.empty());
}

// Goes through three cases: an advert shown, ad-free with an advert ready, and ad-free with none
// loaded.
TEST_F(HelperAdHelper, InterstitialsRespectAdFreeAndAreLoadedWhenMissing) {
    int finished = 0;
    auto finish = [&] { ++finished; };
    const auto loads = [] {
        return std::count(Publisher::calls().begin(), Publisher::calls().end(), "loadAd Interstitial");
    };
    ASSERT_TRUE(AdManager::isInterstitialAdReady());

    AdHelper::showInterstitialAdValidated(finish);
    EXPECT_EQ(finished, 0);
    world.advance(Publisher::kAdShowSeconds + 0.1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(events.heard, (std::vector<std::string>{"show interstitial", "hide interstitial"}));
    // The reload makes sure an advert is ready, so the unchanged show count below is due to the
    // ad-free flag alone.
    world.advance(Publisher::kAdLoadSeconds + 0.1);
    ASSERT_TRUE(AdManager::isInterstitialAdReady());

    StorePurchases::setPurchasedAdFree();
    AdHelper::showInterstitialAdValidated(finish);
    EXPECT_EQ(finished, 2) << "ad-free: at once";
    EXPECT_EQ(showCalls(AdKind::Interstitial), 1);

    // Clears the call log and the loaded advert, so loads() counts from zero.
    Publisher::reset();
    AdHelper::showInterstitialAdValidated(finish);
    EXPECT_EQ(finished, 3);
    EXPECT_EQ(loads(), 0) << "ad-free never asks for a load";
}

// Unlike a rewarded request, an interstitial one runs its callback even with nothing to show, so
// the game can go on while the load is started.
TEST_F(HelperAdHelper, AnInterstitialNotReadyFinishesAtOnceAndIsAskedFor) {
    Publisher::reset();
    int finished = 0;
    AdHelper::showInterstitialAdValidated([&] { ++finished; });
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(AdManager::instance().isInterstitialLoading);
}

// The check inside the callback fixes the order: the purchase is paid first, and only then does
// the lobby queue finish.
TEST_F(HelperAdHelper, PayingByAdvertCallsOnSuccessThenQueuesTheRemoveAdsOffer) {
    PopupQueueMeta* queue = world.create("PopupQueueMeta")->addComponent<PopupQueueMeta>();
    bool queueEmptied = false;
    queue->setOnComplete([&] { queueEmptied = true; });
    bool paid = false;
    PackageRewards::checkToBuyWithPricingNonIap(PackagePricing(CurrencyType::Ad, 0, ""), [&] {
        paid = true;
        EXPECT_FALSE(queueEmptied);
    });
    EXPECT_FALSE(paid);
    world.advance(Publisher::kAdShowSeconds + 0.1);
    EXPECT_TRUE(paid);
    EXPECT_TRUE(queueEmptied) << "the remove-ads check ran through the lobby queue";

    paid = false;
    // An early close must not pay. The script is set while the next advert is still loading and
    // applies to the next show.
    Publisher::scriptNextAdShow(AdKind::Rewarded, AdShowOutcome::ClosedEarly);
    world.advance(Publisher::kAdLoadSeconds + 0.1);
    PackageRewards::checkToBuyWithPricingNonIap(PackagePricing(CurrencyType::Ad, 0, ""), [&] { paid = true; });
    world.advance(Publisher::kAdShowSeconds + 0.5);
    EXPECT_FALSE(paid);
}

// Empty start-up lists keep InitScript from starting other work, so the loads counted come from
// the direct startupInit call.
TEST(HelperAdManagerStart, TheAdvertStartWaitsItsDelayThenLoadsBothKinds) {
    TestWorld world;
    StartupLists::replace(StartupWork{});
    world.create("Startup")->addComponent<InitScript>();
    const auto loads = [](const char* call) {
        return std::count(Publisher::calls().begin(), Publisher::calls().end(), std::string(call));
    };
    AdManager::instance().startupInit();
    world.advance(AdManager::kStartDelaySeconds * 0.5);
    EXPECT_EQ(loads("loadAd Rewarded"), 0) << "started before its delay";

    // Together with the half delay before, this passes both the start and the init delay, and each
    // kind must have been requested once.
    world.advance(AdManager::kStartDelaySeconds + AdManager::kInitDelaySeconds);
    EXPECT_EQ(loads("loadAd Rewarded"), 1);
    EXPECT_EQ(loads("loadAd Interstitial"), 1);
    world.advance(Publisher::kAdLoadSeconds + 0.05);
    EXPECT_TRUE(AdManager::isRewardedAdReady());
    EXPECT_TRUE(AdManager::isInterstitialAdReady());
    StartupLists::restore();
}

} // namespace
