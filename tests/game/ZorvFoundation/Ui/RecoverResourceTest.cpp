/*
 * Checks how soul-dungeon tickets come back over time: a recoverer turns the due six-hour steps of
 * a timed schedule into tickets, a counter shows the stored value and a countdown shows the time
 * left to the next step. They meet through shared state: the ticket store, the schedule's rows and
 * the preference keys that hold the origin time and the count. Tests that need tickets write that
 * state with storeTickets, then build the components, then move the clocks. Device time decides
 * how many steps are due, while world steps run the components' loops.
 */
#include <gtest/gtest.h>

#include "Helper/GameConstants.h"
#include "Helper/ResourceSoulDungeonTicket.h"
#include "Helper/TimedRewardSchedule.h"
#include "ZorvFoundation/Ui/MetaRecoverDungeonTickets.h"
#include "ZorvFoundation/Ui/UiCountdownTimedReward.h"
#include "ZorvFoundation/Ui/UiResourceDiamondDungeonTicket.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/TestWorld.h"

using namespace Keldo;
using Engine::PreferenceStore;
using Engine::Testing::TestWorld;
using Schedule = TimedRewardSchedule;

namespace {

constexpr TimedRewardId kId = TimedRewardId::DiamondDungeonTicketInterval;
// Seconds in one step. It must agree with the 6 hours in the row that SetUp adds, because
// storeTickets dates the origin back in whole kSteps.
constexpr double kStep = 6 * 3600.0;

// The soul-dungeon ticket with its counter, its countdown and its recoverer, on a fake clock.
class RecoverTickets : public ::testing::Test {
protected:
    void SetUp() override {
        // The rows are static and outlive a test, so they are reset before this fixture adds its
        // own.
        Schedule::resetRows();
        const TimedRewardInfo row[] = {{kId, TimedStyle::Interval, 6.f, 3, TimedCycle::Daily}};
        Schedule::addRows(row);
    }

    Keldo::ResourceSoulDungeonTicket& ticket() { return ResourceSoulDungeonTicket::instance(); }

    // A stored value and steps that came due while the game was closed, read as at start-up.
    void storeTickets(int value, int stepsDue, double intoNextStep = 0) {
        ticket().init();
        ticket().instanceSetValue(value, true);
        // The origin lies in the past by the whole steps plus the part already run. With no step
        // due and kStep - 100 it is 21500 s ago, which leaves 100 s to the next step.
        const auto origin = world.deviceTime().addSeconds(-(stepsDue * kStep + intoNextStep));
        PreferenceStore::setString(Schedule::timeKey(kId), GameConstants::fixedCulture().formatDateTime(origin));
        PreferenceStore::setInt(Schedule::countKey(kId), 0);
        // Needed a second time because the preference keys were written directly, after the first
        // init.
        ticket().init();
    }

    void buildCounter(bool autoHide) {
        auto* counterObject = world.create("Counter");
        counter = counterObject->addComponent<UiResourceDiamondDungeonTicket>();
        auto* labelObject = world.create("Countdown", counterObject->transform());
        label = labelObject->addComponent<Engine::Text>();
        // The countdown sits on the counter's object and not on the label's, so hiding the label's
        // object leaves the one that carries the countdown active.
        countdown = counterObject->addComponent<UiCountdownTimedReward>();
        countdown->groupUi = Engine::Ref<Engine::Text>(label);
        countdown->autoHide = autoHide;
        counter->uiCountDownTimed = Engine::Ref<UiCountdownTimedReward>(countdown);
    }

    MetaRecoverDiamondDungeonTicket* buildRecoverer() {
        return world.create("Recover")->addComponent<MetaRecoverDiamondDungeonTicket>();
    }

    // Engine time and the device clock together, in quarter seconds.
    void live(double seconds) {
        // The device clock moves before the step, so the frame already sees the new time. A
        // remainder under a quarter second is dropped: 3.25 s gives 13 rounds.
        for (int i = 0; i < int(seconds * 4); ++i) {
            world.advanceDeviceTime(0.25);
            world.step(0.25f);
        }
    }

    int available() { return Schedule::getRewardSnapshot(kId, false).availableCount; }
    bool labelShown() const { return label->gameObject()->activeSelf(); }

    TestWorld world;
    UiResourceDiamondDungeonTicket* counter = nullptr;
    UiCountdownTimedReward* countdown = nullptr;
    Engine::Text* label = nullptr;
};

} // namespace

TEST_F(RecoverTickets, StepsDueAtStartUpAreCreditedUpToTheLimit) {
    struct Case {
        int value, due, expected, leftDue;
    };
    // leftDue -1: not checked (the row banks at most 3 steps and counts the rest again later).
    const Case cases[] = {{1, 2, 3, 0}, {2, 3, 3, 0}, {2, 5, 3, -1}, {0, 1, 1, 0}, {3, 2, 3, 2}};
    // Steps beyond a full value are still used up: with 2 tickets and 3 steps due only one fits,
    // yet none is left due. A value that was full beforehand uses none, so 3 tickets with 2 due
    // leave both.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " tickets, " << c.due << " steps due");
        storeTickets(c.value, c.due);
        auto* recoverer = buildRecoverer();
        world.step();
        EXPECT_EQ(ResourceSoulDungeonTicket::value(), c.expected);
        if (c.leftDue >= 0) {
            EXPECT_EQ(available(), c.leftDue);
        }
        // The recoverer must be gone before the next case stores its steps, or the old one could
        // credit them as well.
        Engine::destroy(recoverer->gameObject());
        world.step();
    }
}

