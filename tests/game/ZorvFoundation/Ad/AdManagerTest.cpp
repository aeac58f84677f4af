/*
 * Drives the advert manager and its Yrk adapter against a simulated platform whose load and show
 * outcomes can be scripted. Most tests call start(), ask for an advert with a caller that writes
 * into `answers`, and then advance the simulated clock past the show, grace or time-out period
 * they examine. Three traces are compared: the answers, the Show and Hide events on the bus, and
 * the listener volume. The last two tests work without the fixture, mainly on adapters made by
 * hand. Outcomes have to be scripted before the load or show they are meant for.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Meta/IngamePausingTracker.h"
#include "ZorvFoundation/Ad/AdManager.h"
#include "ZorvFoundation/Ad/YrkAdAdapter.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/MetaEvents.h"
#include "ZorvFoundation/Utility/SoundManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/testing/TestWorld.h"

using namespace Keldo;
using Engine::AdKind;
using Engine::AdShowOutcome;
using Engine::Publisher;
using Engine::Testing::TestWorld;

namespace {

// Subscribes for exactly its own lifetime and flattens each event to text, so a whole sequence can
// be compared with one vector.
struct AdEvents : IEventListener<AdActionEvent> {
    std::vector<std::string> heard;
    AdEvents() { EventBus::AddListener<AdActionEvent>(this); }
    ~AdEvents() override { EventBus::RemoveListener<AdActionEvent>(this); }
    void OnEvent(AdActionEvent e) override {
        // The number is the format's enum value: a rewarded advert reads "show 1" and "hide 1", an
        // interstitial "show 0" and "hide 0".
        heard.push_back(std::string(e.adAction == AdActionEvent::AdAction::Show ? "show " : "hide ") +
                        std::to_string(int(e.adFormat)));
    }
};

// Compares whole recorded strings, so the method name and the advert kind must both match.
long count(const std::string& call) { return std::count(Publisher::calls().begin(), Publisher::calls().end(), call); }

// The advert manager started on the simulated platform, with the game's sound service and the
// in-app pausing tracker; `answers` collects what each rewarded caller is told.
class AdManagerFlow : public ::testing::Test {
protected:
    // Brings the manager to the point where the first load has had time to finish, well or badly.
    // Load failures have to be scripted before this call, because the loading happens inside it.
    void start(std::optional<int> rewardedPriority = std::nullopt) {
        sound = world.create("Sound")->addComponent<SoundManager>();
        tracker = world.create("Pausing")->addComponent<IngamePausingTracker>();
        world.step();
        // Priorities go in before initAds(). The number is a list of networks read from its last
        // digit: 35 means network 5 first, then network 3.
        if (rewardedPriority) AdManager::instance().setPriorities(5, *rewardedPriority, 5, 5);
        AdManager::instance().initAds();
        // Covers the init delay and then one load; the extra 0.05 s carries the clock clearly past
        // both deadlines.
        world.advance(AdManager::kInitDelaySeconds + Publisher::kAdLoadSeconds + 0.05);
    }
    std::function<void(bool)> caller(std::string who) {
        // `who` is copied because the closure outlives this call, while `answers` is reached
        // through the fixture, which has to outlive the advert.
        return [this, who](bool rewarded) { answers.push_back(who + (rewarded ? " rewarded" : " not rewarded")); };
    }

    // Declared first, so it is built before `events` and destroyed after it; the listener has left
    // the bus by the time the world goes.
    TestWorld world;
    SoundManager* sound = nullptr;
    IngamePausingTracker* tracker = nullptr;
    AdEvents events;
    std::vector<std::string> answers;
};

// Follows one advert through its whole life: Show event and mute inside the call, answer, Hide and
// volume after the show time, pausing record cleared later, and nothing more once the time-out has
// passed.
TEST_F(AdManagerFlow, AWatchedAdvertMutesTheGameAndAnswersOnceOnALaterFrame) {
    start();
    ASSERT_TRUE(AdManager::isRewardedAdReady());
    EXPECT_EQ(AdManager::instance().rewardedNetwork, "Yrk");
    EXPECT_EQ(AdManager::instance().rewardedAdapter(), AdManager::instance().interstitialAdapter())
        << "both kinds share the one network's adapter";

    AdManager::showRewardedVideo(caller("a"));
    EXPECT_TRUE(answers.empty()) << "answered inside the call";
    EXPECT_EQ(events.heard, std::vector<std::string>{"show 1"});
    EXPECT_EQ(Engine::AudioListener::volume(), 0.f) << "sound muted while the advert shows";
    EXPECT_EQ(tracker->pausingSource, IngamePausingSource::Ad);

    world.advance(Publisher::kAdShowSeconds + 0.05);
    EXPECT_EQ(answers, std::vector<std::string>{"a rewarded"});
    EXPECT_EQ(events.heard, (std::vector<std::string>{"show 1", "hide 1"}));
    EXPECT_EQ(Engine::AudioListener::volume(), 1.f) << "sound restored";
    EXPECT_EQ(tracker->pausingSource, IngamePausingSource::Ad) << "the record outlives the close by 0.5 s";
    // The clock already stands just after the close, so 0.6 s more takes it beyond the 0.5 s for
    // which the record is kept.
    world.advance(0.6);
    EXPECT_EQ(tracker->pausingSource, IngamePausingSource::None);
    // Runs through the full time-out to show that an answered advert leaves no timer that answers
    // again.
    world.advance(AdManager::kRewardedTimeoutSeconds);
    EXPECT_EQ(answers, std::vector<std::string>{"a rewarded"}) << "answered twice";
    EXPECT_TRUE(AdManager::isRewardedAdReady()) << "the platform loaded the next one";
}

// Every way a shown advert can end, and what its caller hears: exactly one answer, the sound back.
TEST_F(AdManagerFlow, EveryEndOfARewardedAdvertAnswersItsCallerOnce) {
    struct Case {
        const char* name;
        // Every case has to set this, since the loop dereferences it without a check.
        std::optional<AdShowOutcome> outcome;
        double wait;
        const char* answer;
    };
    // Each wait fits the way the advert ends. A watched one needs the full show time, one closed
    // early ends at half of it and then waits out the reward grace, and a failed show is answered
    // almost at once.
    const Case cases[] = {
        {"watched", AdShowOutcome::Watched, Publisher::kAdShowSeconds + 0.05, "a rewarded"},
        {"closed early", AdShowOutcome::ClosedEarly, Publisher::kAdShowSeconds * 0.5 + AdManager::kRewardGraceSeconds + 0.05,
         "a not rewarded"},
        {"show failed", AdShowOutcome::ShowFailed, 0.05, "a not rewarded"},
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one world and one manager, so the traces are emptied for each round.
        answers.clear();
        events.heard.clear();
        // Leaves time for the platform to load a replacement for the advert used up by the round
        // before.
        world.advance(Publisher::kAdLoadSeconds + 0.05);
        ASSERT_TRUE(AdManager::isRewardedAdReady());
        Publisher::scriptNextAdShow(AdKind::Rewarded, *c.outcome);
        AdManager::showRewardedVideo(caller("a"));
        world.advance(c.wait);
        EXPECT_EQ(answers, std::vector<std::string>{c.answer});
        EXPECT_EQ(events.heard, (std::vector<std::string>{"show 1", "hide 1"}));
        EXPECT_EQ(Engine::AudioListener::volume(), 1.f);
        // A second answer from a leftover grace or time-out timer would show up in this wait.
        world.advance(AdManager::kRewardedTimeoutSeconds + 1);
        EXPECT_EQ(answers.size(), 1u);
    }
}

// Closing early does not settle the answer by itself: the manager holds it back for the grace
// period, and a reward reported in that time still wins.
TEST_F(AdManagerFlow, AClosedAdvertWaitsItsGraceForALateReward) {
    start();
    Publisher::scriptNextAdShow(AdKind::Rewarded, AdShowOutcome::ClosedEarly);
    AdManager::showRewardedVideo(caller("a"));
    // The scripted close comes at half the show time, so this stops 0.02 s after it. The next
    // advance stops 0.08 s before the grace runs out (0.1 - 0.02).
    world.advance(Publisher::kAdShowSeconds * 0.5 + 0.02);
    world.advance(AdManager::kRewardGraceSeconds - 0.1);
    EXPECT_TRUE(answers.empty()) << "answered inside the grace";
    // Delivers the late reward by hand, through the same callback the adapter reports with.
    AdManager::instance().rewardedAdapter()->rewardedCallback(AdCallbackType::Rewarded, "");
    world.step();
    EXPECT_EQ(answers, std::vector<std::string>{"a rewarded"}) << "a reward within the grace counts";
    // Crosses the end of the grace, which must not produce a second answer.
    world.advance(0.3);
    EXPECT_EQ(answers.size(), 1u);
}

// A second advert asked for before the first one's answer: the first caller hears "not rewarded"
// at once (on the next frame), the second hears its own result.
TEST_F(AdManagerFlow, AReplacedCallerIsAnsweredAsNotRewarded) {
    start();
    AdAdapter* adapter = AdManager::instance().rewardedAdapter();
    // Kept so that reporting can be restored for the second advert; only the first one is to go
    // silent.
    const AdCallback reports = adapter->rewardedCallback;
    adapter->rewardedCallback = nullptr; // the first advert's reports get lost
    AdManager::showRewardedVideo(caller("first"));
    // Long enough for the first advert to run and the next one to load, yet still without an
    // answer, so the first caller is pending when the second asks.
    world.advance(Publisher::kAdShowSeconds + Publisher::kAdLoadSeconds + 0.1);
    EXPECT_TRUE(answers.empty());
    adapter->rewardedCallback = reports;
    ASSERT_TRUE(AdManager::isRewardedAdReady());
    AdManager::showRewardedVideo(caller("second"));
    world.step();
    EXPECT_EQ(answers, std::vector<std::string>{"first not rewarded"});
    world.advance(Publisher::kAdShowSeconds + 0.05);
    EXPECT_EQ(answers, (std::vector<std::string>{"first not rewarded", "second rewarded"}));
    // The lost close left the manager in its showing state, so the second advert raises no new
    // Show, and its own close raises the single Hide.
    EXPECT_EQ(events.heard, (std::vector<std::string>{"show 1", "hide 1"})) << "one Show, one Hide for the run of adverts";
    EXPECT_EQ(Engine::AudioListener::volume(), 1.f);
}

// The network never reports on the advert (no close, no reward, no failure).
TEST_F(AdManagerFlow, AnAdvertTheNetworkNeverReportsOnIsAnsweredAfterTheTimeOut) {
    start();
    AdManager::showRewardedVideo(caller("a"));
    // Cut only after the show call, so the advert has started and the game is muted when the
    // reports stop.
    AdManager::instance().rewardedAdapter()->rewardedCallback = nullptr; // reports get lost
    world.advance(AdManager::kRewardedTimeoutSeconds - 1);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(Engine::AudioListener::volume(), 0.f);
    // Together with the wait above this is 0.1 s past the time-out, which then does the work of a
    // close: it answers, raises Hide and restores the volume.
    world.advance(1.1);
    EXPECT_EQ(answers, std::vector<std::string>{"a not rewarded"});
    EXPECT_EQ(events.heard.back(), "hide 1");
    EXPECT_EQ(Engine::AudioListener::volume(), 1.f);
    EXPECT_TRUE(world.logged("reported nothing in time"));
}

// A rewarded request with nothing ready is dropped without calling its caller, unlike an
// interstitial request, which finishes at once.
TEST_F(AdManagerFlow, NothingReadyMeansNoAnswerAndNoEvent) {
    Publisher::scriptNextAdLoad(AdKind::Rewarded, false);
    // A single digit lists one network, so the failed load has nowhere to fall back to.
    start(/*rewardedPriority*/ 5);
    ASSERT_FALSE(AdManager::isRewardedAdReady());
    AdManager::showRewardedVideo(caller("a"));
    world.advance(0.5);
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(events.heard.empty());
}

