/*
 * Records what a process-wide event bus delivers, and in which order, by letting four listeners
 * append a line to one shared journal for each event they hear. Delivery is synchronous, so the
 * journal is complete as soon as a raise returns, and the fixture empties it while handing it
 * back. Hooks on the listeners change registrations, raise further events or throw in the middle
 * of a delivery. Because the bus outlives each test, teardown takes the four listeners off it
 * again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "ZorvFoundation/Utility/EventBus.h"

using namespace Keldo;
using Lines = std::vector<std::string>;

namespace {

struct Ping {
    int value = 0;
};
struct Pong {};
struct NeverHeard {};

// Points at the running test's journal and is null between tests. Listeners use it without a
// check, so an event must not reach one of them outside a test.
Lines* gHeard = nullptr;

// Hears Ping and Pong; each hearing runs an optional hook.
class Ear : public IEventListener<Ping>, public IEventListener<Pong> {
public:
    explicit Ear(std::string name) : tag(std::move(name)) {}
    std::string tag;
    std::function<void(Ping&)> onPing;
    std::function<void()> onPong;
    void OnEvent(Ping record) override {
        // Written before the hook runs, so anything a nested raise adds comes after the line of
        // the event that caused it.
        gHeard->push_back(tag + ":" + std::to_string(record.value));
        if (onPing) onPing(record);
    }
    void OnEvent(Pong) override {
        gHeard->push_back(tag + ":pong");
        if (onPong) onPong();
    }
    void listen() { EventListenerExtensions::StartEventListener<Ping>(this); }
    void stop() { EventListenerExtensions::StopEventListener<Ping>(this); }
};

class EventBusTest : public ::testing::Test {
protected:
    void SetUp() override { gHeard = &heard; }
    void TearDown() override {
        // The listeners are fixture members that die soon after this, so the bus must not keep
        // their addresses. Removing one that was never added has to be harmless.
        for (Ear* e : {&a, &b, &c, &d}) {
            EventBus::RemoveListener<Ping>(e);
            EventBus::RemoveListener<Pong>(e);
        }
        gHeard = nullptr;
    }
    Lines raise(int value) {
        EventBus::TriggerEvent(Ping{value});
        // Takes the lines out and leaves the journal empty, so a second raise in the same test
        // starts from nothing.
        return std::exchange(heard, {});
    }
    Lines heard;
    Ear a{"A"}, b{"B"}, c{"C"}, d{"D"};
};

} // namespace

TEST_F(EventBusTest, RegistrationOrderOnceEachAndReRegistrationMovesToTheEnd) {
    a.listen();
    b.listen();
    b.listen();
    c.listen();
    EXPECT_EQ(raise(1), (Lines{"A:1", "B:1", "C:1"}));
    b.stop();
    // Ear has two listener bases at different addresses; the cast picks the Ping one.
    EXPECT_FALSE(EventBus::isListenerRegistered<Ping>(static_cast<IEventListener<Ping>*>(&b)));
    b.listen();
    EXPECT_EQ(raise(2), (Lines{"A:2", "C:2", "B:2"}));
}

TEST_F(EventBusTest, EntryExistsOnlyWhileSomeoneListens) {
    EventBus::TriggerEvent(NeverHeard{});
    EXPECT_FALSE(EventBus::hasEntry<NeverHeard>());
    a.listen();
    EXPECT_TRUE(EventBus::hasEntry<Ping>());
    EXPECT_FALSE(EventBus::hasEntry<Pong>()) << "listening to one type registers no other";
    a.stop();
    // The first stop already dropped the entry, so this one covers removal when there is nothing
    // to remove.
    a.stop();
    EXPECT_FALSE(EventBus::hasEntry<Ping>());
    b.listen();
    EXPECT_EQ(raise(3), (Lines{"B:3"}));
}

TEST_F(EventBusTest, EachListenerGetsItsOwnCopy) {
    // Changes A's own parameter only. Had the record been shared, B would write 99 instead of 5.
    a.onPing = [](Ping& p) { p.value = 99; };
    a.listen();
    b.listen();
    EXPECT_EQ(raise(5), (Lines{"A:5", "B:5"}));
}

TEST_F(EventBusTest, NestedRaisesAreDeliveredDepthFirst) {
    a.onPing = [](Ping& p) {
        if (p.value == 1) EventBus::TriggerEvent(Pong{});
    };
    b.onPing = [](Ping& p) {
        // The value check ends the recursion: the nested Ping 2 reaches A, B and C in full before
        // C hears Ping 1.
        if (p.value == 1) EventBus::TriggerEvent(Ping{2});
    };
    a.listen();
    b.listen();
    c.listen();
    EventBus::AddListener<Pong>(&c);
    EventBus::AddListener<Pong>(&d);
    EXPECT_EQ(raise(1), (Lines{"A:1", "C:pong", "D:pong", "B:1", "A:2", "B:2", "C:2", "C:1"}));
}

TEST_F(EventBusTest, ListenersChangedDuringARaise) {
    // B removes C (not reached yet) and itself, and adds D: C and D miss this raise.
    b.onPing = [this](Ping&) {
        c.stop();
        b.stop();
        d.listen();
    };
    a.listen();
    b.listen();
    c.listen();
    EXPECT_EQ(raise(1), (Lines{"A:1", "B:1"}));
    EXPECT_EQ(raise(2), (Lines{"A:2", "D:2"}));

    // A removes and re-adds itself: it moves to the end and is not heard twice.
    b.onPing = nullptr;
    a.onPing = [this](Ping& p) {
        if (p.value != 3) return;
        a.stop();
        a.listen();
    };
    // The order is A, D when this raise starts and D, A when it ends, so the change shows only in
    // raise 4.
    EXPECT_EQ(raise(3), (Lines{"A:3", "D:3"}));
    EXPECT_EQ(raise(4), (Lines{"D:4", "A:4"}));
}

TEST_F(EventBusTest, RemovalDuringARaiseStillDropsTheEmptyEntry) {
    a.onPing = [this](Ping&) { a.stop(); };
    a.listen();
    EXPECT_EQ(raise(1), (Lines{"A:1"}));
    EXPECT_FALSE(EventBus::hasEntry<Ping>());
}

TEST_F(EventBusTest, ListenerAddedBeforeANestedRaiseHearsThatRaise) {
    a.onPing = [this](Ping& p) {
        if (p.value != 1) return;
        // D is too late for Ping 1 but is registered when Ping 2 starts, so it hears only the
        // nested one.
        d.listen();
        EventBus::TriggerEvent(Ping{2});
    };
    a.listen();
    b.listen();
    EXPECT_EQ(raise(1), (Lines{"A:1", "A:2", "B:2", "D:2", "B:1"}));
}

TEST_F(EventBusTest, ThrowingListenerStopsTheRaiseAndLeavesTheBusUsable) {
    b.onPing = [this](Ping& p) {
        if (p.value != 1) return;
        // This removal comes just before the throw and must still hold afterwards: raise 2 goes to
        // B and C but not to A.
        a.stop();
        throw std::runtime_error("listener failed");
    };
    a.listen();
    b.listen();
    c.listen();
    // Triggered directly because raise() would leave by the exception before it could take the
    // journal.
    EXPECT_THROW(EventBus::TriggerEvent(Ping{1}), std::runtime_error);
    EXPECT_EQ(std::exchange(heard, {}), (Lines{"A:1", "B:1"}));
    EXPECT_EQ(raise(2), (Lines{"B:2", "C:2"}));
}

namespace {
class EarComponent : public Keldo::Engine::Component, public IEventListener<Ping> {
public:
    void OnEvent(Ping) override { gHeard->push_back("component"); }
    // Nothing in this class unregisters it, so the bus itself has to notice when the component is
    // gone.
    void onEnable() override { EventListenerExtensions::StartEventListener<Ping>(this); }
};
} // namespace

TEST_F(EventBusTest, ListenerFreedWithoutUnregisteringIsDropped) {
    {
        Keldo::Engine::Testing::TestWorld world;
        world.create("ear")->addComponent<EarComponent>();
        EXPECT_EQ(raise(1), (Lines{"component"}));
    }
    a.listen();
    EXPECT_EQ(raise(2), (Lines{"A:2"}));
}
