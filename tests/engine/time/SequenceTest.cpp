#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "engine/time/Sequence.h"

using namespace Keldo::Engine;
using Keldo::Engine::Testing::TestWorld;

namespace {
class Host : public Component {};

struct Journal {
    std::vector<std::string> lines;
    void add(std::string s) { lines.push_back(std::move(s)); }
};

// Sets a flag in its destructor: shows that a stopped sequence's locals are destroyed.
struct Guard {
    bool* flag;
    ~Guard() { *flag = true; }
};

Sequence twoSteps(Journal* j) {
    j->add("first");
    co_await nextFrame();
    j->add("second:" + std::to_string(Time::frameCount()));
}

Sequence waitThen(int64_t* resumedFrame, double seconds, bool realtime) {
    if (realtime) co_await waitSecondsRealtime(seconds);
    else co_await waitSeconds(seconds);
    *resumedFrame = Time::frameIndex();
}

// The wait is made inside the sequence, as a caller would write it, so it is counted from there.
Sequence waitOn(int64_t* resumedFrame, std::function<WaitAwaiter()> makeWait) {
    co_await makeWait();
    *resumedFrame = Time::frameIndex();
}

Sequence waitLog(Journal* j, std::string name, std::function<WaitAwaiter()> makeWait) {
    co_await makeWait();
    j->add(name + ":" + std::to_string(Time::frameIndex()));
}

Sequence guarded(bool* destroyed, bool* ranPastWait) {
    Guard g{destroyed};
    co_await waitSeconds(10);
    *ranPastWait = true;
}

Sequence thrower(Journal* j) {
    co_await nextFrame();
    j->add("about to throw");
    throw std::runtime_error("boom");
}

Sequence ticker(Journal* j, std::string name, int count) {
    for (int i = 0; i < count; ++i) {
        co_await nextFrame();
        j->add(name + std::to_string(i));
    }
}

Sequence outer(Journal* j) {
    j->add("outer-begin");
    co_await ticker(j, "inner", 2);
    j->add("outer-end:" + std::to_string(Time::frameIndex()));
}

Sequence nestedThrower() {
    co_await nextFrame();
    throw std::runtime_error("inner failure");
}

Sequence catcher(Journal* j) {
    try {
        co_await nestedThrower();
    } catch (const std::exception& e) {
        j->add(std::string("caught ") + e.what());
    }
}
} // namespace

TEST(SequenceTest, FirstSegmentRunsInsideStartAndZeroWaitLastsAFrame) {
    TestWorld world;
    world.step();
    auto* host = world.create("host")->addComponent<Host>();
    Journal j;
    host->startSequence(twoSteps(&j));
    EXPECT_EQ(j.lines, (std::vector<std::string>{"first"}));
    int64_t resumed = -1;
    host->startSequence(waitThen(&resumed, 0, false));
    EXPECT_EQ(resumed, -1);
    int64_t startFrame = Time::frameIndex();
    world.step();
    EXPECT_EQ(resumed, startFrame + 1);
    EXPECT_EQ(j.lines.back(), "second:" + std::to_string(startFrame + 1));
}