// A failed load with a next network in the list moves the kind there; at the end of the list the
// platform's own retry brings the advert in.
TEST_F(AdManagerFlow, AFailedLoadFallsBackAlongTheNetworkListAndThePlatformRetries) {
    // Two failures are queued: the first is used up inside start(), the second by the load that
    // follows the fallback.
    Publisher::scriptNextAdLoad(AdKind::Rewarded, false);
    Publisher::scriptNextAdLoad(AdKind::Rewarded, false);
    start(/*rewardedPriority*/ 55);
    AdManager& m = AdManager::instance();
    world.step();
    // The digit is the place value of the current entry. In 55 the first 5 stands at place 1 and
    // the second at place 10, so both entries name the same network.
    EXPECT_EQ(m.rewardedDigit, 10) << "moved to the second network of the list after the failure";
    EXPECT_EQ(m.rewardedNetwork, "Yrk");
    ASSERT_NE(m.rewardedAdapter(), nullptr);
    EXPECT_FALSE(AdManager::isRewardedAdReady());

    // Each wait spans one platform retry and its load. Load 2 uses up the other scripted failure
    // here, and load 3 succeeds in the next wait.
    world.advance(Publisher::kAdRetrySeconds + Publisher::kAdLoadSeconds + 0.1);
    EXPECT_EQ(m.rewardedDigit, 10) << "no network after the last: the kind stays";
    EXPECT_FALSE(AdManager::isRewardedAdReady());
    world.advance(Publisher::kAdRetrySeconds + Publisher::kAdLoadSeconds + 0.1);
    EXPECT_TRUE(AdManager::isRewardedAdReady()) << "the third load, by the platform's retry, succeeded";
    EXPECT_EQ(count("loadAd Rewarded"), 3);
}

