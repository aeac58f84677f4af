/*
 * Plays animations on a SkeletonAnimation and checks the order of its callbacks, the time its
 * entries report and the commands it draws. Most tests set or queue an entry, step the world and
 * compare the log that the fixture's listeners fill. Setting an animation reports the interrupt
 * and end of what it replaces at once, while the start of the new entry comes with the next
 * update, so where a test clears the log matters. The drawing tests call update and render
 * directly and inspect the resulting DrawList.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"

using namespace Keldo::Engine;
using Keldo::Engine::Testing::TestWorld;

namespace {

// Records every callback of the skeleton as "kind:animation[:event]", in order.
struct SkeletonFixture : ::testing::Test {
    TestWorld world;
    SkeletonAnimation* skeleton = world.create("Hero")->addComponent<SkeletonAnimation>();
    std::vector<std::string> log;

    // The events of attack are added in reverse time order, so tests that expect swing, hit, end
    // also check that playback sorts by time. "hit" is both an animation and an event, and the log
    // prefixes keep the two apart.
    void SetUp() override {
        skeleton->addAnimation("idle", 1.f);
        skeleton->addAnimation("attack", 1.f);
        skeleton->addEvent("attack", "end", 1.f);
        skeleton->addEvent("attack", "hit", 0.5f);
        skeleton->addEvent("attack", "swing", 0.f);
        skeleton->addAnimation("hit", 0.5f);
        // Builds one listener per callback kind. It keeps kind as a bare pointer, which stays
        // valid because the arguments are string literals.
        auto record = [this](const char* kind) {
            return [this, kind](TrackEntry& e) { log.push_back(std::string(kind) + ":" + e.animationName); };
        };
        skeleton->onStart = record("start");
        skeleton->onInterrupt = record("interrupt");
        skeleton->onEnd = record("end");
        skeleton->onComplete = record("complete");
        skeleton->onEvent = [this](TrackEntry& e, const std::string& name) {
            log.push_back("event:" + e.animationName + ":" + name);
        };
    }
    int count(const std::string& line) const { return int(std::count(log.begin(), log.end(), line)); }
    // Steps whole frames until seconds is reached. The half-frame margin absorbs float error in t:
    // 2.4 s at 0.3 s must give 8 frames even if the sum ends just under 2.4.
    void play(float seconds, float dt) {
        for (float t = 0; t + dt / 2 < seconds; t += dt) world.step(dt);
    }
};

TEST_F(SkeletonFixture, CompletesAtEachLoopEndAndOnceWithoutLoop) {
    struct Case {
        bool loop;
        float dt;
        int frames;
        int completions;
    } cases[] = {
        {true, 0.25f, 10, 2},  // 2.5 s: loop ends at 1 and 2
        {true, 2.5f, 1, 2},    // both loop ends inside one long frame
        {true, 0.25f, 4, 1},   // a frame ending exactly on the loop end
        {false, 0.25f, 10, 1},
        {false, 2.5f, 1, 1},
        {false, 0.25f, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "loop " << c.loop << " dt " << c.dt << " frames " << c.frames);
        int own = 0;
        // The entry's listener can be attached after setAnimation because nothing of the new play
        // is reported before the next update. For the same reason the clear below drops the
        // interrupt and end of the previous case but leaves one start:idle to count.
        skeleton->setAnimation(0, "idle", c.loop)->onComplete = [&](TrackEntry&) { ++own; };
        log.clear();
        world.steps(c.frames, c.dt);
        EXPECT_EQ(own, c.completions);
        EXPECT_EQ(count("complete:idle"), c.completions);
        EXPECT_EQ(count("start:idle"), 1);
        // trackTime neither wraps at a loop end nor stops at the end of a single play: 10 frames
        // of 0.25 s read 2.5 for the 1 s idle in both modes.
        EXPECT_NEAR(skeleton->current(0)->trackTime, c.dt * float(c.frames), 1e-4f);
    }
}

TEST_F(SkeletonFixture, EventsFireOnceEachTimeTheirTimeIsCrossed) {
    // 2.4 s of a 1 s loop is two full passes and then swing at 2.0, with hit at 2.5 not reached.
    // At a loop end the order is end, complete, then swing of the next pass.
    const std::vector<std::string> loop = {
        "start:attack",        "event:attack:swing", "event:attack:hit", "event:attack:end", "complete:attack",
        "event:attack:swing",  "event:attack:hit",   "event:attack:end", "complete:attack",  "event:attack:swing",
    };
    const std::vector<std::string> once = {"start:attack", "event:attack:swing", "event:attack:hit", "event:attack:end",
                                           "complete:attack"};
    // The log must not depend on the frame length: 24 frames of 0.1 s and one frame of 2.4 s,
    // which spans both loop ends, give the same lines.
    struct Case {
        bool loop;
        float dt;
        const std::vector<std::string>* expected;
    } cases[] = {
        {true, 0.1f, &loop}, {true, 0.3f, &loop}, {true, 0.8f, &loop}, {true, 2.4f, &loop},
        {false, 0.3f, &once}, {false, 2.4f, &once},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "loop " << c.loop << " dt " << c.dt);
        std::vector<std::string> own;
        skeleton->setAnimation(0, "attack", c.loop)->onEvent = [&](TrackEntry&, const std::string& n) { own.push_back(n); };
        log.clear();
        play(2.4f, c.dt);
        EXPECT_EQ(log, *c.expected);
        EXPECT_EQ(own.size(), c.loop ? 7u : 3u) << "the entry's own listener hears the same events";
    }
}

TEST_F(SkeletonFixture, TimeScaleZeroFreezesAndResumes) {
    // Either scale at zero is enough to stop the entry, whatever the other one says.
    struct Case {
        float skeletonScale, entryScale;
    } cases[] = {{0.f, 1.f}, {1.f, 0.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.skeletonScale << " x " << c.entryScale);
        TrackEntry* e = skeleton->setAnimation(0, "attack", false);
        // At 0.4 s swing has fired and hit at 0.5 is next, so time leaking through the freeze
        // would show up as a logged hit.
        world.steps(2, 0.2f);
        log.clear();
        skeleton->timeScale = c.skeletonScale;
        e->timeScale = c.entryScale;
        world.steps(30, 0.2f);
        EXPECT_FLOAT_EQ(e->trackTime, 0.4f);
        EXPECT_EQ(log, std::vector<std::string>{});
        skeleton->timeScale = 1.f;
        e->timeScale = 1.f;
        // The frame from 0.4 to 0.6 crosses hit once. The 6 s of frozen frames before it are not
        // caught up.
        world.step(0.2f);
        EXPECT_FLOAT_EQ(e->trackTime, 0.6f);
        EXPECT_EQ(log, std::vector<std::string>{"event:attack:hit"});
    }
    skeleton->timeScale = 2.f;
    TrackEntry* e = skeleton->setAnimation(0, "idle", true);
    e->timeScale = 0.25f;
    // 4 frames * 0.5 s * 2 * 0.25 = 1 s of track time.
    world.steps(4, 0.5f);
    EXPECT_FLOAT_EQ(e->trackTime, 1.f) << "both scales multiply the frame time";
}

TEST_F(SkeletonFixture, QueuedEntryWaitsForTheNextLoopEndOfALoopingOne) {
    skeleton->setAnimation(0, "idle", true);
    // idle is now at 1.5 s, in the middle of its second pass, so an entry queued without a delay
    // has to wait until 2 s.
    world.steps(3, 0.5f);
    TrackEntry* attack = skeleton->queueAnimation(0, "attack", false);
    ASSERT_EQ(skeleton->queued(0).size(), 1u);
    EXPECT_EQ(skeleton->queued(0)[0], attack);
    world.step(0.25f);
    EXPECT_EQ(skeleton->current(0)->animationName, "idle") << "1.75 s: before the loop end at 2 s";
    log.clear();
    world.step(0.5f);
    EXPECT_EQ(skeleton->current(0), attack);
    EXPECT_FLOAT_EQ(attack->trackTime, 0.25f) << "the time past the switch carries over";
    // The old entry gets complete and then end before the new one starts. swing at 0 fires in the
    // switching frame because attack already has 0.25 s of time.
    EXPECT_EQ(log, (std::vector<std::string>{"complete:idle", "end:idle", "start:attack", "event:attack:swing"}));
    EXPECT_TRUE(skeleton->queued(0).empty());
}

TEST_F(SkeletonFixture, QueueDelaysAndTimeScalesChain) {
    TrackEntry* first = skeleton->setAnimation(0, "hit", false);
    first->timeScale = 2.f;
    // The delay runs in the first entry's track time, counted from its end: 0.5 s of hit plus 0.5
    // s of delay is 1 s, which takes 0.5 s real at double speed.
    TrackEntry* second = skeleton->queueAnimation(0, "idle", true, 0.5f);
    second->timeScale = 0.5f;
    world.step(0.25f);
    EXPECT_EQ(skeleton->current(0), first) << "0.5 s of hit played, the delay still runs";
    world.step(0.375f);
    ASSERT_EQ(skeleton->current(0), second);
    EXPECT_FLOAT_EQ(second->trackTime, 0.0625f) << "0.125 s real past the switch at half speed";
    // The step took 0.625 s real in total, yet first reads 1 and not 1.25, because its time stops
    // at the switch.
    EXPECT_FLOAT_EQ(first->trackTime, 1.f) << "a finished entry stays readable for the frame";
}

TEST_F(SkeletonFixture, SetAnimationInterruptsTheCurrentAndDropsTheQueue) {
    bool oldCompleted = false;
    skeleton->setAnimation(0, "attack", false)->onComplete = [&](TrackEntry&) { oldCompleted = true; };
    skeleton->queueAnimation(0, "idle", true);
    world.step(0.25f);
    log.clear();
    TrackEntry* hit = skeleton->setAnimation(0, "hit", false);
    // The queued idle had never started, so it gets an end without a start or an interrupt.
    // start:hit is absent until the next update.
    EXPECT_EQ(log, (std::vector<std::string>{"interrupt:attack", "end:attack", "end:idle"}));
    EXPECT_TRUE(skeleton->queued(0).empty());
    // 2 s is well past the 0.5 s hit. With nothing queued behind it, a finished single play
    // remains the current entry.
    world.steps(8, 0.25f);
    EXPECT_FALSE(oldCompleted) << "a replaced animation never completes";
    EXPECT_EQ(skeleton->current(0), hit);
    EXPECT_EQ(count("start:hit"), 1);
    EXPECT_EQ(count("complete:hit"), 1);
}

// Ended entries are kept for later plays: a reused one must carry nothing of the play it ended.
TEST_F(SkeletonFixture, AnEntryPlayedAfterOthersEndedStartsClean) {
    int oldCalls = 0;
    // The callbacks below capture copies of this pointer, so its use count tells whether any of
    // them is still stored.
    auto old = std::make_shared<int>(0);
    for (int round = 0; round < 3; ++round) {
        TrackEntry* attack = skeleton->setAnimation(0, "attack", round == 1);
        attack->timeScale = 3.f;
        attack->delay = 2.f;
        // The chained assignment gives each of the four listeners its own copy of the lambda, and
        // so its own reference to old.
        attack->onStart = attack->onInterrupt = attack->onEnd = attack->onComplete = [&, old](TrackEntry&) { ++oldCalls; };
        attack->onEvent = [&, old](TrackEntry&, const std::string&) { ++oldCalls; };
        world.step(0.25f);
        skeleton->setAnimation(0, "hit", false)->onEnd = [&, old](TrackEntry&) { ++oldCalls; };
        skeleton->clearTrack(0);
    }
    world.step(0.01f);
    EXPECT_EQ(old.use_count(), 1) << "what ended callbacks held is let go at the next update";
    // The rounds above may have run these listeners for their own plays, so counting starts again
    // for the new ones.
    oldCalls = 0;
    log.clear();
    TrackEntry* fresh = skeleton->setAnimation(0, "idle", false);
    TrackEntry* queued = skeleton->queueAnimation(0, "attack", false);
    for (TrackEntry* e : {fresh, queued}) {
        EXPECT_EQ(e->timeScale, 1.f);
        EXPECT_EQ(e->trackTime, 0.f);
        EXPECT_EQ(e->delay, 0.f);
    }
    EXPECT_FALSE(fresh->loop);
    EXPECT_EQ(fresh->animationName, "idle");
    EXPECT_EQ(queued->animationName, "attack");
    // 2.5 s covers idle from 0 to 1 and the queued attack from 1 to 2, with its hit at 1.5.
    world.steps(10, 0.25f);
    EXPECT_EQ(oldCalls, 0) << "no callback of an ended play runs for a new one";
    EXPECT_EQ(count("complete:idle"), 1);
    EXPECT_EQ(count("complete:attack"), 1);
    EXPECT_EQ(count("event:attack:hit"), 1);
}

TEST_F(SkeletonFixture, CompletionMayStartTheNextAnimation) {
    TrackEntry* attack = skeleton->setAnimation(0, "attack", false);
    // The callback replaces the very entry whose completion is being reported, so the update has
    // to cope with the track changing under it.
    attack->onComplete = [&](TrackEntry&) { skeleton->setAnimation(0, "idle", true); };
    world.steps(5, 0.25f);
    ASSERT_NE(skeleton->current(0), nullptr);
    EXPECT_EQ(skeleton->current(0)->animationName, "idle");
    EXPECT_EQ(count("complete:attack"), 1);
    EXPECT_EQ(count("start:idle"), 1);
    // attack completed at 1 s and the fifth frame gave idle its first 0.25 s. These three frames
    // bring it to 1 s, its first loop end.
    world.steps(3, 0.25f);
    EXPECT_EQ(count("complete:idle"), 1);
}

TEST_F(SkeletonFixture, AnEventThatReplacesTheAnimationStopsTheOldOnesEvents) {
    skeleton->setAnimation(0, "attack", false)->onEvent = [&](TrackEntry&, const std::string& n) {
        if (n == "hit") skeleton->setAnimation(0, "idle", true);
    };
    // One frame crosses all three events and the end of attack. The replacement at hit must cut
    // off the event at 1 s and the completion, and start:idle waits for the next update.
    world.step(2.f);
    EXPECT_EQ(log, (std::vector<std::string>{"start:attack", "event:attack:swing", "event:attack:hit", "interrupt:attack",
                                             "end:attack"}))
        << "no later event of the replaced animation, and the skeleton hears the event before its effects";
    EXPECT_EQ(skeleton->current(0)->animationName, "idle");
}

TEST_F(SkeletonFixture, UnknownAnimationIsAnErrorAndChangesNothing) {
    TrackEntry* idle = skeleton->setAnimation(0, "idle", true);
    EXPECT_THROW(skeleton->queueAnimation(0, "fly", true), std::invalid_argument);
    try {
        skeleton->setAnimation(0, "fly", true);
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
        // The message has to quote the unknown name, so that a wrong call can be found from the
        // error.
        EXPECT_NE(std::string(e.what()).find("'fly'"), std::string::npos) << e.what();
    }
    EXPECT_THROW(skeleton->addEvent("fly", "hit", 0.f), std::invalid_argument);
    EXPECT_THROW(skeleton->setAnimation(-1, "idle", true), std::invalid_argument);
    EXPECT_EQ(skeleton->current(0), idle);
    EXPECT_TRUE(skeleton->queued(0).empty());
    // No frame has run, so not even start:idle is logged. An interrupt or end here would mean that
    // a failed call had touched idle.
    EXPECT_EQ(log, std::vector<std::string>{});
}

TEST_F(SkeletonFixture, TracksPlayIndependentlyAndClear) {
    skeleton->setAnimation(0, "idle", true);
    TrackEntry* overlay = skeleton->setAnimation(1, "hit", false);
    EXPECT_EQ(overlay->trackIndex, 1);
    // 0.75 s completes the 0.5 s hit on track 1 but not the 1 s idle on track 0.
    world.steps(3, 0.25f);
    EXPECT_EQ(count("complete:hit"), 1);
    EXPECT_EQ(count("complete:idle"), 0);
    skeleton->clearTrack(1);
    EXPECT_EQ(skeleton->current(1), nullptr);
    EXPECT_EQ(count("end:hit"), 1);
    EXPECT_EQ(skeleton->current(0)->animationName, "idle");
}

TEST_F(SkeletonFixture, MixDurationsAreStoredOnNewEntries) {
    skeleton->defaultMix = 0.1f;
    // An entry takes the mix stored for the pair it forms with the one before it, here 0.3 from
    // idle to attack. The last idle matches no stored pair and gets defaultMix.
    skeleton->setMix("idle", "attack", 0.3f);
    EXPECT_FLOAT_EQ(skeleton->setAnimation(0, "idle", true)->mixDuration, 0.f) << "nothing to mix from";
    EXPECT_FLOAT_EQ(skeleton->queueAnimation(0, "attack", false)->mixDuration, 0.3f);
    EXPECT_FLOAT_EQ(skeleton->queueAnimation(0, "idle", true)->mixDuration, 0.1f);
}

TEST_F(SkeletonFixture, CopyKeepsAnimationsButNotWhatPlays) {
    // The original must be playing when it is copied, or a null current entry on the twin would
    // prove nothing.
    skeleton->setAnimation(0, "idle", true);
    GameObject* copy = GameObject::instantiate(*skeleton->gameObject());
    auto* twin = copy->getComponent<SkeletonAnimation>();
    ASSERT_NE(twin, nullptr);
    EXPECT_TRUE(twin->hasAnimation("attack"));
    EXPECT_FLOAT_EQ(twin->animationDuration("hit"), 0.5f);
    EXPECT_EQ(twin->current(0), nullptr);
}

TEST_F(SkeletonFixture, DrawsAFigurePosedByTheCurrentAnimationWithoutItsName) {
    GameObject* cam = world.create("Camera");
    cam->setTag("MainCamera");
    auto* camera = cam->addComponent<Camera>();
    DrawList out;
    skeleton->render(out, nullptr);
    EXPECT_TRUE(out.commands().empty()) << "nothing without a camera";

    // Reads out at the moment of the call, so the same lambda serves after each render.
    auto labels = [&] {
        std::vector<std::string> texts;
        for (const DrawCommand& c : out.commands())
            if (c.kind == DrawCommand::Kind::Text) texts.push_back(c.text);
        return texts;
    };
    skeleton->setAnimation(0, "attack", false);
    skeleton->render(out, camera);
    EXPECT_EQ(labels(), std::vector<std::string>{}) << "an animation's name is not a player's word";
    size_t lines = 0;
    for (const DrawCommand& c : out.commands()) lines += c.kind == DrawCommand::Kind::Line;
    EXPECT_GE(lines, 4u);

    // The tint has no green, so a part drawn in a colour of its own that contains green would fail
    // the check on g below.
    skeleton->setColorProperty(RenderComponent::kTintColor, Color{1, 0, 0, 1});
    out.clear();
    skeleton->setAnimation(0, "hit", false);
    skeleton->render(out, camera);
    EXPECT_EQ(labels(), std::vector<std::string>{});
    for (const DrawCommand& c : out.commands()) EXPECT_EQ(c.color.g, 0.f) << "the hit tint colours the figure";
}

// A figure drawn every frame while its animation changes is posed as a figure that plays only
// that animation, each family in turn and back.
TEST_F(SkeletonFixture, AFigureSwitchedBetweenAnimationsIsPosedAsAFreshOne) {
    GameObject* cam = world.create("Camera");
    cam->setTag("MainCamera");
    auto* camera = cam->addComponent<Camera>();
    // Plays the animation for 0.3 s and writes the draw commands as text, one line each, so two
    // figures can be compared as strings and a mismatch shows which command differs.
    auto drawn = [&](SkeletonAnimation* s, const std::string& animation) {
        if (!s->hasAnimation(animation)) s->addAnimation(animation, 1.f);
        s->setAnimation(0, animation, true);
        // Updating the skeleton directly gives both figures the same single 0.3 s update from the
        // start of the animation, without moving anything else in the world.
        s->update(0.3f);
        DrawList out;
        s->render(out, camera);
        std::string seen;
        for (const DrawCommand& c : out.commands())
            seen += std::to_string(int(c.kind)) + " " + std::to_string(c.rect.x) + "," + std::to_string(c.rect.y) + "," +
                    std::to_string(c.rect.width) + "," + std::to_string(c.rect.height) + " " + std::to_string(c.rotation) +
                    " " + std::to_string(c.color.a) + " " + std::to_string(c.from.x) + "," + std::to_string(c.to.y) + "\n";
        return seen;
    };
    for (const char* picture : {"", "hero/fire/kingmane"}) {
        skeleton->picture = picture;
        // attack and idle come again at the end, to check them once other poses have gone before.
        for (const char* animation : {"idle", "hero_run", "attack", "skill_fire", "hit", "die", "victory", "stun", "attack", "idle"}) {
            SCOPED_TRACE(std::string(animation) + " " + picture);
            const std::string kept = drawn(skeleton, animation);
            auto* fresh = world.create("Fresh")->addComponent<SkeletonAnimation>();
            fresh->picture = picture;
            // The fresh figure needs the same duration to be at the same point of the animation:
            // hit lasts 0.5 s on the fixture's skeleton, while drawn would add it with 1 s.
            fresh->addAnimation(animation, skeleton->animationDuration(animation));
            EXPECT_EQ(kept, drawn(fresh, animation));
            destroy(fresh->gameObject());
        }
    }
}

// With a picture the figure is that sprite, moved by the animation: a lunge forward, a fall on
// death, mirrored when it faces left.
TEST_F(SkeletonFixture, APictureFigureLungesFallsAndFacesItsFoe) {
    GameObject* cam = world.create("Camera");
    cam->setTag("MainCamera");
    auto* camera = cam->addComponent<Camera>();
    skeleton->picture = "hero/fire/kingmane";
    skeleton->addAnimation("die", 0.8f);
    // Restarts the animation, moves it to the given time and returns the sprite command that
    // carries the picture. If there is none, it records a failure and returns a default command,
    // so the test runs on.
    auto pose = [&](const std::string& animation, float seconds) {
        skeleton->setAnimation(0, animation, false);
        skeleton->update(seconds);
        DrawList out;
        skeleton->render(out, camera);
        for (const DrawCommand& c : out.commands())
            if (c.kind == DrawCommand::Kind::Sprite && c.text == "hero/fire/kingmane") return c;
        ADD_FAILURE() << "no picture drawn for " << animation;
        return DrawCommand{};
    };
    const DrawCommand rest = pose("idle", 0.f);
    EXPECT_FALSE(rest.flipX);
    const float hitTime = skeleton->animationDuration("attack") / 2.f;
    const DrawCommand lunge = pose("attack", hitTime);
    EXPECT_GT(lunge.rect.center().x, rest.rect.center().x) << "the attack lunges toward its foe";
    EXPECT_LT(lunge.rotation, 0.f) << "leaning forward";
    const DrawCommand fallen = pose("die", skeleton->animationDuration("die"));
    // The absolute value leaves open to which side the figure falls.
    EXPECT_GT(std::abs(fallen.rotation), 60.f) << "fallen over";
    EXPECT_LT(fallen.color.a, 1.f);

    skeleton->transform()->setLocalScale({-1, 1, 1});
    const DrawCommand left = pose("attack", hitTime);
    EXPECT_TRUE(left.flipX);
    // The idle pose is taken again, because the object is now mirrored and rest was drawn before
    // that.
    EXPECT_LT(left.rect.center().x, pose("idle", 0.f).rect.center().x) << "facing left it lunges left";
}

} // namespace

namespace {

// An event's callback may give the skeleton other animations: the pass it fired from goes on
// with the events it started with, and the next pass plays the new ones.
TEST_F(SkeletonFixture, ACallbackThatReplacesTheAnimationsLeavesThePassItFiredFromWhole) {
    bool replaced = false;
    // This takes the place of the fixture's listener, so it logs the event itself, before it
    // changes anything. The replaced flag limits the change to the first event, which is swing at
    // 0.
    skeleton->onEvent = [&](TrackEntry& e, const std::string& name) {
        log.push_back("event:" + e.animationName + ":" + name);
        if (replaced) return;
        replaced = true;
        SkeletonData other;
        other.animations.push_back({"attack", 1.f, false, {{"other", 0.25f}}});
        skeleton->setSkeletonData(std::move(other));
        skeleton->addEvent("attack", "added", 0.75f);
    };
    skeleton->setAnimation(0, "attack", true);
    // hit at 0.5 still comes from the old animations, while the new events at 0.25 and 0.75 stay
    // silent although the step passes both.
    world.step(0.9f);
    EXPECT_EQ(log, (std::vector<std::string>{"start:attack", "event:attack:swing", "event:attack:hit"}));
    log.clear();
    // Track time goes from 0.9 to 1.4: the loop ends at 1 and other fires at 1.25. The old events
    // at the loop end are gone, and added is not due before 1.75.
    world.step(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"complete:attack", "event:attack:other"}));
}

} // namespace

// A playing animation is timed and its events told from the skeleton's animations as they stand
// after each change to them.
TEST(SkeletonAnimationChanges, APlayingAnimationFollowsChangesToTheSkeletonsAnimations) {
    // The lambdas capture nothing, so they convert to the plain function pointer in apply.
    const struct {
        const char* change;
        void (*apply)(SkeletonAnimation&);
        std::vector<std::string> expected; // from 0.6 s to 1.4 s into "attack", looping
    } cases[] = {
        {"nothing", [](SkeletonAnimation&) {}, {"event:end", "complete", "event:swing"}},
        {"an event is added", [](SkeletonAnimation& s) { s.addEvent("attack", "step", 0.8f); },
         {"event:step", "event:end", "complete", "event:swing"}},
        {"another animation is added", [](SkeletonAnimation& s) { s.addAnimation("walk", 1.f); },
         {"event:end", "complete", "event:swing"}},
        {"the animations are replaced by shorter ones",
         [](SkeletonAnimation& s) {
             // The entry keeps its 0.6 s when the length becomes 0.65 s, so loop ends fall at 0.65
             // and 1.3, both before 1.4. The new data has no events, which leaves two completions.
             SkeletonData data;
             data.animations.push_back({"attack", 0.65f, false, {}});
             s.setSkeletonData(data);
         },
         {"complete", "complete"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        TestWorld world;
        auto* skeleton = world.create("Hero")->addComponent<SkeletonAnimation>();
        skeleton->addAnimation("attack", 1.f);
        skeleton->addEvent("attack", "end", 1.f);
        skeleton->addEvent("attack", "swing", 0.f);
        std::vector<std::string> log;
        skeleton->onComplete = [&](TrackEntry&) { log.push_back("complete"); };
        skeleton->onEvent = [&](TrackEntry&, const std::string& name) { log.push_back("event:" + name); };
        skeleton->setAnimation(0, "attack", true);
        world.steps(6, 0.1f);
        c.apply(*skeleton);
        // Drops the swing that fired at 0 s, so the log holds just what follows the change.
        log.clear();
        world.steps(8, 0.1f);
        EXPECT_EQ(log, c.expected);
    }
}