TEST(SequenceTest, EachWaitResumesOnItsFrame) {
    struct Case {
        const char* name;
        float scale;
        // Builds the wait; `start` is the frame the sequence began in.
        std::function<WaitAwaiter(int64_t start)> wait;
        int framesLater; // -1: never within the run
    };
    // dt = 0.1 s: one second of scaled time takes 10 frames at scale 1, 20 at 0.5, and never at 0.
    const Case cases[] = {
        {"seconds at scale 1", 1.f, [](int64_t) { return waitSeconds(1.0); }, 10},
        {"seconds at scale 0.5", 0.5f, [](int64_t) { return waitSeconds(1.0); }, 20},
        {"seconds at scale 2", 2.f, [](int64_t) { return waitSeconds(1.0); }, 5},
        {"seconds at scale 0", 0.f, [](int64_t) { return waitSeconds(1.0); }, -1},
        {"realtime seconds at scale 0", 0.f, [](int64_t) { return waitSecondsRealtime(1.0); }, 10},
        {"a quarter second rounds up to a frame", 1.f, [](int64_t) { return waitSeconds(0.25); }, 3},
        {"end of frame", 1.f, [](int64_t) { return endOfFrame(); }, 1},
        {"end of frame at scale 0", 0.f, [](int64_t) { return endOfFrame(); }, 1},
        {"while the frame is early", 1.f,
         [](int64_t start) { return waitWhile([start] { return Time::frameIndex() < start + 4; }); }, 4},
        {"while an already false predicate", 1.f, [](int64_t) { return waitWhile([] { return false; }); }, 1},
        {"while forever", 1.f, [](int64_t) { return waitWhile([] { return true; }); }, -1},
        {"while an empty predicate (nothing holds it)", 1.f, [](int64_t) { return waitWhile({}); }, 1},
        {"three frames", 1.f, [](int64_t) { return waitFrames(3); }, 3},
        {"three frames at scale 0", 0.f, [](int64_t) { return waitFrames(3); }, 3},
        {"zero frames still lasts one", 1.f, [](int64_t) { return waitFrames(0); }, 1},
        {"negative frames still lasts one", 1.f, [](int64_t) { return waitFrames(-2); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        world.step(0.1f);
        Time::setTimeScale(c.scale);
        auto* host = world.create("host")->addComponent<Host>();
        int64_t resumed = -1;
        const int64_t start = Time::frameIndex();
        host->startSequence(waitOn(&resumed, [&c, start] { return c.wait(start); }));
        world.steps(40, 0.1f);
        int64_t expected = c.framesLater < 0 ? -1 : start + c.framesLater;
        EXPECT_EQ(resumed, expected);
        Time::setTimeScale(1);
    }
}

// Frames where every wait is timed and none is due pass the waits by: each still resumes on its
// frame, those of one frame in the order they were started, whatever starts or changes meanwhile.
TEST(SequenceTest, TimedWaitsPassedByForFramesResumeOnTheirFrameInStartOrder) {
    TestWorld world;
    world.step(0.1f);
    auto* host = world.create("host")->addComponent<Host>();
    Journal j;
    const int64_t s = Time::frameIndex();
    host->startSequence(waitLog(&j, "a", [] { return waitSeconds(1.0); }));
    host->startSequence(waitLog(&j, "b", [] { return waitSecondsRealtime(0.5); }));
    world.steps(3, 0.1f);
    // Scaled time now runs at half speed: a's last 0.7 s take 14 frames.
    Time::setTimeScale(0.5f);
    host->startSequence(waitLog(&j, "c", [] { return waitSeconds(0.2); }));
    host->startSequence(waitLog(&j, "d", [] { return waitSeconds(1.0); }));
    host->startSequence(waitLog(&j, "e", [] { return waitSeconds(1.0); }));
    world.steps(30, 0.1f);
    Time::setTimeScale(1);
    auto at = [s](const char* name, int later) { return std::string(name) + ":" + std::to_string(s + later); };
    EXPECT_EQ(j.lines, (std::vector<std::string>{at("b", 5), at("c", 7), at("a", 17), at("d", 23), at("e", 23)}));
}

TEST(SequenceTest, DisablingOrDestroyingTheHostEndsItAndRunsDestructors) {
    struct Case {
        const char* name;
        std::function<void(GameObject*, Host*)> switchOff;
    };
    const Case cases[] = {
        {"host disabled", [](GameObject*, Host* host) { host->setEnabled(false); }},
        {"object deactivated", [](GameObject* g, Host*) { g->setActive(false); }},
        {"object destroyed", [](GameObject* g, Host*) { destroy(g); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        GameObject* g = world.create("host");
        auto* host = g->addComponent<Host>();
        bool destroyed = false, ran = false;
        host->startSequence(guarded(&destroyed, &ran));
        world.step();
        c.switchOff(g, host);
        EXPECT_TRUE(destroyed);
        world.advance(20, 0.5f);
        EXPECT_FALSE(ran);
        EXPECT_EQ(world.engine().sequences().count(), 0u);
    }
}

TEST(SequenceTest, AnExceptionEndsOnlyItsOwnSequenceAndIsLogged) {
    TestWorld world;
    auto* host = world.create("host")->addComponent<Host>();
    Journal j;
    world.expectError("ended by an exception: boom");
    host->startSequence(thrower(&j));
    host->startSequence(ticker(&j, "t", 3));
    world.steps(4);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"about to throw", "t0", "t1", "t2"}));
    EXPECT_TRUE(world.logged("SequenceTest.cpp")) << "the log names where the sequence was started";
}

TEST(SequenceTest, NestedSequenceRunsInlineAndRethrowsIntoTheOuter) {
    TestWorld world;
    auto* host = world.create("host")->addComponent<Host>();
    Journal j;
    world.step();
    int64_t start = Time::frameIndex();
    host->startSequence(outer(&j));
    host->startSequence(catcher(&j));
    world.steps(3);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"outer-begin", "inner0", "caught inner failure", "inner1",
                                                 "outer-end:" + std::to_string(start + 2)}));
}

TEST(SequenceTest, ResumesInStartOrderAndEndOfFrameAfterUpdate) {
    TestWorld world;
    auto* host = world.create("host")->addComponent<Host>();
    Journal j;
    host->startSequence(ticker(&j, "a", 2));
    host->startSequence(ticker(&j, "b", 2));
    world.steps(2);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"a0", "b0", "a1", "b1"}));
}