// With 35, the failure on network 5 moves the kind to network 3, which has no adapter. The kind
// then stays unready even after the platform has had time to retry.
TEST_F(AdManagerFlow, ANetworkWithoutAdapterLeavesItsKindWithoutAdverts) {
    Publisher::scriptNextAdLoad(AdKind::Rewarded, false);
    start(/*rewardedPriority*/ 35);
    world.step();
    EXPECT_EQ(AdManager::instance().rewardedAdapter(), nullptr) << "network 3 has no adapter";
    world.advance(Publisher::kAdRetrySeconds + Publisher::kAdLoadSeconds + 0.1);
    EXPECT_FALSE(AdManager::isRewardedAdReady());
    AdManager::showRewardedVideo(caller("a"));
    world.advance(0.5);
    EXPECT_TRUE(answers.empty());
}

// A second initAds() has to keep the existing adapter; a new one would register its listener again
// and raise the count to 2.
TEST_F(AdManagerFlow, InitAdsSetsUpTheAdaptersOnce) {
    start();
    AdAdapter* adapter = AdManager::instance().rewardedAdapter();
    AdManager::instance().initAds();
    world.advance(0.5);
    EXPECT_EQ(AdManager::instance().rewardedAdapter(), adapter);
    EXPECT_EQ(count("registerAdListener Rewarded"), 1);
}

