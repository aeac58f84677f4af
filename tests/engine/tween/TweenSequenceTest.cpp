/*
 * Plays sequences of tweens, intervals and callbacks frame by frame and compares the transform's
 * values and the order of logged callbacks with the timeline that was built. The tests add steps
 * first and then advance the world, because a sequence takes no more steps once it has begun to
 * run. They also cover who controls a tween after it has been added, and how a sequence ends: by
 * completing, by a kill from outside, through its link or from one of its own callbacks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenSequence.h"

using namespace Keldo::Engine;
using Keldo::Engine::Testing::TestWorld;

namespace {
constexpr float kDt = 0.1f;

// Members initialise in declaration order, so world must stay above object, and object above
// transform.
struct TweenSequenceTest : ::testing::Test {
    TestWorld world;
    GameObject* object = world.create("object");
    Transform* transform = object->transform();
    std::vector<std::string> log;

    float x() const { return transform->localPosition().x; }
    float y() const { return transform->localPosition().y; }
};
} // namespace

TEST_F(TweenSequenceTest, AppendJoinInsertIntervalAndCallbacksFollowTheTimeline) {
    TweenSequence s = TweenSequence::create();
    // The move and the joined scale share 0 to 0.2 s. The interval extends the end to 0.3 s, where
    // the appended callback sits. insert puts the y move at 0.1 to 0.3 s, which does not lengthen
    // the timeline.
    s.append(Tween::localMoveX(transform, 1.f, 0.2f).setEase(Ease::Linear))
        .join(Tween::scale(transform, 2.f, 0.2f).setEase(Ease::Linear))
        .appendInterval(0.1f)
        .appendCallback([&] { log.push_back("callback x=" + std::to_string(x())); })
        .insert(0.1f, Tween::localMoveY(transform, 4.f, 0.2f).setEase(Ease::Linear))
        .insertCallback(0.05f, [&] { log.push_back("early"); })
        .onComplete([&] { log.push_back("complete"); });
    EXPECT_FLOAT_EQ(s.duration(), 0.3f);

    world.step(kDt);
    EXPECT_NEAR(x(), 0.5f, 1e-5f);
    EXPECT_NEAR(transform->localScale().x, 1.5f, 1e-5f);
    // The y move begins at exactly 0.1 s, so it has made no progress yet; one frame later it is
    // halfway, at 2.
    EXPECT_NEAR(y(), 0.f, 1e-5f);
    EXPECT_EQ(log, std::vector<std::string>{"early"});
    world.step(kDt);
    EXPECT_EQ(x(), 1.f);
    EXPECT_EQ(transform->localScale().x, 2.f);
    EXPECT_NEAR(y(), 2.f, 1e-5f);
    world.step(kDt);
    EXPECT_EQ(y(), 4.f);
    EXPECT_FALSE(s.isActive());
    EXPECT_EQ(log, (std::vector<std::string>{"early", "callback x=1.000000", "complete"}));
}

TEST_F(TweenSequenceTest, ALaterTweenReadsItsStartWhenTheTimelineReachesIt) {
    transform->setLocalPosition({0, 10, 0});
    TweenSequence roll = TweenSequence::create();
    // The second move must start from 700, where the first one ends. Had it read its start when it
    // was created, it would run from 10 to 10 and y would not be between the two values at 0.5 s.
    roll.append(Tween::localMoveY(transform, 700.f, 0.4f))
        .append(Tween::localMoveY(transform, 10.f, 0.5f).setEase(Ease::OutBounce));
    world.steps(4, kDt);
    EXPECT_EQ(y(), 700.f);
    world.step(kDt);
    EXPECT_GT(y(), 10.f);
    EXPECT_LT(y(), 700.f);
    world.steps(4, kDt);
    EXPECT_FALSE(roll.isActive());
    EXPECT_EQ(y(), 10.f);
}

TEST_F(TweenSequenceTest, YoyoLoopsPlayTheTimelineBackToItsStartValues) {
    transform->setLocalPosition({0, 5, 0});
    int completes = 0;
    TweenSequence pulse = TweenSequence::create();
    // A relative move adds to the start value, so y peaks at 5 + 40 = 45. The second loop runs
    // backwards and ends on the start values after 20 frames in all.
    pulse.append(Tween::localMoveY(transform, 40.f, 1.f).setRelative())
        .join(Tween::scale(transform, 1.3f, 1.f))
        .setLoops(2, LoopType::Yoyo)
        .onComplete([&] { ++completes; });
    world.steps(10, kDt);
    EXPECT_EQ(y(), 45.f);
    EXPECT_EQ(transform->localScale().x, 1.3f);
    world.steps(5, kDt);
    EXPECT_GT(y(), 5.f);
    EXPECT_LT(y(), 45.f);
    world.steps(5, kDt);
    EXPECT_FALSE(pulse.isActive());
    EXPECT_EQ(y(), 5.f);
    EXPECT_EQ(transform->localScale(), Vec3::one());
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenSequenceTest, RestartLoopsRunCallbacksAndInnerCompletionsEveryLoop) {
    int callbacks = 0, innerCompletes = 0, innerStarts = 0;
    std::vector<float> loopStarts;
    TweenSequence s = TweenSequence::create();
    // This callback sits at time 0 and records x in each loop. Three zeros show that x is put back
    // to its start before the callbacks of a new loop run.
    s.appendCallback([&] { loopStarts.push_back(x()); })
        .append(Tween::localMoveX(transform, 1.f, 0.2f)
                    .onStart([&] { ++innerStarts; })
                    .onComplete([&] { ++innerCompletes; }))
        .appendCallback([&] { ++callbacks; })
        .setLoops(3);
    world.steps(6, kDt);
    EXPECT_FALSE(s.isActive());
    EXPECT_EQ(callbacks, 3);
    EXPECT_EQ(innerCompletes, 3);
    // onStart belongs to the tween's whole life, unlike onComplete, which runs in each loop of the
    // sequence.
    EXPECT_EQ(innerStarts, 1);
    EXPECT_EQ(loopStarts, (std::vector<float>{0.f, 0.f, 0.f}));
    EXPECT_EQ(x(), 1.f);
}

TEST_F(TweenSequenceTest, OneLongFrameRunsEverythingInOrderToTheEnd) {
    TweenSequence s = TweenSequence::create();
    s.append(Tween::localMoveX(transform, 3.f, 0.5f).onComplete([&] { log.push_back("x done"); }))
        .appendCallback([&] { log.push_back("between y=" + std::to_string(y())); })
        .append(Tween::localMoveY(transform, 2.f, 0.5f).onComplete([&] { log.push_back("y done"); }))
        .onComplete([&] { log.push_back("complete"); });
    // One step of 10 s passes the whole 1 s timeline. The order still has to hold: the callback in
    // the middle sees y at 0, because the second move has not been applied by then.
    world.step(10.f);
    EXPECT_EQ(x(), 3.f);
    EXPECT_EQ(y(), 2.f);
    EXPECT_EQ(log, (std::vector<std::string>{"x done", "between y=0.000000", "y done", "complete"}));
}

TEST_F(TweenSequenceTest, ALinkedSequenceDiesWhenItsObjectIsSwitchedOff) {
    bool called = false;
    TweenSequence s = TweenSequence::create();
    Tween inner = Tween::scale(transform, 1.f, 0.5f);
    s.append(inner).appendCallback([&] { called = true; }).setLink(object, LinkBehaviour::KillOnDisable);
    world.step(kDt);
    object->setActive(false);
    // The link acts inside setActive, before another frame runs, and takes the inner tween with
    // it.
    EXPECT_FALSE(s.isActive());
    EXPECT_FALSE(inner.isActive());
    world.steps(10, kDt);
    EXPECT_FALSE(called);
}

TEST_F(TweenSequenceTest, TweensInsideASequenceAnswerOnlyToIt) {
    Tween inner = Tween::localMoveX(transform, 1.f, 0.3f);
    TweenSequence s = TweenSequence::create();
    s.append(inner);
    // Once added, a tween ignores kill and pause through its own handle. killTarget does not find
    // it either, and activeCount counts the sequence alone.
    inner.kill();
    inner.pause();
    EXPECT_EQ(TweenManager::killTarget(transform), 0);
    EXPECT_EQ(TweenManager::activeCount(), 1);
    world.steps(3, kDt);
    EXPECT_FALSE(s.isActive());
    EXPECT_EQ(x(), 1.f);
}

TEST_F(TweenSequenceTest, ClosedSequencesAndRunningTweensAreRefused) {
    Tween running = Tween::localMoveY(transform, 1.f, 1.f);
    world.step(kDt);
    TweenSequence s = TweenSequence::create();
    // Both calls are refused and leave the duration at 0: running has already advanced a frame,
    // and a sequence cannot contain itself.
    s.append(running).append(s);
    EXPECT_EQ(s.duration(), 0.f);
    s.append(Tween::localMoveX(transform, 1.f, 0.2f));
    world.step(kDt);
    Tween late = Tween::localMoveX(transform, 5.f, 0.2f);
    // The sequence has run a frame and is closed, so neither the tween nor the interval is added.
    // The duration stays at 0.2 s.
    s.append(late).appendInterval(3);
    EXPECT_FLOAT_EQ(s.duration(), 0.2f);
    late.kill(); // still its own tween
    EXPECT_FALSE(late.isActive());
    world.steps(2, kDt);
    EXPECT_EQ(x(), 1.f);
    EXPECT_TRUE(running.isActive());
}

TEST_F(TweenSequenceTest, ACallbackThatKillsItsSequenceStopsTheRest) {
    TweenSequence s = TweenSequence::create();
    // The lambda captures s by reference so that it can kill the sequence that is calling it. The
    // second callback is due at the same time 0 but must not run, and onComplete is skipped while
    // onKill still runs.
    s.appendCallback([&] {
         log.push_back("first");
         s.kill();
     })
        .appendCallback([&] { log.push_back("second"); })
        .append(Tween::localMoveX(transform, 1.f, 0.2f))
        .onComplete([&] { log.push_back("complete"); })
        .onKill([&] { log.push_back("killed"); });
    world.steps(3, kDt);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "killed"}));
    EXPECT_EQ(x(), 0.f);
}

TEST_F(TweenSequenceTest, KillWithCompletingSetsEveryEndValue) {
    int callbacks = 0;
    TweenSequence s = TweenSequence::create();
    s.append(Tween::localMoveX(transform, 2.f, 1.f))
        .appendCallback([&] { ++callbacks; })
        .append(Tween::localMoveY(transform, 3.f, 1.f))
        .setId("popup");
    world.step(kDt);
    // At 0.1 s only the x move is under way. Completing must still run the callback and carry y to
    // 3, though that move has not started. The result is the number of tweens killed.
    EXPECT_EQ(TweenManager::kill("popup", true), 1);
    EXPECT_EQ(x(), 2.f);
    EXPECT_EQ(y(), 3.f);
    EXPECT_EQ(callbacks, 1);
}
