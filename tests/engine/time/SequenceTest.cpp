#include <gtest/gtest.h>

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

TEST(SequenceTest, ResumeFrameFollowsTheTimeScale) {
    struct Case { float scale; bool realtime; double seconds; int framesLater; };
    // dt = 0.1 s: one second of scaled time takes 10 frames at scale 1, 20 at 0.5, and never at 0.
    const Case cases[] = {
        {1.f, false, 1.0, 10}, {0.5f, false, 1.0, 20}, {2.f, false, 1.0, 5},
        {0.f, false, 1.0, -1}, {0.f, true, 1.0, 10},   {1.f, false, 0.25, 3},
    };
    for (const Case& c : cases) {
        TestWorld world;
        world.step(0.1f);
        Time::setTimeScale(c.scale);
        auto* host = world.create("host")->addComponent<Host>();
        int64_t resumed = -1;
        int64_t start = Time::frameIndex();
        host->startSequence(waitThen(&resumed, c.seconds, c.realtime));
        world.steps(40, 0.1f);
        int64_t expected = c.framesLater < 0 ? -1 : start + c.framesLater;
        EXPECT_EQ(resumed, expected) << "scale " << c.scale << " realtime " << c.realtime << " s " << c.seconds;
        Time::setTimeScale(1);
    }
}

TEST(SequenceTest, DisablingOrDestroyingTheHostEndsItAndRunsDestructors) {
    for (int mode = 0; mode < 3; ++mode) {
        TestWorld world;
        GameObject* g = world.create("host");
        auto* host = g->addComponent<Host>();
        bool destroyed = false, ran = false;
        host->startSequence(guarded(&destroyed, &ran));
        world.step();
        if (mode == 0) host->setEnabled(false);
        if (mode == 1) g->setActive(false);
        if (mode == 2) destroy(g);
        EXPECT_TRUE(destroyed) << "mode " << mode;
        world.advance(20, 0.5f);
        EXPECT_FALSE(ran) << "mode " << mode;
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
