#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/testing/TestWorld.h"

using namespace Keldo::Engine;
using Keldo::Engine::Testing::TestWorld;

namespace {

// One of the engine's lists of call-backs, seen the same way: add, remove, run one pass.
struct CallbackList {
    const char* name;
    std::function<int(Engine&, std::function<void()>)> add;
    std::function<void(Engine&, int)> remove;
    std::function<void(TestWorld&)> pass;
};

const CallbackList kLists[] = {
    {"systems", [](Engine& e, std::function<void()> f) { return e.addSystem(Engine::Phase::Input, [f](float) { f(); }); },
     [](Engine& e, int id) { e.removeSystem(id); }, [](TestWorld& w) { w.step(); }},
    {"deactivation listeners",
     [](Engine& e, std::function<void()> f) { return e.addDeactivationListener([f](const Object*, bool) { f(); }); },
     [](Engine& e, int id) { e.removeDeactivationListener(id); },
     [](TestWorld& w) {
         GameObject* g = w.create("toggled");
         g->setActive(false);
         destroy(g);
         w.step();
     }},
    {"frame-end listeners", [](Engine& e, std::function<void()> f) { return e.addFrameEndListener(f); },
     [](Engine& e, int id) { e.removeFrameEndListener(id); }, [](TestWorld& w) { w.step(); }},
};

struct Removal {
    const char* name;
    int remover, removed;        // indices among four entries A B C D; the removal happens in the first pass
    std::array<int, 4> runs;     // passes each entry ran in, of three
};

const Removal kRemovals[] = {
    {"removes itself", 1, 1, {3, 1, 3, 3}},
    {"removes the next one before it runs", 1, 2, {3, 3, 0, 3}},
    {"removes one that already ran", 1, 0, {1, 3, 3, 3}},
    {"the last removes the first", 3, 0, {1, 3, 3, 3}},
};

} // namespace

TEST(EngineCallbacks, RemovingDuringAPassLeavesEveryOtherEntryRunning) {
    for (const CallbackList& list : kLists)
        for (const Removal& r : kRemovals) {
            SCOPED_TRACE(std::string(list.name) + ": " + r.name);
            TestWorld world;
            Engine& engine = world.engine();
            std::array<int, 4> ids{}, runs{};
            bool removedOnce = false;
            // A deactivation pass notifies each entry more than once (disable, then destroy): count passes.
            int pass = 0;
            std::array<int, 4> lastPass{-1, -1, -1, -1};
            for (int i = 0; i < 4; ++i)
                ids[size_t(i)] = list.add(engine, [&, i] {
                    if (lastPass[size_t(i)] != pass) ++runs[size_t(i)];
                    lastPass[size_t(i)] = pass;
                    if (i == r.remover && !removedOnce) {
                        removedOnce = true;
                        list.remove(engine, ids[size_t(r.removed)]);
                    }
                });
            for (pass = 0; pass < 3; ++pass) list.pass(world);
            EXPECT_EQ(runs, r.runs);
        }
}

TEST(EngineCallbacks, OneAddedDuringAPassRunsFromTheNextPass) {
    TestWorld world;
    Engine& engine = world.engine();
    int added = 0;
    bool once = false;
    engine.addSystem(Engine::Phase::Input, [&](float) {
        if (!once) engine.addSystem(Engine::Phase::Input, [&](float) { ++added; });
        once = true;
    });
    world.step();
    EXPECT_EQ(added, 0);
    world.steps(2);
    EXPECT_EQ(added, 2);
}