TEST_F(RecoverTickets, ReturningToTheForegroundCollectsWhatCameDueMeanwhile) {
    struct Notice {
        const char* name;
        void (*send)(Engine::Engine&);
    };
    // The lambdas capture nothing, which lets them convert to the plain function pointer in
    // Notice.
    const Notice notices[] = {{"focus", [](Engine::Engine& e) { e.notifyFocus(true); }},
                              {"resume", [](Engine::Engine& e) { e.notifyPause(false); }}};
    for (const Notice& notice : notices) {
        SCOPED_TRACE(notice.name);
        storeTickets(1, 0);
        auto* recoverer = buildRecoverer();
        buildCounter(true);
        world.step();
        ASSERT_EQ(ResourceSoulDungeonTicket::value(), 1);
        ASSERT_TRUE(labelShown());

        // Two steps pass in the background, where nothing runs.
        world.advanceDeviceTime(2 * kStep + 10);
        // No world step follows before the checks, so the new value comes from the notification
        // itself and not from a loop: 1 ticket plus 2 due steps makes 3.
        notice.send(world.engine());
        EXPECT_EQ(ResourceSoulDungeonTicket::value(), 3);
        EXPECT_EQ(counter->valueText, "3");
        EXPECT_FALSE(labelShown()) << "the counters' refresh hides the countdown of a full value";
        Engine::destroy(recoverer->gameObject());
        Engine::destroy(counter->gameObject());
        world.step();
    }
}

TEST_F(RecoverTickets, FullValueConsumesNothingAndTheLoopEnds) {
    storeTickets(3, 2);
    auto* recoverer = buildRecoverer();
    world.step();
    live(1.5);
    // No sequence left for the recoverer means that its loop has stopped instead of idling on a
    // full value.
    EXPECT_EQ(world.engine().sequences().countFor(recoverer), 0u);
    EXPECT_EQ(available(), 2);
    EXPECT_EQ(ResourceSoulDungeonTicket::value(), 3);
}

TEST_F(RecoverTickets, CountdownRunsToTheNextStepAndTheLoopCreditsIt) {
    storeTickets(0, 0, kStep - 100);
    buildRecoverer();
    buildCounter(true);
    world.step();
    EXPECT_EQ(label->text(), "00:01:40");
    live(1);
    EXPECT_EQ(label->text(), "00:01:39");
    live(40);
    EXPECT_EQ(label->text(), "00:00:59");
    EXPECT_EQ(ResourceSoulDungeonTicket::value(), 0);

    // 41 s have passed so far, so this brings the total to 102 s, 2 s after the step came due.
    live(61);
    EXPECT_EQ(ResourceSoulDungeonTicket::value(), 1) << "credited within about a second of coming due";
    EXPECT_EQ(counter->valueText, "1");
    EXPECT_TRUE(labelShown());
    // Searching backwards from position 0 tests for a prefix. A second or two of the new six hours
    // may have run already, so the exact second is left open.
    EXPECT_TRUE(label->text().rfind("05:59:", 0) == 0 || label->text() == "06:00:00")
        << "restarted from the next step's time, not " << label->text();
    EXPECT_EQ(available(), 0);
}

TEST_F(RecoverTickets, CountdownAtZeroLooksAgainInsteadOfStickingThere) {
    // No recoverer: the step comes due and nobody credits it at once.
    storeTickets(2, 0, kStep - 3);
    buildCounter(true);
    world.step();
    EXPECT_EQ(label->text(), "00:00:03");
    live(3.25);
    EXPECT_EQ(label->text(), "00:00:00");
    EXPECT_TRUE(labelShown());

    // Filled without a refresh of the counters (another screen credited it).
    ticket().instanceSetValue(3, true);
    live(1.25);
    EXPECT_FALSE(labelShown()) << "the label re-read the value a second after reaching zero";
}

TEST_F(RecoverTickets, FullCountdownHidesOnlyWithAutoHide) {
    for (bool autoHide : {true, false}) {
        SCOPED_TRACE(autoHide ? "autoHide" : "keeps its text");
        storeTickets(2, 0, kStep - 50);
        buildCounter(autoHide);
        world.step();
        ASSERT_EQ(label->text(), "00:00:50");
        // Raises 2 to the full 3. The label is checked without a step in between, so the update
        // itself has to reach the counters.
        ResourceSoulDungeonTicket::update(1);
        EXPECT_EQ(labelShown(), !autoHide);
        EXPECT_EQ(label->text(), "00:00:50");
        live(2);
        EXPECT_EQ(label->text(), "00:00:50") << "a full value's countdown stands still";
        Engine::destroy(counter->gameObject());
        world.step();
    }
}

// No counter holds this countdown, so it has no value to follow. Neither a direct status update
// nor regained focus may change its text or leave a sequence running.
TEST_F(RecoverTickets, CountdownWithoutAValueIgnoresRefreshes) {
    auto* object = world.create("Countdown");
    label = object->addComponent<Engine::Text>();
    label->setText("idle");
    countdown = object->addComponent<UiCountdownTimedReward>();
    countdown->groupUi = Engine::Ref<Engine::Text>(label);
    countdown->autoHide = true;
    countdown->updateCountdownStatus();
    world.engine().notifyFocus(true);
    live(2);
    EXPECT_EQ(label->text(), "idle");
    EXPECT_EQ(world.engine().sequences().countFor(countdown), 0u);
}
