/*
 * Covers the life of single tweens: building them, advancing them through world steps, and ending
 * them by completion, kill, link or the loss of their world. Most tests create a tween, step a
 * fixed 0.1 s frame and compare values that can be worked out by hand. Callbacks write to counters
 * or logs in the test body, which shows how often and in what order they run. Handles are kept
 * after their tween has ended, since a dead handle must stay harmless. The last tests let
 * coroutines wait for tweens and replace the whole world.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "engine/time/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

using namespace Keldo::Engine;
using Keldo::Engine::Testing::TestWorld;

namespace {
constexpr float kDt = 0.1f;

// Stands in as a target for fade and color. The fields are public so that tests can read the
// stored values directly.
class Graphic : public Component, public IAlphaTarget, public IColorTarget {
public:
    float alpha() const override { return alpha_; }
    void setAlpha(float a) override { alpha_ = a; }
    Color color() const override { return color_; }
    void setColor(Color c) override { color_ = c; }
    float alpha_ = 1;
    Color color_ = Color::white();
};

// An empty component, used as a link target and to run sequences on.
class Host : public Component {};

struct TweenFixture : ::testing::Test {
    TestWorld world;
    GameObject* object = world.create("object");
    Transform* transform = object->transform();

    // Returns the number of frames stepped. The limit turns a tween that never ends into a wrong
    // count instead of a hang.
    int stepUntilDone(const TweenHandle& t, int maxFrames = 1000) {
        int frames = 0;
        while (t.isActive() && frames < maxFrames) {
            world.step(kDt);
            ++frames;
        }
        return frames;
    }
};

using TweenTest = TweenFixture;
} // namespace

TEST_F(TweenTest, EveryKindEndsExactlyOnItsEndValue) {
    auto* graphic = object->addComponent<Graphic>();
    float value = 0.1f;
    int count = 3;
    const Vec3 odd{0.7f, -1.3f, 2.9f};
    // make builds the tween only when its case is reached, so each one starts from what the
    // earlier cases left behind. The jump, for example, begins where the moves put the transform.
    struct Case {
        const char* name;
        std::function<Tween()> make;
        std::function<void()> expectEnd;
    };
    const std::vector<Case> cases = {
        {"move", [&] { return Tween::move(transform, odd, 0.3f); },
         [&] { EXPECT_EQ(transform->position(), odd); }},
        {"localMoveY", [&] { return Tween::localMoveY(transform, -4.1f, 0.3f); },
         [&] { EXPECT_EQ(transform->localPosition().y, -4.1f); }},
        {"scale", [&] { return Tween::scale(transform, 1.3f, 0.3f).setEase(Ease::OutBack); },
         [&] { EXPECT_EQ(transform->localScale(), (Vec3{1.3f, 1.3f, 1.3f})); }},
        {"rotate", [&] { return Tween::localRotate(transform, {0, 0, 77}, 0.3f).setEase(Ease::OutElastic); },
         [&] { EXPECT_EQ(transform->localRotation(), Quat::euler(0, 0, 77)); }},
        {"jump", [&] { return Tween::jump(transform, {3.3f, 0.1f, 0}, 2.f, 2, 0.3f); },
         [&] { EXPECT_EQ(transform->position(), (Vec3{3.3f, 0.1f, 0})); }},
        {"fade", [&] { return Tween::fade(graphic, 0.13f, 0.3f).setEase(Ease::OutBounce); },
         [&] { EXPECT_EQ(graphic->alpha_, 0.13f); }},
        {"colour", [&] { return Tween::color(graphic, {0.2f, 0.7f, 0.9f, 0.3f}, 0.3f); },
         [&] { EXPECT_EQ(graphic->color_, (Color{0.2f, 0.7f, 0.9f, 0.3f})); }},
        {"float", [&] { return Tween::floatTo([&] { return value; }, [&](float v) { value = v; }, 0.3f, 0.3f); },
         [&] { EXPECT_EQ(value, 0.3f); }},
        {"int", [&] { return Tween::intTo([&] { return count; }, [&](int v) { count = v; }, 1250, 0.3f); },
         [&] { EXPECT_EQ(count, 1250); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tween t = c.make();
        // 0.3 s at 0.1 s per frame must take three frames, with no extra one caused by rounding.
        // expectEnd then compares exactly, because start + (end - start) in floats need not give
        // the end value back.
        EXPECT_EQ(stepUntilDone(t), 3);
        c.expectEnd();
    }
}

TEST_F(TweenTest, AdvancesFromTheNextFrameAndCompletesOnTheFrameItsTimeIsUp) {
    std::vector<std::string> log;
    // The callbacks log in the order they run. The x in the text proves that the end value is
    // written before onComplete, and onKill follows even when a tween ends normally.
    Tween t = Tween::localMoveX(transform, 3.f, 0.3f)
                  .setEase(Ease::Linear)
                  .onStart([&] { log.push_back("start"); })
                  .onComplete([&] { log.push_back("complete x=" + std::to_string(transform->localPosition().x)); })
                  .onKill([&] { log.push_back("kill"); });
    world.step(kDt);
    // A third of the way after one frame: 3 * 0.1 / 0.3 = 1.
    EXPECT_NEAR(transform->localPosition().x, 1.f, 1e-5f);
    EXPECT_TRUE(t.isPlaying());
    EXPECT_NEAR(t.elapsed(), 0.1f, 1e-6f);
    world.step(kDt);
    EXPECT_NEAR(transform->localPosition().x, 2.f, 1e-5f);
    world.step(kDt);
    EXPECT_FALSE(t.isActive());
    EXPECT_EQ(log, (std::vector<std::string>{"start", "complete x=3.000000", "kill"}));
}

TEST_F(TweenTest, DelayHoldsTheStartAndStartValuesAreReadWhenItEnds) {
    bool started = false;
    Tween t = Tween::localMoveX(transform, 10.f, 0.2f).setEase(Ease::Linear).setDelay(0.2f).onStart([&] {
        started = true;
    });
    world.step(kDt);
    // The start value must be read when the delay ends, so the tween has to begin from 4 and not
    // from 0.
    transform->setLocalPosition({4, 0, 0}); // moved by someone else during the delay
    world.step(kDt);
    EXPECT_TRUE(started);
    // The delay ends on this frame: onStart has run, but the tween has made no progress yet.
    EXPECT_EQ(transform->localPosition().x, 4.f);
    world.step(kDt);
    // Halfway from 4 to 10 is 4 + 6 * 0.5 = 7.
    EXPECT_NEAR(transform->localPosition().x, 7.f, 1e-5f);
    world.step(kDt);
    EXPECT_FALSE(t.isActive());
    EXPECT_EQ(transform->localPosition().x, 10.f);
}

TEST_F(TweenTest, DelayedCallOfZeroRunsOnTheNextFrame) {
    int calls = 0;
    // Even with no delay the call waits for the next update, so the caller can finish its own work
    // first. The later steps show that it runs once.
    Tween::delayedCall(0, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    world.step(kDt);
    EXPECT_EQ(calls, 1);
    world.steps(3, kDt);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, FiniteLoopsEndOnTheRightSide) {
    struct Case {
        int loops;
        LoopType type;
        int frames;
        float endX;
        std::vector<float> path;
    };
    // path holds x after each frame, two frames per loop. An even number of yoyo loops ends at the
    // start and an odd number at the end. With Restart, a frame on a loop boundary already shows
    // the next loop's start, hence 0 after the second frame; only the last loop stays on 1.
    const std::vector<Case> cases = {
        {2, LoopType::Yoyo, 4, 0.f, {0.5f, 1.f, 0.5f, 0.f}},
        {3, LoopType::Yoyo, 6, 1.f, {0.5f, 1.f, 0.5f, 0.f, 0.5f, 1.f}},
        {3, LoopType::Restart, 6, 1.f, {0.5f, 0.f, 0.5f, 0.f, 0.5f, 1.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loops);
        // The cases share one transform. The second ends at 1, so without this reset the third
        // would move from 1 to 1.
        transform->setLocalPosition({});
        int completions = 0;
        Tween t = Tween::localMoveX(transform, 1.f, 0.2f).setEase(Ease::Linear).setLoops(c.loops, c.type).onComplete([&] {
            ++completions;
        });
        // The duration covers all loops, so 3 loops of 0.2 s give 0.6 s.
        EXPECT_FLOAT_EQ(t.duration(), 0.2f * float(c.loops));
        std::vector<float> path;
        while (t.isActive()) {
            world.step(kDt);
            path.push_back(transform->localPosition().x);
        }
        // A fatal check, because the loop below indexes both vectors with the same i.
        ASSERT_EQ(path.size(), c.path.size());
        for (size_t i = 0; i < path.size(); ++i) EXPECT_NEAR(path[i], c.path[i], 1e-5f) << "frame " << i;
        EXPECT_EQ(transform->localPosition().x, c.endX);
        // One completion for the whole tween, not one per loop.
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, EndlessYoyoRunsUntilKilledAndCompleteEndsOnTheEndValue) {
    // A pass of 0.7 s takes seven frames, so the samples land on both turning points, and 100
    // frames make more than 14 passes.
    Tween blink = Tween::localMoveX(transform, 1.f, 0.7f).setEase(Ease::Linear).setLoops(-1, LoopType::Yoyo);
    float lowest = 1, highest = 0;
    for (int i = 0; i < 100; ++i) {
        world.step(kDt);
        lowest = std::min(lowest, transform->localPosition().x);
        highest = std::max(highest, transform->localPosition().x);
    }
    EXPECT_TRUE(blink.isActive());
    // Endless loops have no total length, which duration reports as -1.
    EXPECT_EQ(blink.duration(), -1.f);
    EXPECT_NEAR(lowest, 0.f, 1e-4f);
    EXPECT_NEAR(highest, 1.f, 1e-4f);

    bool completed = false;
    // Callbacks can still be added to a tween that is already running. complete then jumps to the
    // end value 1, wherever the yoyo is at that moment.
    blink.onComplete([&] { completed = true; });
    blink.complete();
    EXPECT_TRUE(completed);
    EXPECT_FALSE(blink.isActive());
    EXPECT_EQ(transform->localPosition().x, 1.f);
}

TEST_F(TweenTest, UnscaledTweensAndCallsRunWhileTimeIsStopped) {
    // With a scale of 0, scaled time gains nothing per step, while unscaled tweens still receive
    // the full 0.1 s.
    Time::setTimeScale(0);
    Tween scaled = Tween::localMoveX(transform, 1.f, 0.2f);
    float value = 0;
    Tween unscaled = Tween::floatTo([&] { return value; }, [&](float v) { value = v; }, 1.f, 0.2f).setUpdate(TimeMode::Unscaled);
    int scaledCalls = 0, realtimeCalls = 0;
    Tween::delayedCall(0.3f, [&] { ++scaledCalls; });
    Tween::delayedCall(0.3f, [&] { ++realtimeCalls; }, TimeMode::Unscaled);
    world.steps(5, kDt);
    EXPECT_EQ(transform->localPosition().x, 0.f);
    // The scaled tween is held, not ended: it still finishes once the scale is back at 1.
    EXPECT_TRUE(scaled.isActive());
    EXPECT_FALSE(unscaled.isActive());
    EXPECT_EQ(value, 1.f);
    EXPECT_EQ(scaledCalls, 0);
    EXPECT_EQ(realtimeCalls, 1);

    Time::setTimeScale(1);
    // Three frames cover both the 0.2 s move and the 0.3 s call, neither of which used up any time
    // before.
    world.steps(3, kDt);
    EXPECT_EQ(scaledCalls, 1);
    EXPECT_EQ(transform->localPosition().x, 1.f);
}

TEST_F(TweenTest, LinkedTweensDieWithTheirObject) {
    enum class Event { DestroySelf, DeactivateSelf, DeactivateParent, DestroyParent, DestroyParentOfSwitchedOff, DisableComponent };
    struct Case {
        const char* name;
        LinkBehaviour behaviour;
        Event event;
        bool linkToComponent;
        bool dies;
    };
    // Each row pairs a link with one event. KillOnDestroy outlives switching off and disabling,
    // while KillOnDisable ends on those and also on destruction. Destroying or switching off a
    // parent must reach links on its child.
    const std::vector<Case> cases = {
        {"destroy", LinkBehaviour::KillOnDestroy, Event::DestroySelf, false, true},
        {"switch off", LinkBehaviour::KillOnDestroy, Event::DeactivateSelf, false, false},
        {"destroy parent", LinkBehaviour::KillOnDestroy, Event::DestroyParent, false, true},
        {"disable-link: switch off", LinkBehaviour::KillOnDisable, Event::DeactivateSelf, false, true},
        {"disable-link: parent off", LinkBehaviour::KillOnDisable, Event::DeactivateParent, false, true},
        {"disable-link: destroy parent", LinkBehaviour::KillOnDisable, Event::DestroyParent, false, true},
        {"component link: component disabled", LinkBehaviour::KillOnDisable, Event::DisableComponent, true, true},
        {"component link: destroy parent", LinkBehaviour::KillOnDestroy, Event::DestroyParent, true, true},
        {"component link: only disabled", LinkBehaviour::KillOnDestroy, Event::DisableComponent, true, false},
        {"destroy parent of a switched-off child", LinkBehaviour::KillOnDestroy, Event::DestroyParentOfSwitchedOff, false, true},
        {"component link: destroy parent of a switched-off child", LinkBehaviour::KillOnDestroy,
         Event::DestroyParentOfSwitchedOff, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* parent = world.create("parent");
        // Tells at the end of the case whether the parent is still there, since some events
        // destroy it and the raw pointer cannot show that.
        Ref<GameObject> parentRef(parent);
        GameObject* child = world.create("child", parent->transform());
        auto* host = child->addComponent<Host>();
        float value = 0;
        int updates = 0, completes = 0, kills = 0;
        // Both branches need the cast, because ?: does not look for a common base class of two
        // different pointer types.
        Object* link = c.linkToComponent ? static_cast<Object*>(host) : static_cast<Object*>(child);
        Tween t = Tween::floatTo([&] { return value; }, [&](float v) { value = v; }, 1.f, 1.f)
                      .setLink(link, c.behaviour)
                      .onUpdate([&] { ++updates; })
                      .onComplete([&] { ++completes; })
                      .onKill([&] { ++kills; });
        world.step(kDt);
        switch (c.event) {
        case Event::DestroySelf: destroy(child); break;
        case Event::DeactivateSelf: child->setActive(false); break;
        case Event::DeactivateParent: parent->setActive(false); break;
        case Event::DestroyParent: destroy(parent); break;
        case Event::DestroyParentOfSwitchedOff:
            // The child is already off when its parent goes, so nothing switches off at that
            // point. The link still has to notice the destruction.
            child->setActive(false);
            destroy(parent);
            break;
        case Event::DisableComponent: host->setEnabled(false); break;
        }
        // Checked before the next step, so the link must act during the event itself.
        EXPECT_EQ(t.isActive(), !c.dies);
        EXPECT_EQ(kills, c.dies ? 1 : 0);
        int updatesBefore = updates;
        // With the first frame this makes 16 frames, enough for a surviving 1 s tween to complete.
        // That is why kills is 1 in every case below: the survivors get theirs at completion.
        world.steps(15, kDt);
        EXPECT_EQ(completes, c.dies ? 0 : 1);
        EXPECT_EQ(kills, 1);
        if (c.dies) {
            // No update may reach a tween after its link has ended it.
            EXPECT_EQ(updates, updatesBefore);
        }
        if (parentRef) destroy(parentRef.get());
        world.step(kDt);
    }
}

TEST_F(TweenTest, TargetTweensAreLinkedToTheTargetByDefault) {
    GameObject* other = world.create("other");
    // No setLink here: the target's own object serves as the link, and it behaves like
    // KillOnDestroy.
    Tween t = Tween::scale(other->transform(), 3.f, 1.f);
    world.step(kDt);
    other->setActive(false);
    world.step(kDt);
    EXPECT_TRUE(t.isActive()) << "a tween keeps running on an inactive target";
    destroy(other);
    EXPECT_FALSE(t.isActive());
    world.step(kDt);
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweensDuringTheUpdate) {
    std::vector<std::string> log;
    float a = 0, b = 0;
    // Declared before the tweens whose callbacks capture them by reference. They are empty handles
    // until assigned, and the callbacks read them only when the world steps.
    Tween second;
    Tween chained;
    Tween::floatTo([&] { return a; }, [&](float v) { a = v; }, 1.f, 0.2f).onUpdate([&] {
        log.push_back("first update");
        // Runs before the second tween has had its turn in this frame, so that tween never updates
        // and b stays 0. On the next frame the handle is dead and the call does nothing.
        second.kill();
        // On the second frame chained is still waiting for its first update, so this test keeps it
        // from being replaced by a new tween.
        if (!chained.isActive())
            chained = Tween::localMoveX(transform, 5.f, 0.1f).onComplete([&] { log.push_back("chained done"); });
    });
    second = Tween::floatTo([&] { return b; }, [&](float v) { b = v; }, 1.f, 0.2f)
                 .onUpdate([&] { log.push_back("second update"); })
                 .onKill([&] { log.push_back("second killed"); });
    Tween selfKiller = Tween::delayedCall(0.1f, [] {});
    // The call is due in the very frame in which it starts. Killing it from onStart must still
    // prevent onComplete.
    selfKiller.onStart([&] {
        selfKiller.kill();
        log.push_back("self killed");
    });
    selfKiller.onComplete([&] { log.push_back("must not run"); });

    world.step(kDt);
    EXPECT_EQ(log, (std::vector<std::string>{"first update", "second killed", "self killed"}));
    EXPECT_EQ(transform->localPosition().x, 0.f) << "a tween made during the update waits for the next frame";
    world.step(kDt);
    EXPECT_EQ(transform->localPosition().x, 5.f);
    EXPECT_EQ(b, 0.f);
    EXPECT_EQ(a, 1.f);
    EXPECT_EQ(log.back(), "chained done");
}

TEST_F(TweenTest, CompletingOrKillingItselfInsideItsCallbacksRunsEachCallbackOnce) {
    int completes = 0, kills = 0;
    Tween t;
    t = Tween::localMoveX(transform, 2.f, 1.f)
            .onUpdate([&] { t.complete(); })
            .onComplete([&] {
                ++completes;
                t.kill(true);
            })
            .onKill([&] { ++kills; });
    // The tween would need ten frames by itself, so reaching 2 within three shows that complete
    // took effect.
    world.steps(3, kDt);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(transform->localPosition().x, 2.f);
}

TEST_F(TweenTest, DeadHandlesDoNothingAndNeverReachALaterTween) {
    Tween none;
    // A default handle refers to no tween, and calls on it are ignored.
    none.kill(true);
    none.pause();
    EXPECT_FALSE(none.isActive());

    Tween old = Tween::localMoveX(transform, 1.f, 0.1f);
    old.kill();
    world.step(kDt); // frees the record, so its slot can be reused
    Tween fresh = Tween::localMoveY(transform, 1.f, 0.5f);
    EXPECT_FALSE(old.isActive());
    old.kill(true);
    // If the old handle reached the new tween, setLoops(-1) would turn its duration into -1. The
    // checks below show that it stays at 0.5.
    old.setDelay(3).setLoops(-1);
    EXPECT_TRUE(fresh.isActive());
    EXPECT_EQ(fresh.duration(), 0.5f);
    // A completing kill on a dead handle must not write the end value either.
    EXPECT_EQ(transform->localPosition().x, 0.f);
}

TEST_F(TweenTest, PauseRewindAndPlay) {
    Tween t = Tween::localMoveX(transform, 1.f, 0.4f).setEase(Ease::Linear);
    world.step(kDt);
    t.pause();
    EXPECT_FALSE(t.isPlaying());
    world.steps(5, kDt);
    // The paused frames add nothing: one frame of 0.4 s gives 0.25.
    EXPECT_NEAR(transform->localPosition().x, 0.25f, 1e-5f);
    t.play();
    world.step(kDt);
    EXPECT_NEAR(transform->localPosition().x, 0.5f, 1e-5f);
    EXPECT_NEAR(t.elapsed(), 0.2f, 1e-6f);
    // rewind restores the start value and also pauses, so play is needed to go on. The tween then
    // takes its full four frames again.
    t.rewind();
    EXPECT_EQ(transform->localPosition().x, 0.f);
    EXPECT_FALSE(t.isPlaying());
    world.step(kDt);
    EXPECT_EQ(transform->localPosition().x, 0.f);
    t.play();
    world.steps(4, kDt);
    EXPECT_FALSE(t.isActive());
    EXPECT_EQ(transform->localPosition().x, 1.f);
}

TEST_F(TweenTest, KillByIdOrTargetWithOrWithoutCompleting) {
    GameObject* step = world.create("step");
    float a = 0, b = 0, c = 0;
    int completes = 0;
    // The getter and setter copy the pointer v, because the parameter is gone by the time the
    // tween runs. completes outlives the tweens and is captured by reference.
    auto valueTween = [&](float* v) {
        return Tween::floatTo([v] { return *v; }, [v](float x) { *v = x; }, 1.f, 1.f).onComplete([&] { ++completes; });
    };
    valueTween(&a).setId(7);
    valueTween(&b).setId("fade");
    Tween pending = Tween::delayedCall(5, [&] { ++completes; }).setId(step);
    valueTween(&c).setId(7);
    Tween onTarget = Tween::localMoveX(transform, 4.f, 1.f);
    world.step(kDt);

    // Killed without completing, so the callback of the pending call does not run. completes
    // therefore counts only the two tweens with id 7 below.
    EXPECT_EQ(TweenManager::kill(TweenId(step)), 1);
    EXPECT_FALSE(pending.isActive());
    EXPECT_EQ(TweenManager::kill(7, true), 2);
    EXPECT_EQ(a, 1.f);
    EXPECT_EQ(c, 1.f);
    EXPECT_EQ(completes, 2);
    // A std::string finds an id that was set from a literal, so text ids match by content.
    EXPECT_EQ(TweenManager::kill(std::string("fade")), 1);
    EXPECT_LT(b, 1.f);
    EXPECT_EQ(TweenManager::kill(8), 0);
    // This tween has no id and is found through its target alone.
    EXPECT_EQ(TweenManager::killTarget(transform, true), 1);
    EXPECT_FALSE(onTarget.isActive());
    EXPECT_EQ(transform->localPosition().x, 4.f);
    EXPECT_EQ(TweenManager::activeCount(), 0);
}

TEST_F(TweenTest, AnObjectTagNeverMatchesALaterObjectInTheSameSlot) {
    GameObject* first = world.create("first");
    // Made while the object is alive. It must go on meaning that object after the slot has been
    // given to another.
    TweenId firstId(first);
    destroy(first);
    world.step(kDt);
    GameObject* second = world.create("second");
    Tween t = Tween::delayedCall(1, [] {}).setId(firstId);
    EXPECT_EQ(TweenManager::kill(TweenId(second)), 0);
    EXPECT_TRUE(t.isActive());
}

namespace {
// The handle is taken by value, so the coroutine keeps its own copy while suspended. resumedFrame
// points into the caller, which has to outlive the wait.
Sequence awaitTween(Tween t, int64_t* resumedFrame) {
    co_await t;
    *resumedFrame = Time::frameIndex();
}
Sequence awaitWithHelper(Tween t, int64_t* resumedFrame) {
    co_await waitTween(t);
    *resumedFrame = Time::frameIndex();
}
} // namespace

TEST_F(TweenTest, ASequenceAwaitsATweenUntilItIsNoLongerActive) {
    auto* host = object->addComponent<Host>();
    // -1 marks a sequence that has not resumed, as frames count from 0.
    int64_t afterComplete = -1, afterKill = -1, afterDead = -1;
    Tween moving = Tween::localMoveX(transform, 1.f, 0.3f);
    Tween killed = Tween::delayedCall(10, [] {});
    host->startSequence(awaitTween(moving, &afterComplete));
    host->startSequence(awaitWithHelper(killed, &afterKill));
    world.steps(3, kDt); // frames 0..2: the move completes in frame 2
    EXPECT_FALSE(moving.isActive());
    // The tween ended in frame 2, but the waiting sequence goes on only in frame 3. A kill between
    // the two frames also lets its sequence resume in frame 3.
    EXPECT_EQ(afterComplete, -1);
    killed.kill();
    world.step(kDt);
    EXPECT_EQ(afterComplete, 3);
    EXPECT_EQ(afterKill, 3);

    host->startSequence(awaitTween(moving, &afterDead));
    // No step is needed: the coroutine runs to its end inside startSequence.
    EXPECT_EQ(afterDead, Time::frameIndex()) << "a dead tween does not hold the sequence";
}

// Uses no fixture, because the test decides itself when a world ends. leftOver and kills are
// declared outside the inner scope so that they can be read after the first world is gone.
TEST(TweenEngineTest, TweensOfAFinishedEngineAreDroppedWithoutCallbacks) {
    Tween leftOver;
    int kills = 0;
    {
        TestWorld world;
        leftOver = Tween::delayedCall(5, [] {}).onKill([&] { ++kills; });
        world.step(kDt);
    }
    TestWorld world;
    EXPECT_FALSE(leftOver.isActive());
    EXPECT_EQ(TweenManager::activeCount(), 0);
    // Tearing down a world drops its tweens without running onKill, unlike a kill or a completion.
    EXPECT_EQ(kills, 0);
    int calls = 0;
    // The new world must also run its own tweens as usual.
    Tween::delayedCall(0.1f, [&] { ++calls; });
    world.step(kDt);
    EXPECT_EQ(calls, 1);
}