TEST(SequenceTest, InvokeRunsLaterAndIsCancelledBySwitchingOff) {
    TestWorld world;
    auto* host = world.create("host")->addComponent<Host>();
    int calls = 0;
    host->invoke([&] { ++calls; }, 0);
    EXPECT_EQ(calls, 0) << "never inside the call";
    world.step();
    EXPECT_EQ(calls, 1);
    host->invoke([&] { ++calls; }, 0.5f);
    host->setEnabled(false);
    world.advance(1);
    EXPECT_EQ(calls, 1);
}

namespace {

// A frame of `Size` bytes of locals, each filled with the sequence's own number and checked on
// every resume: a frame handed to two sequences at once shows as a wrong number.
template <size_t Size> Sequence ownLocals(int id, int frames, int* wrong, int* done) {
    unsigned char mine[Size];
    for (unsigned char& b : mine) b = static_cast<unsigned char>(id);
    for (int i = 0; i < frames; ++i) {
        co_await nextFrame();
        for (unsigned char b : mine) *wrong += b != static_cast<unsigned char>(id);
    }
    ++*done;
}

// Frames of ended sequences are used again: sequences of several sizes, started and ended in
// turn over many frames (more at once than any pool keeps), each keep locals of their own.
TEST(SequenceFrames, SequencesStartedAndEndedInTurnKeepTheirOwnLocals) {
    TestWorld world;
    auto* host = world.create("host")->addComponent<Host>();
    int wrong = 0, done = 0, started = 0;
    for (int round = 0; round < 6; ++round) {
        for (int i = 0; i < 150; ++i, ++started) {
            const int id = started % 251;
            const int frames = 1 + (started * 7) % 5;
            if (i % 3 == 0) host->startSequence(ownLocals<24>(id, frames, &wrong, &done));
            else if (i % 3 == 1) host->startSequence(ownLocals<200>(id, frames, &wrong, &done));
            else host->startSequence(ownLocals<1000>(id, frames, &wrong, &done));
        }
        world.steps(2);
    }
    world.steps(6);
    EXPECT_EQ(done, started);
    EXPECT_EQ(wrong, 0);
}

} // namespace

namespace {
Sequence markAfter(int* marks, int frames) {
    for (int i = 0; i < frames; ++i) co_await nextFrame();
    ++*marks;
}
} // namespace

// The storage of ended sequences (their entries, their host's place in the index) is used for the
// next ones: an ended sequence's id stays ended, and stopping it, or everything of its old host,
// never reaches the sequence that took its place.
TEST(SequenceFrames, StorageOfEndedSequencesServesTheNextWithoutMixingThemUp) {
    TestWorld world;
    auto* first = world.create("first")->addComponent<Host>();
    auto* second = world.create("second")->addComponent<Host>();
    int marks = 0;
    const SequenceId ended = first->startSequence(markAfter(&marks, 1));
    world.steps(2);
    ASSERT_EQ(marks, 1);
    EXPECT_FALSE(SequenceRunner::instance().isRunning(ended));
    const SequenceId taker = second->startSequence(markAfter(&marks, 3));
    EXPECT_NE(taker, ended);
    first->stopSequence(ended);
    first->stopAllSequences();
    EXPECT_TRUE(SequenceRunner::instance().isRunning(taker));
    EXPECT_EQ(SequenceRunner::instance().countFor(first), 0u);
    EXPECT_EQ(SequenceRunner::instance().countFor(second), 1u);
    world.steps(4);
    EXPECT_EQ(marks, 2) << "the new sequence ran to its end";

    // Delayed calls started and ended over and over on two hosts in turn, some stopped before
    // their frame: each of the others runs once.
    int calls[2] = {0, 0}, expected[2] = {0, 0};
    Host* hosts[2] = {first, second};
    for (int i = 0; i < 200; ++i) {
        hosts[i % 2]->invoke([&calls, i] { ++calls[i % 2]; }, 0.f);
        if (i % 7 == 0) hosts[i % 2]->stopAllSequences();
        else ++expected[i % 2];
        world.step();
    }
    world.step();
    EXPECT_EQ(calls[0], expected[0]);
    EXPECT_EQ(calls[1], expected[1]);
    EXPECT_EQ(SequenceRunner::instance().count(), 0u);
}

namespace {
struct HandClock : Clock {
    double t = 0;
    double now() const override { return t; }
};

Sequence advanceNextFrame(HandClock* clock, double to) {
    co_await nextFrame();
    clock->t = to;
}
} // namespace

// The engine's clocks are read once per pass, a game's clock at each wait: one moved on by a
// sequence earlier in the pass wakes a wait on it later in the same pass.
TEST(SequenceTest, AGameClockMovedOnInAPassWakesWaitsLaterInThatPass) {
    TestWorld world;
    auto* host = world.create("host")->addComponent<Host>();
    HandClock clock;
    int64_t resumed = -1;
    host->startSequence(advanceNextFrame(&clock, 10));
    host->startSequence(waitOn(&resumed, [&clock] { return waitSeconds(5, clock); }));
    world.step();
    EXPECT_EQ(resumed, Time::frameIndex());
}
