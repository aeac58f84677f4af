/*
 * Checks the ways these classes keep track of a current instance: a component singleton that is
 * either per scene or persistent, a plain object made on first read, and a stack of enabled copies
 * whose newest one is current. The small classes below do little more than expose or count what
 * their base does. Some of that state is static, so the tests also check that a fresh TestWorld
 * starts without leftovers, and the stack fixture clears its recording pointer after use.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/testing/TestWorld.h"
#include "ZorvFoundation/Utility/InstanceStack.h"
#include "ZorvFoundation/Utility/KeepAcrossScenes.h"
#include "ZorvFoundation/Utility/LazySingleton.h"
#include "ZorvFoundation/Utility/SingletonBehaviour.h"

using namespace Keldo;
using namespace Keldo::Engine;
using Keldo::Engine::Testing::TestWorld;

namespace {

// Leaves the persistence flag alone, so it shows the default behaviour, where a newer copy takes
// over.
class ScenePanel : public SingletonBehaviour<ScenePanel> {};

class Keeper : public SingletonBehaviour<Keeper> {
public:
    // Set in the constructor so that the flag is already in place when the creation step reads it
    // and decides whether the copy stays.
    Keeper() { isPersistence = true; }
};

// A persistent singleton that runs its own creation work after the base step.
class CountingKeeper : public SingletonBehaviour<CountingKeeper> {
public:
    CountingKeeper() { isPersistence = true; }
    // Static, so it adds up over worlds; a test has to reset it before counting.
    static inline int created = 0;
    void onCreate() override {
        // The base step has to run, since it is what registers the copy as the instance; the count
        // is added after it.
        SingletonBehaviour::onCreate();
        ++created;
    }
};

// Adds the components while the object is still detached and then hands ownership to the engine
// through attach. The returned pointer does not own the object.
GameObject* makeWith(const std::string& name, auto add) {
    auto object = GameObject::make(name);
    add(*object);
    return GameObject::attach(std::move(object));
}

} // namespace

// A later copy replaces the instance without destroying the earlier one, whose object remains in
// the scene.
TEST(SingletonBehaviourTest, NonPersistentNewestCopyWinsAndOlderStaysAlive) {
    TestWorld world;
    EXPECT_EQ(ScenePanel::instance(), nullptr);
    auto* first = world.create("first")->addComponent<ScenePanel>();
    auto* second = world.create("second")->addComponent<ScenePanel>();
    world.step();
    EXPECT_EQ(ScenePanel::instance(), second);
    EXPECT_FALSE(first->gameObject()->isDestroyed());
}

// The first load moves the keeper out to the persistent scene. Loading the scene again builds a
// second keeper, which finds the first and destroys its own object, so the reloaded scene has no
// keeper root and the persistent scene still holds one. ScenePanel is created after the keeper to
// show that moving a root away while the scene is being built does not skip the next one.
TEST(SingletonBehaviourTest, PersistentCopySurvivesReloadAndLaterCopyRemovesItself) {
    TestWorld world;
    SceneManager::registerScene("KeeperScene", [](Scene& scene) {
        scene.createRoot("keeper")->addComponent<Keeper>();
        scene.createRoot("after keeper")->addComponent<ScenePanel>();
    });
    SceneManager::loadSceneNow("KeeperScene");
    Keeper* first = Keeper::instance();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(ScenePanel::instance(), nullptr) << "the root after the persistent one came alive";

    SceneManager::loadScene("KeeperScene");
    world.step();
    EXPECT_EQ(Keeper::instance(), first);
    EXPECT_FALSE(first->gameObject()->isDestroyed());
    Scene* reloaded = SceneManager::activeScene();
    EXPECT_EQ(reloaded->findRoot("keeper"), nullptr) << "the second copy's object was destroyed at once";
    EXPECT_EQ(SceneManager::persistentScene().rootCount(), 1);
}

// Two separate facts are kept: the instance pointer, which is cleared on destruction, and a mark
// that a persistent copy has existed, which is not. A later copy therefore destroys itself and the
// instance stays null.
TEST(SingletonBehaviourTest, DestroyedPersistentCopyStillCountsAsPresent) {
    TestWorld world;
    GameObject* original = makeWith("keeper", [](GameObject& g) { g.addComponent<Keeper>(); });
    destroy(original);
    world.step();
    EXPECT_EQ(Keeper::instance(), nullptr);

    GameObject* later = makeWith("later", [](GameObject& g) { g.addComponent<Keeper>(); });
    EXPECT_TRUE(later->isDestroyed());
    EXPECT_EQ(Keeper::instance(), nullptr);
}

TEST(SingletonBehaviourTest, EachEngineStartsWithoutAPersistentCopy) {
    for (int run = 0; run < 2; ++run) {
        // Built anew in each pass. If the mark of the first world's copy were carried over, the
        // second pass would find its keeper destroyed.
        TestWorld world;
        CountingKeeper::created = 0;
        GameObject* g = makeWith("keeper", [](GameObject& o) { o.addComponent<CountingKeeper>(); });
        EXPECT_FALSE(g->isDestroyed()) << "run " << run;
        EXPECT_EQ(CountingKeeper::instance(), g->getComponent<CountingKeeper>());
        EXPECT_EQ(CountingKeeper::created, 1);
    }
}

TEST(SingletonBehaviourTest, KeepAcrossScenesObjectSurvivesAWholeLoad) {
    TestWorld world;
    auto object = GameObject::make("kept");
    // The flag is set before attach, so it is there when the component comes alive.
    object->addComponent<KeepAcrossScenes>()->isPersistence = true;
    GameObject* kept = GameObject::attach(std::move(object));
    SceneManager::loadScene("TestScene");
    world.step();
    EXPECT_FALSE(kept->isDestroyed());
    EXPECT_TRUE(kept->activeInHierarchy());
}

namespace {
struct Counted : LazySingleton<Counted> {
    static inline int constructed = 0;
    Counted() { ++constructed; }
    int value = 0;
};
} // namespace

// The zero at the start holds because construction waits for the first instance() call. The count
// belongs to the process, so no other test may read this instance earlier.
TEST(LazySingletonTest, MadeOnFirstReadAndTheSameObjectAfterwards) {
    EXPECT_EQ(Counted::constructed, 0);
    Counted& a = Counted::instance();
    a.value = 7;
    Counted& b = Counted::instance();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(b.value, 7);
    EXPECT_EQ(Counted::constructed, 1);
}

namespace {
// Refreshes are written to the vector this points to, and nothing is recorded while it is null.
std::vector<std::string>* gRefreshed = nullptr;

class Counter : public InstanceStack<Counter> {
public:
    explicit Counter(std::string name) : tag(std::move(name)) {}
    std::string tag;
    std::function<void()> onRefresh;
    void refresh() override {
        if (gRefreshed) gRefreshed->push_back(tag);
        // Runs after the tag is stored, so whatever the hook triggers is listed behind this copy.
        if (onRefresh) onRefresh();
    }
};

class InstanceStackTest : public ::testing::Test {
protected:
    void SetUp() override { gRefreshed = &refreshed; }
    // Must be cleared before the fixture's members go: the vector is destroyed ahead of the world,
    // and a refresh during the world's end would otherwise write to a dead vector.
    void TearDown() override { gRefreshed = nullptr; }
    Counter* counter(const std::string& tag) { return world.create(tag)->addComponent<Counter>(tag); }
    // Returns what was recorded and leaves the list empty, so the next check sees just its own
    // refreshes.
    std::vector<std::string> take() { return std::exchange(refreshed, {}); }
    TestWorld world;
    std::vector<std::string> refreshed;
};
} // namespace

// Switching off B in the middle of the stack leaves C current. Deactivating C's object hands the
// role to A, and destroying A empties the stack without waiting for a frame.
TEST_F(InstanceStackTest, NewestEnabledIsInstanceAndRefreshAllGoesOldestFirst) {
    EXPECT_EQ(Counter::instance(), nullptr);
    Counter::refreshAll();
    EXPECT_TRUE(take().empty());

    Counter* a = counter("A");
    Counter* b = counter("B");
    Counter* c = counter("C");
    EXPECT_EQ(take(), (std::vector<std::string>{"A", "B", "C"})) << "each refreshes when enabled";
    b->setEnabled(false);
    EXPECT_EQ(Counter::instance(), c);
    Counter::refreshAll();
    EXPECT_EQ(take(), (std::vector<std::string>{"A", "C"}));
    c->gameObject()->setActive(false);
    EXPECT_EQ(Counter::instance(), a);
    destroy(a->gameObject());
    EXPECT_EQ(Counter::instance(), nullptr);
}

TEST_F(InstanceStackTest, EnablingTwiceListsOnceAndRefreshesEachTime) {
    Counter* a = counter("A");
    // A second direct call refreshes again but must not add a second entry; refreshAll afterwards
    // reaches A once.
    a->onEnable();
    EXPECT_EQ(take(), (std::vector<std::string>{"A", "A"}));
    Counter::refreshAll();
    EXPECT_EQ(take(), (std::vector<std::string>{"A"}));

    a->setEnabled(false);
    // With this off, enabling still puts the copy on the stack but does not refresh it.
    a->updateUiAtStart = false;
    a->setEnabled(true);
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(Counter::instance(), a);
}

// The stack changes while refreshAll walks it. A's hook disables B, which is then passed over, and
// adds D, whose one entry comes from its own enabling. The walk must not visit D again, or the
// list would read A, D, D.
TEST_F(InstanceStackTest, RefreshThatSwitchesOtherCopiesDoesNotBreakTheWalk) {
    Counter* a = counter("A");
    Counter* b = counter("B");
    take();
    Counter* late = nullptr;
    a->onRefresh = [&] {
        b->setEnabled(false);
        if (!late) late = counter("D");
    };
    Counter::refreshAll();
    EXPECT_EQ(take(), (std::vector<std::string>{"A", "D"})) << "B was switched off before its turn; D refreshed on enabling";
    EXPECT_EQ(Counter::instance(), late);
}