TEST(EngineSystems, RunInTheirStatedOrderNotTheOrderOfFirstUse) {
    TestWorld world;
    Engine& engine = world.engine();
    std::vector<std::string> ran;
    auto note = [&](const char* what) { return [&ran, what](float) { ran.push_back(what); }; };
    // Added in the reverse of their places, as a game that first touches its audio would.
    engine.addSystem(Engine::Phase::Input, note("game"));
    engine.addSystem(Engine::Phase::Input, Engine::Order::Audio, note("audio"));
    engine.addSystem(Engine::Phase::Input, Engine::Order::PlatformCallbacks, note("call-backs"));
    engine.addSystem(Engine::Phase::Render, Engine::Order::Overlay, note("overlay"));
    engine.addSystem(Engine::Phase::Render, Engine::Order::Backdrop, note("backdrop"));
    engine.addSystem(Engine::Phase::Input, Engine::Order::PointerRouter, note("pointer"));
    engine.addSystem(Engine::Phase::Input, Engine::Order::Audio, note("second audio"));
    world.step();
    EXPECT_EQ(ran, (std::vector<std::string>{"pointer", "call-backs", "audio", "second audio", "game", "backdrop", "overlay"}));
}

// Each phase's pass calls its own systems and no other, in their order, wherever in the list
// the other phases' systems were added; one added during a pass for a later phase of the frame
// runs in that phase.
TEST(EngineSystems, EachPhaseCallsItsOwnOnlyWhereverTheOthersWereAdded) {
    TestWorld world;
    Engine& engine = world.engine();
    std::vector<std::string> ran;
    auto note = [&](std::string what) { return [&ran, what](float) { ran.push_back(what); }; };
    using P = Engine::Phase;
    engine.addSystem(P::EndOfFrame, note("end"));
    engine.addSystem(P::Layout, note("layout"));
    engine.addSystem(P::Input, Engine::Order::Audio, note("input audio"));
    engine.addSystem(P::Render, note("render"));
    engine.addSystem(P::Physics, note("physics"));
    engine.addSystem(P::Tweens, note("tweens"));
    engine.addSystem(P::Input, Engine::Order::PointerRouter, note("input pointer"));
    bool added = false;
    engine.addSystem(P::Input, [&](float) {
        if (added) return;
        added = true;
        engine.addSystem(P::Render, Engine::Order::Backdrop, note("backdrop added in input"));
        engine.addSystem(P::Input, note("input added in input"));
    });
    world.step();
    EXPECT_EQ(ran, (std::vector<std::string>{"input pointer", "input audio", "physics", "tweens", "layout",
                                             "backdrop added in input", "render", "end"}));
    ran.clear();
    world.step();
    EXPECT_EQ(ran, (std::vector<std::string>{"input pointer", "input audio", "input added in input", "physics", "tweens",
                                             "layout", "backdrop added in input", "render", "end"}));
}

namespace {
class CountedUpdate : public Component {
public:
    int calls = 0;
    std::function<void()> onUpdate;
    void update(float) override {
        ++calls;
        if (onUpdate) onUpdate();
    }
};
} // namespace

// The update pass passes over long runs of components with their updates off, across the words
// of its bit set, and still sees those a call switches on ahead of it in the same pass; one
// switched on behind it, or off ahead of it, waits for the next pass.
TEST(EngineUpdates, RunsOfComponentsSwitchedOffArePassedOverWithoutMissingOnesSwitchedOnAhead) {
    TestWorld world;
    std::vector<CountedUpdate*> all;
    for (int i = 0; i < 200; ++i) all.push_back(world.create("c")->addComponent<CountedUpdate>());
    world.step(); // started
    for (CountedUpdate* c : all) {
        c->calls = 0;
        c->setUpdating(false);
    }
    for (int i : {0, 5, 130}) all[size_t(i)]->setUpdating(true);
    all[0]->onUpdate = [&] {
        all[70]->setUpdating(true);  // ahead, in the next word
        all[199]->setUpdating(true); // ahead, in the last word
        all[130]->setUpdating(false);
    };
    all[5]->onUpdate = [&] { all[2]->setUpdating(true); }; // behind
    world.step();
    std::vector<int> called;
    for (int i = 0; i < 200; ++i)
        if (all[size_t(i)]->calls) called.push_back(i);
    EXPECT_EQ(called, (std::vector<int>{0, 5, 70, 199}));
    for (CountedUpdate* c : all) c->calls = 0;
    world.step();
    called.clear();
    for (int i = 0; i < 200; ++i)
        if (all[size_t(i)]->calls) called.push_back(i);
    EXPECT_EQ(called, (std::vector<int>{0, 2, 5, 70, 199}));
}
