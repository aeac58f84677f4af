/*
 * Pins down when the engine calls into components, when destroyed objects really go away, and what
 * scene loads, templates and copies do to objects. Probe components write each call-in to a
 * journal that the tests compare line by line, so both the calls and their order count. Adding,
 * enabling and destroying take effect partly at once and partly at fixed points of world.step(),
 * and the tests call take() between steps to tell the two apart. Hooks run from a probe's update
 * make changes in the middle of a pass.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Templates.h"
#include "engine/testing/TestWorld.h"

using namespace Keldo::Engine;
using Keldo::Engine::Testing::TestWorld;

namespace {
// Points at the running test's journal; while it is null, probes record nothing.
std::vector<std::string>* gJournal = nullptr;

// Records every call-in as "name.callin" and runs an optional hook in update.
class Probe : public Component {
public:
    explicit Probe(std::string tag) : tag_(std::move(tag)) {}
    std::function<void(Probe&)> onUpdate;
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void update(float) override {
        note("update");
        // The hook runs after the line is noted, so what it causes is journalled behind update.
        if (onUpdate) onUpdate(*this);
    }
    void lateUpdate(float) override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

private:
    void note(const char* what) {
        if (gJournal) gJournal->push_back(tag_ + "." + what);
    }
    std::string tag_;
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { gJournal = &journal; }
    void TearDown() override { gJournal = nullptr; }
    Probe* probe(const std::string& tag, Transform* parent = nullptr) {
        return world.create(tag, parent)->addComponent<Probe>(tag);
    }
    // Hands over the lines so far and empties the journal, so a check sees just what happened
    // since the last take.
    std::vector<std::string> take() {
        auto j = journal;
        journal.clear();
        return j;
    }
    std::vector<std::string> journal;
    TestWorld world;
};

using Lines = std::vector<std::string>;
} // namespace

TEST_F(LifecycleTest, CallInsRunInFrameOrder) {
    probe("a");
    probe("b");
    // Create and enable come at once from adding the component to an active object; start waits
    // for the step.
    EXPECT_EQ(take(), (Lines{"a.create", "a.enable", "b.create", "b.enable"}));
    world.step();
    // Each stage runs through both objects before the next begins: a.late doesn't come until
    // b.update is done.
    EXPECT_EQ(take(), (Lines{"a.start", "b.start", "a.update", "b.update", "a.late", "b.late"}));
    world.step();
    EXPECT_EQ(take(), (Lines{"a.update", "b.update", "a.late", "b.late"}));
}

// Records what onStart saw, so a test can tell whether it ran before its creator was done.
class Configured : public Component {
public:
    int power = 0;
    // Starts at -1 so that a start that never came can't be mistaken for one that saw the
    // unconfigured power of 0.
    int powerSeenAtStart = -1;
    bool activeAtStart = false;
    int starts = 0;
    void onStart() override {
        ++starts;
        powerSeenAtStart = power;
        activeAtStart = gameObject()->activeInHierarchy();
    }
};

TEST_F(LifecycleTest, StartWaitsUntilTheCreatingCodeHasReturned) {
    // The creator makes the object inactive, activates it, then configures it. onStart must run
    // after all of that, both when created between frames and from another object's update.
    auto createAndConfigure = [this](const char* name) {
        GameObject* g = world.create(name);
        g->setActive(false);
        auto* c = g->addComponent<Configured>();
        g->setActive(true);
        EXPECT_EQ(c->starts, 0) << name << ": onStart ran inside its creator";
        c->power = 7;
        return c;
    };
    Configured* between = createAndConfigure("between frames");
    Configured* inUpdate = nullptr;
    Probe* creator = probe("creator");
    creator->onUpdate = [&](Probe&) {
        if (!inUpdate) inUpdate = createAndConfigure("in update");
    };
    world.step();
    ASSERT_NE(inUpdate, nullptr);
    // The object made during the first step's update gets its start in this one.
    world.step();
    for (Configured* c : {between, inUpdate}) {
        SCOPED_TRACE(c->gameObject()->name());
        EXPECT_EQ(c->starts, 1);
        EXPECT_EQ(c->powerSeenAtStart, 7) << "onStart saw the object before its creator configured it";
        EXPECT_TRUE(c->activeAtStart);
    }
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsNextFrame) {
    Probe* a = probe("a");
    bool spawned = false;
    a->onUpdate = [&](Probe&) {
        if (spawned) return;
        spawned = true;
        probe("child");
    };
    take();
    world.step();
    // The child is created and enabled inside a's update, but gets no start, update or late call
    // in this frame.
    EXPECT_EQ(take(), (Lines{"a.start", "a.update", "child.create", "child.enable", "a.late"}));
    world.step();
    EXPECT_EQ(take(), (Lines{"child.start", "a.update", "child.update", "a.late", "child.late"}));
}

TEST_F(LifecycleTest, DestroyDuringAnotherUpdateStopsTheVictimAtOnce) {
    Probe* a = probe("a");
    Probe* b = probe("b");
    world.step();
    take();
    Ref<GameObject> victim = b->gameObject();
    // Captures a Ref because the hook runs again in the next step, when the object is gone and a
    // raw pointer would dangle.
    a->onUpdate = [victim](Probe&) { destroy(victim.get()); };
    world.step();
    // Disable comes inside the destroy call, before b's turn to update; onDestroy itself waits
    // until after the late pass.
    EXPECT_EQ(take(), (Lines{"a.update", "b.disable", "a.late", "b.destroy"}));
    world.step();
    EXPECT_EQ(take(), (Lines{"a.update", "a.late"}));
}

TEST_F(LifecycleTest, DestroyInOwnUpdateKeepsPointersValidUntilTheFlush) {
    Probe* a = probe("a");
    world.step();
    take();
    std::string nameAfterDestroy;
    a->onUpdate = [&](Probe& self) {
        destroy(self.gameObject());
        nameAfterDestroy = self.gameObject()->name(); // still valid on this call stack
    };
    Ref<GameObject> ref = a->gameObject();
    world.step();
    EXPECT_EQ(nameAfterDestroy, "a");
    // a gets no late call, as it was already disabled when that pass came.
    EXPECT_EQ(take(), (Lines{"a.update", "a.disable", "a.destroy"}));
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DeactivationDuringUpdateSkipsAndReenableDoesNotRestart) {
    Probe* a = probe("a");
    Probe* b = probe("b");
    world.step();
    take();
    a->onUpdate = [b](Probe&) { b->gameObject()->setActive(false); };
    world.step();
    // Without this the next step would deactivate b again.
    a->onUpdate = nullptr;
    EXPECT_EQ(take(), (Lines{"a.update", "b.disable", "a.late"}));
    b->gameObject()->setActive(true);
    world.step();
    // b.enable comes from setActive before the step, and neither create nor start is repeated.
    EXPECT_EQ(take(), (Lines{"b.enable", "a.update", "b.update", "a.late", "b.late"}));
}

TEST_F(LifecycleTest, InactiveParentHoldsBackChildrenUntilActivated) {
    GameObject* parent = world.create("parent");
    parent->setActive(false);
    probe("kid", parent->transform());
    // The kid itself is active, yet even its onCreate is held back while its parent is inactive.
    EXPECT_TRUE(take().empty());
    world.step();
    EXPECT_TRUE(take().empty());
    parent->setActive(true);
    EXPECT_EQ(take(), (Lines{"kid.create", "kid.enable"}));
}

TEST_F(LifecycleTest, DisabledComponentIsCreatedButNotEnabled) {
    // A made object is detached: adding a component and disabling it triggers no call-ins until
    // attach takes over the object. The pointer p stays good, since the move hands over ownership
    // and leaves the object where it is.
    auto staged = GameObject::make("staged");
    auto* p = staged->addComponent<Probe>("p");
    p->setEnabled(false);
    GameObject::attach(std::move(staged));
    EXPECT_EQ(take(), (Lines{"p.create"}));
    world.step();
    EXPECT_TRUE(take().empty());
    p->setEnabled(true);
    world.step();
    // Start comes with the first enabled frame, not with creation.
    EXPECT_EQ(take(), (Lines{"p.enable", "p.start", "p.update", "p.late"}));
}

namespace {
// Types the update passes tell apart: one with no call-ins of its own, one that inherits its
// update, one whose override is private, and one added as a plain pointer.
class Quiet : public Component {
public:
    KELDO_CLONEABLE(Quiet)
    Quiet() = default;
};
class InheritsUpdate : public Probe {
public:
    KELDO_CLONEABLE(InheritsUpdate)
    using Probe::Probe;
};
class PrivateUpdate : public Component {
public:
    KELDO_CLONEABLE(PrivateUpdate)
    PrivateUpdate() = default;

private:
    // Private access doesn't stop a virtual call made through Component, so the engine has to
    // detect this override too.
    void update(float) override {
        if (gJournal) gJournal->push_back("private.update");
    }
};
} // namespace

// Checked while compiling: an inherited override counts as the type's own, and update and late
// update are told apart.
static_assert(!Component::hasOwnUpdate<Quiet>() && !Component::hasOwnLateUpdate<Quiet>());
static_assert(Component::hasOwnUpdate<InheritsUpdate>() && Component::hasOwnLateUpdate<InheritsUpdate>());
static_assert(Component::hasOwnUpdate<PrivateUpdate>() && !Component::hasOwnLateUpdate<PrivateUpdate>());

// Only components with an update are visited, and they keep the order they were added in,
// whichever way they were added, across removals and copies.
TEST_F(LifecycleTest, UpdatesReachEveryOverrideInTheOrderAdded) {
    probe("a");
    GameObject* mixed = world.create("mixed");
    mixed->addComponent<Quiet>();
    mixed->addComponent<PrivateUpdate>();
    mixed->addComponent<InheritsUpdate>("b");
    GameObject* plain = world.create("plain");
    // Adds by owning pointer instead of by type, and c must still be found to have an update.
    plain->addComponentPtr(std::make_unique<Probe>("c"));
    probe("d");
    world.step();
    take();
    world.step();
    EXPECT_EQ(take(), (Lines{"a.update", "private.update", "b.update", "c.update", "d.update", "a.late", "b.late",
                             "c.late", "d.late"}));
    destroy(plain);
    // The copy is added last, so its components follow d in the passes. Its probe keeps the tag b,
    // hence the second b lines.
    GameObject::instantiate(*mixed);
    world.step();
    take();
    world.step();
    EXPECT_EQ(take(), (Lines{"a.update", "private.update", "b.update", "d.update", "private.update", "b.update",
                             "a.late", "b.late", "d.late", "b.late"}));
}

TEST(RefTest, ExpiresAtTheFlushAndNeverSeesAReusedSlot) {
    TestWorld world;
    GameObject* g = world.create("first");
    const uint32_t slot = g->objectSlot();
    Ref<GameObject> ref = g;
    destroy(g);
    EXPECT_TRUE(ref) << "destroyed objects stay reachable until the end of the frame";
    EXPECT_TRUE(ref->isDestroyed());
    world.step();
    EXPECT_FALSE(ref);
    // Freed slots are reused first; make objects until one lands in the old slot.
    GameObject* next = nullptr;
    // The test doesn't rely on which freed slot is handed out first, so it tries up to 8 objects.
    // The ASSERT below fails if none lands in the old slot, since the check after it would then
    // prove nothing.
    for (int i = 0; i < 8 && !next; ++i) {
        GameObject* made = world.create("second");
        if (made->objectSlot() == slot) next = made;
    }
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(ref) << "a new object in the same slot must not revive the old handle";
    EXPECT_EQ(Ref<GameObject>(next).get(), next);
}

TEST(SceneTest, WholeLoadKeepsOnlySurvivorsAdditiveKeepsAll) {
    TestWorld world;
    SceneManager::registerScene("SceneA", [](Scene& s) { s.createRoot("a-root"); });
    SceneManager::registerScene("SceneB", [](Scene& s) { s.createRoot("b-root"); });
    SceneManager::loadSceneNow("SceneA");
    Ref<GameObject> keeper = world.create("keeper");
    keeper->dontDestroyOnLoad();
    Ref<GameObject> aRoot = SceneManager::activeScene()->findRoot("a-root");

    // An additive load puts SceneB beside SceneA and leaves SceneA active.
    SceneManager::loadScene("SceneB", LoadSceneMode::Additive);
    EXPECT_EQ(SceneManager::getSceneByName("SceneB"), nullptr) << "loads apply on the next frame";
    world.step();
    ASSERT_NE(SceneManager::getSceneByName("SceneB"), nullptr);
    EXPECT_EQ(SceneManager::activeScene()->name(), "SceneA");
    EXPECT_TRUE(aRoot);

    // The default mode replaces the loaded scenes, the earlier SceneB included, and the returned
    // operation tells when the load has been applied.
    auto op = SceneManager::loadScene("SceneB");
    world.step();
    EXPECT_TRUE(op->isDone);
    EXPECT_FALSE(aRoot);
    EXPECT_TRUE(keeper);
    EXPECT_TRUE(keeper->activeInHierarchy());
    EXPECT_EQ(SceneManager::loadedScenes().size(), 1u);
    EXPECT_EQ(SceneManager::activeScene()->name(), "SceneB");
    EXPECT_NE(SceneManager::activeScene()->findRoot("b-root"), nullptr);
}

TEST(SceneTest, UnknownSceneOrTemplateIsAnErrorTheCallerSees) {
    TestWorld world;
    // The throw comes from the call itself, though a valid load would only be applied on the next
    // frame.
    EXPECT_THROW(SceneManager::loadScene("NoSuchScene"), std::runtime_error);
    EXPECT_THROW(Templates::instantiate("NoSuchTemplate"), TemplateNotFound);
}

TEST(SceneTest, TemplateComesAliveOnlyWhenComplete) {
    TestWorld world;
    std::vector<std::string> journal;
    // This test has no fixture, so it sets the journal pointer by hand.
    gJournal = &journal;
    Templates::registerTemplate("ProbePair", [] {
        auto root = GameObject::make("pair");
        root->addComponent<Probe>("root");
        auto kid = GameObject::make("kid");
        kid->addComponent<Probe>("kid");
        // Attaching to a root that is itself detached brings nothing to life; instantiate does
        // that for the whole tree, parent first.
        GameObject::attach(std::move(kid), root->transform());
        return root;
    });
    GameObject* parent = world.create("parent");
    GameObject* made = Templates::instantiate("ProbePair", parent->transform());
    // Must be cleared before the test ends: journal is declared after world and so is destroyed
    // first, and a call-in during the world's teardown would write to a dead vector.
    gJournal = nullptr;
    EXPECT_EQ(made->parent(), parent);
    EXPECT_NE(made->findChild("kid"), nullptr);
    EXPECT_EQ(journal, (Lines{"root.create", "root.enable", "kid.create", "kid.enable"}));
}

namespace {
class Linked : public Component {
public:
    KELDO_CLONEABLE(Linked)
    Linked() = default;
    int value = 0;
    Ref<GameObject> partner;
    Ref<GameObject> outside;
    // A plain member copy would leave partner pointing at the original's kid. The map gives the
    // copy for an object inside the cloned tree and the same object for one outside it.
    void remapReferences(const CloneMap& map) override {
        partner = map.map(partner);
        outside = map.map(outside);
    }
};
} // namespace

TEST(CloneTest, CopiesTreeAndPointsInnerReferencesAtTheCopies) {
    TestWorld world;
    GameObject* elsewhere = world.create("elsewhere");
    auto original = GameObject::make("root");
    original->transform()->setLocalPosition({3, 4, 0});
    auto* link = original->addComponent<Linked>();
    link->value = 7;
    auto kid = GameObject::make("kid");
    kid->setActive(false);
    GameObject* kidRaw = GameObject::attach(std::move(kid), original->transform());
    link->partner = kidRaw;
    link->outside = elsewhere;

    GameObject* copy = GameObject::instantiate(*original);
    auto* copied = copy->getComponent<Linked>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->value, 7);
    EXPECT_EQ(copy->transform()->localPosition(), (Vec3{3, 4, 0}));
    ASSERT_NE(copy->findChild("kid"), nullptr);
    EXPECT_FALSE(copy->findChild("kid")->activeSelf());
    EXPECT_EQ(copied->partner.get(), copy->findChild("kid")) << "an inner reference follows the copy";
    EXPECT_EQ(copied->outside.get(), elsewhere) << "an outer reference stays";
    EXPECT_TRUE(copied->isActiveAndEnabled());
    EXPECT_FALSE(link->isActiveAndEnabled()) << "the detached original never runs";
}

// A component with its updates switched off keeps the rest of its life (start, disable, enable)
// and its place in the order: switched on again it is called where it was added, in the same
// pass when a component before it switches it on, and from the next pass otherwise.
TEST_F(LifecycleTest, UpdatesSwitchedOffSkipBothPassesAndComeBackInOrder) {
    Probe* a = probe("a");
    Probe* b = world.create("b")->addComponent<InheritsUpdate>("b"); // copyable
    Probe* c = probe("c");
    b->setUpdating(false);
    take();
    world.step();
    // b still gets its start although its updates are off.
    EXPECT_EQ(take(), (Lines{"a.start", "b.start", "c.start", "a.update", "c.update", "a.late", "c.late"}));

    b->gameObject()->setActive(false);
    b->gameObject()->setActive(true);
    world.step();
    EXPECT_EQ(take(), (Lines{"b.disable", "b.enable", "a.update", "c.update", "a.late", "c.late"}))
        << "switching the object off and on does not switch its updates on";

    // b comes after a, so the running pass still reaches it.
    a->onUpdate = [b](Probe&) { b->setUpdating(true); };
    world.step();
    EXPECT_EQ(take(), (Lines{"a.update", "b.update", "c.update", "a.late", "b.late", "c.late"}));
    a->onUpdate = nullptr;

    c->onUpdate = [a](Probe&) { a->setUpdating(false); };
    world.step();
    EXPECT_EQ(take(), (Lines{"a.update", "b.update", "c.update", "b.late", "c.late"}))
        << "switched off by a later one: the late pass already skips it";
    // a's place in the update pass has gone by when c switches it on, so this frame brings a.late
    // but no a.update.
    c->onUpdate = [a](Probe&) { a->setUpdating(true); };
    world.step();
    EXPECT_EQ(take(), (Lines{"b.update", "c.update", "a.late", "b.late", "c.late"}));

    b->setUpdating(false);
    GameObject* copy = GameObject::instantiate(*b->gameObject());
    c->onUpdate = nullptr;
    world.step();
    EXPECT_EQ(take(), (Lines{"b.create", "b.enable", "b.start", "a.update", "c.update", "a.late", "c.late"}))
        << "a copy keeps the original's switch";
    // Both probes carry the tag b, but the original is still off and stood before c. A b line
    // after c therefore belongs to the copy, in its place at the end.
    copy->getComponent<InheritsUpdate>()->setUpdating(true);
    world.step();
    EXPECT_EQ(take(), (Lines{"a.update", "c.update", "b.update", "a.late", "c.late", "b.late"}));
}