// The finish callback runs when a shown advert closes, or inside the call when none is ready.
// Either way it runs once, so the caller can always continue from it.
TEST_F(AdManagerFlow, AnInterstitialFinishesOnceAndAtOnceWhenNoneIsReady) {
    start();
    int finished = 0;
    ASSERT_TRUE(AdManager::isInterstitialAdReady());
    AdManager::showInterstitialAd([&] { ++finished; });
    EXPECT_EQ(finished, 0);
    world.advance(Publisher::kAdShowSeconds + 0.05);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(events.heard, (std::vector<std::string>{"show 0", "hide 0"}));
    events.heard.clear();
    AdManager::showInterstitialAd([&] { ++finished; }); // the next one is still loading
    EXPECT_EQ(finished, 2);
    EXPECT_TRUE(events.heard.empty());
}

// The manager is never started here, so its app-open request finishes immediately. The rest drives
// an adapter directly, because the order of its reports is what matters.
TEST(AdManagerAppOpen, AppOpenAdvertsAskThePlatformAndFinishAtOnceWithoutAnAdapter) {
    TestWorld world;
    int finished = 0;
    AdManager::showAppOpenAd([&] { ++finished; });
    EXPECT_EQ(finished, 1) << "no app-open adapter";

    auto adapter = std::make_shared<YrkAdAdapter>();
    std::vector<AdCallbackType> reports;
    adapter->initAppOpen([&](AdCallbackType t, const std::string&) { reports.push_back(t); });
    EXPECT_FALSE(adapter->isAppOpenReady()) << "the platform holds no app-open advert yet";
    world.advance(Publisher::kAdLoadSeconds + 0.05);
    EXPECT_TRUE(adapter->isAppOpenReady());
    adapter->showAppOpen(2.f);
    EXPECT_FALSE(adapter->isAppOpenReady()) << "one on screen";
    world.advance(Publisher::kAdShowSeconds + 0.05);
    EXPECT_EQ(reports, (std::vector<AdCallbackType>{AdCallbackType::LoadSucceeded, AdCallbackType::ShowSucceeded,
                                                     AdCallbackType::Closed}));
    // Now 0.6 s after the close. The flag is static, shared by all adapters, and is held for a
    // while after the advert has gone.
    world.advance(0.55);
    EXPECT_FALSE(YrkAdAdapter::isAdShowing) << "cleared 0.5 s after the close";

    reports.clear();
    // The argument limits the wait for an advert in seconds. With none loaded the flag is set at
    // once, and ShowFailed comes when the 2 s are over.
    adapter->showAppOpen(2.f); // the next one is still loading
    EXPECT_TRUE(YrkAdAdapter::isAdShowing);
    world.advance(2.05);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back(), AdCallbackType::ShowFailed) << "timed out";
    EXPECT_FALSE(YrkAdAdapter::isAdShowing);
}

// On the base class every kind reads as not ready, and showing a rewarded advert leaves the
// platform untouched.
TEST(AdAdapterBase, TheBaseAdapterIsNeverReadyAndADestroyedOneReportsNothing) {
    TestWorld world;
    AdAdapter base;
    EXPECT_FALSE(base.isRewardedReady());
    EXPECT_FALSE(base.isInterstitialReady());
    EXPECT_FALSE(base.isAppOpenReady());
    base.showRewarded();
    EXPECT_TRUE(Publisher::calls().empty());

    auto adapter = std::make_shared<YrkAdAdapter>();
    int reports = 0;
    adapter->initRewarded([&](AdCallbackType, const std::string&) { ++reports; });
    adapter->loadRewarded();
    world.step();
    EXPECT_EQ(reports, 0) << "nothing loaded: loadRewarded reports nothing";
    // Destroyed while its load is still under way, so the platform's result arrives after the
    // adapter must have gone silent.
    adapter->destroy();
    world.advance(Publisher::kAdLoadSeconds + 0.05);
    EXPECT_EQ(reports, 0);
}

} // namespace
