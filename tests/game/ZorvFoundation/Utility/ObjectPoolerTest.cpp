/*
 * Exercises two object pools that copy a template. One hands copies out of its waiting list, last
 * in first out, and takes them back on push. The other keeps every copy listed and treats a
 * switched-off one as free. Both make a new copy when nothing is available. Pools are configured
 * before they are attached to the scene, because attaching is what fills them. Templates stay
 * outside the scene and are owned by the test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ZorvFoundation/Utility/ObjectPooler.h"
#include "ZorvFoundation/Utility/ObjectPoolerInactive.h"
#include "engine/testing/TestWorld.h"

using namespace Keldo;
using namespace Keldo::Engine;
using Keldo::Engine::Testing::TestWorld;

namespace {
class PoolMarker : public Component {
public:
    KELDO_CLONEABLE(PoolMarker)
    PoolMarker() = default;
    // Carried over when a template is copied, so a test can tell which template a copy was made
    // from.
    int kind = 0;

protected:
    PoolMarker(const PoolMarker&) = default;
};

// Put on no template here, which makes it the component a pulled copy does not have.
class OtherMarker : public Component {
public:
    KELDO_CLONEABLE(OtherMarker)
    OtherMarker() = default;

protected:
    OtherMarker(const OtherMarker&) = default;
};

// The caller owns the result and has to keep it alive for as long as a pool makes copies from it.
std::unique_ptr<GameObject> makeTemplate(int kind) {
    auto t = GameObject::make("bullet");
    t->addComponent<PoolMarker>()->kind = kind;
    return t;
}

template <typename TPool> class PoolFixture {
public:
    TPool* attachPool(GameObject* prefab, int initSize = 5, Vec3 at = {}) {
        auto object = GameObject::make("pool");
        object->transform()->setLocalPosition(at);
        auto* pool = object->addComponent<TPool>();
        // Set while the object is still detached. Attaching prewarms the pool at once, so values
        // set later would miss that first fill.
        pool->prefab = prefab;
        pool->initSize = initSize;
        // Ownership moves to the scene; the pool pointer stays valid because the object itself
        // does not move.
        GameObject::attach(std::move(object));
        return pool;
    }
};

class ObjectPoolerTest : public ::testing::Test, public PoolFixture<ObjectPooler> {
protected:
    TestWorld world;
    std::unique_ptr<GameObject> templ = makeTemplate(1);
};

class ObjectPoolerInactiveTest : public ::testing::Test, public PoolFixture<ObjectPoolerInactive> {
protected:
    TestWorld world;
    std::unique_ptr<GameObject> templ = makeTemplate(1);
};

// Turns handles into plain addresses for identity checks, in list order. The addresses do not keep
// the objects alive.
std::vector<GameObject*> raw(const std::vector<Ref<GameObject>>& list) {
    std::vector<GameObject*> out;
    for (const auto& r : list) out.push_back(r.get());
    return out;
}
} // namespace

TEST_F(ObjectPoolerTest, PrewarmsSwitchedOffCopiesAndPullsLastInFirstOut) {
    ObjectPooler* pool = attachPool(templ.get());
    ASSERT_EQ(pool->pooledObjects.size(), 5u);
    // A snapshot, because each pull below removes an entry from the pool's own list.
    std::vector<GameObject*> made = raw(pool->pooledObjects);
    for (GameObject* copy : made) {
        EXPECT_FALSE(copy->activeSelf());
        EXPECT_EQ(copy->parent(), pool->gameObject());
        ASSERT_NE(copy->getComponent<PoolMarker>(), nullptr);
        EXPECT_EQ(copy->getComponent<PoolMarker>()->kind, 1);
    }
    // The copy made last comes out first: made[4] down to made[0]. The list is then empty and the
    // next pull has to create a copy.
    for (int i = 4; i >= 0; --i) EXPECT_EQ(pool->pullObject(true), made[size_t(i)]);
    GameObject* fresh = pool->pullObject(true);
    ASSERT_NE(fresh, nullptr);
    for (GameObject* copy : made) EXPECT_NE(fresh, copy);
    EXPECT_TRUE(fresh->activeSelf());
    EXPECT_EQ(fresh->parent(), pool->gameObject());
    EXPECT_TRUE(pool->pooledObjects.empty());
}

TEST_F(ObjectPoolerTest, PushedCopiesComeBackInReverseOrderUnderThePool) {
    // Nothing is prewarmed, so both pulls create their copies. The pool sits at x = 10 so that
    // mixing up local and world positions would show.
    ObjectPooler* pool = attachPool(templ.get(), 0, {10, 0, 0});
    GameObject* elsewhere = world.create("elsewhere");
    GameObject* a = pool->pullObjectNSetPositionParent({1, 2, 0}, elsewhere->transform(), true);
    GameObject* b = pool->pullObjectNSetPositionParent({3, 4, 0}, elsewhere->transform(), true);
    pool->pushObject(a);
    pool->pushObject(b);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->parent(), pool->gameObject());
    // Going back under the pool keeps the world position: x stays 1, which is -9 relative to the
    // pool.
    EXPECT_EQ(a->transform()->position(), Vec3(1, 2, 0));
    EXPECT_EQ(pool->pullObject(), b);
    EXPECT_EQ(pool->pullObject(), a);
}

TEST_F(ObjectPoolerTest, PositionedPullsPlaceTheCopy) {
    ObjectPooler* pool = attachPool(templ.get(), 2, {10, 0, 0});
    GameObject* parent = world.create("parent");
    parent->transform()->setLocalPosition({0, 5, 0});

    // Without a parent the copy stays under the pool, yet the position still counts as a world
    // position: x = 3 is -7 locally.
    GameObject* underPool = pool->pullObjectNSetPositionParent({3, 4, 0}, nullptr, true);
    EXPECT_EQ(underPool->parent(), pool->gameObject());
    EXPECT_EQ(underPool->transform()->position(), Vec3(3, 4, 0));
    EXPECT_TRUE(underPool->activeSelf());

    GameObject* underParent = pool->pullObjectNSetPositionParent({3, 4, 0}, parent->transform(), false);
    EXPECT_EQ(underParent->parent(), parent);
    // The parent is at y = 5, so a world y of 4 means a local y of -1.
    EXPECT_EQ(underParent->transform()->position(), Vec3(3, 4, 0));
    EXPECT_FALSE(underParent->activeSelf());

    // Both prewarmed copies are out by now, so this one is newly made and must be placed just the
    // same.
    GameObject* placed = pool->pullObjectNSetPosition({7, 8, 0}, true);
    EXPECT_EQ(placed->parent(), pool->gameObject());
    EXPECT_EQ(placed->transform()->position(), Vec3(7, 8, 0));
    EXPECT_TRUE(placed->activeSelf());
}

TEST_F(ObjectPoolerTest, CastedPullsGiveTheComponentOrNull) {
    ObjectPooler* pool = attachPool(templ.get(), 3);
    GameObject* parent = world.create("parent");

    PoolMarker* marker = pool->pullCastedObjectNSetPositionAndParent<PoolMarker>({1, 1, 0}, parent->transform(), true);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->gameObject()->parent(), parent);
    EXPECT_EQ(marker->transform()->position(), Vec3(1, 1, 0));
    EXPECT_TRUE(marker->gameObject()->activeSelf());

    PoolMarker* rooted = pool->pullCastedObjectNSetPositionAndParent<PoolMarker>({2, 2, 0}, nullptr, true);
    ASSERT_NE(rooted, nullptr);
    // Here a null parent puts the copy at the scene root, whereas pullObjectNSetPositionParent
    // leaves it under the pool.
    EXPECT_EQ(rooted->gameObject()->parent(), nullptr);

    EXPECT_EQ(pool->pullCastedObject<OtherMarker>(true), nullptr);
    // The copy is taken from the list before the component is looked up, so a pull that returns
    // null still uses up the third copy.
    EXPECT_TRUE(pool->pooledObjects.empty());
}

TEST_F(ObjectPoolerTest, SetPrefabReplacesTheWaitingCopiesOnly) {
    ObjectPooler* pool = attachPool(templ.get(), 5);
    GameObject* out1 = pool->pullObject(true);
    pool->pullObject(true);
    ASSERT_EQ(pool->pooledObjects.size(), 3u);
    // Copies the handles, since setPrefab replaces the list and the old copies could not be
    // checked through it.
    std::vector<Ref<GameObject>> waiting = pool->pooledObjects;

    auto other = makeTemplate(2);
    pool->setPrefab(other.get());
    world.step();

    for (const auto& old : waiting) EXPECT_FALSE(old.alive());
    // Refilled to initSize, not to the three copies that were waiting.
    ASSERT_EQ(pool->pooledObjects.size(), 5u);
    for (const auto& copy : pool->pooledObjects) {
        ASSERT_TRUE(copy.alive());
        EXPECT_EQ(copy->getComponent<PoolMarker>()->kind, 2);
    }
    // A copy that is out when the template changes belongs to its user: it stays alive and keeps
    // the old kind.
    ASSERT_TRUE(Ref<GameObject>(out1).alive());
    EXPECT_EQ(out1->getComponent<PoolMarker>()->kind, 1);
}

TEST_F(ObjectPoolerTest, WithoutATemplateItMakesNothingUntilSetPrefab) {
    ObjectPooler* pool = attachPool(nullptr);
    EXPECT_TRUE(pool->pooledObjects.empty());
    EXPECT_EQ(pool->gameObject()->childCount(), 0);
    // Without a template every pull returns null, so callers have to check the result before using
    // it.
    EXPECT_EQ(pool->pullObject(true), nullptr);
    EXPECT_EQ(pool->pullObjectNSetPositionParent({1, 1, 0}, nullptr, true), nullptr);
    EXPECT_EQ(pool->pullCastedObject<PoolMarker>(true), nullptr);

    pool->setPrefab(templ.get());
    EXPECT_EQ(pool->pooledObjects.size(), 5u);
}

TEST_F(ObjectPoolerTest, CopiedPoolerTemplateGetsItsOwnCopies) {
    auto poolTemplate = GameObject::make("poolTemplate");
    poolTemplate->addComponent<ObjectPooler>()->initSize = 2;

    GameObject* first = GameObject::instantiate(*poolTemplate);
    auto* pool = first->getComponent<ObjectPooler>();
    ASSERT_NE(pool, nullptr);
    EXPECT_TRUE(pool->pooledObjects.empty());
    pool->setPrefab(templ.get());
    // Moved under another object, so it is no child of the first pool and is not copied along with
    // it below.
    GameObject* taken = pool->pullObjectNSetPositionParent({}, world.create("away")->transform(), true);

    GameObject* second = GameObject::instantiate(*first);
    auto* copiedPool = second->getComponent<ObjectPooler>();
    // The one waiting copy was copied along; creation prewarmed two more.
    ASSERT_EQ(copiedPool->pooledObjects.size(), 3u);
    for (const auto& copy : copiedPool->pooledObjects) {
        // The copied list has to point at the new pool's own children; handles to the first pool's
        // copies would let two pools give out the same object.
        EXPECT_EQ(copy->parent(), second);
        EXPECT_NE(copy.get(), taken);
    }
    // The template lies outside the copied object, so both pools go on sharing it.
    EXPECT_EQ(copiedPool->prefab.get(), templ.get());
    EXPECT_EQ(pool->pooledObjects.size(), 1u);
}

TEST_F(ObjectPoolerInactiveTest, PlainPullsComeBackSwitchedOnAndPlainPoolerOff) {
    ObjectPoolerInactive* inactive = attachPool(templ.get(), 1);
    GameObject* on = inactive->pullObject();
    EXPECT_TRUE(on->activeSelf());
    // The pulled copy stays in the list; being switched on is what marks it as taken.
    EXPECT_EQ(inactive->pooledObjects.size(), 1u);

    // The temporary fixture only lends its helper. It holds no state, and the pool it attaches
    // belongs to the scene.
    ObjectPooler* plain = PoolFixture<ObjectPooler>().attachPool(templ.get(), 1);
    EXPECT_FALSE(plain->pullObject()->activeSelf());
}

TEST_F(ObjectPoolerInactiveTest, ReusesTheFirstSwitchedOffCopy) {
    ObjectPoolerInactive* pool = attachPool(templ.get(), 2);
    std::vector<GameObject*> made = raw(pool->pooledObjects);

    EXPECT_EQ(pool->pullObject(false), made[0]);
    // Pulled without being switched on, the copy still counts as free and is given out again. Only
    // the third pull, which switches it on, moves the search on to made[1].
    EXPECT_EQ(pool->pullObject(false), made[0]);
    EXPECT_EQ(pool->pullObject(true), made[0]);
    EXPECT_EQ(pool->pullObject(true), made[1]);

    pool->pushObject(made[0]);
    EXPECT_FALSE(made[0]->activeSelf());
    // Pushing only switches the copy off. It never left the list, so adding it again would list it
    // twice.
    EXPECT_EQ(pool->pooledObjects.size(), 2u);
    EXPECT_EQ(pool->pullObject(true), made[0]);
}

TEST_F(ObjectPoolerInactiveTest, GrowsWhenAllAreOnAndResetsWhenEnabledAgain) {
    ObjectPoolerInactive* pool = attachPool(templ.get(), 2);
    GameObject* away = world.create("away");
    pool->pullObject(true);
    GameObject* moved = pool->pullObjectNSetPositionParent({}, away->transform(), true);
    // Both copies are on, so the pool makes a third and appends it to the list.
    GameObject* extra = pool->pullObject(true);
    ASSERT_EQ(pool->pooledObjects.size(), 3u);
    EXPECT_EQ(pool->pooledObjects.back().get(), extra);

    pool->gameObject()->setActive(false);
    pool->gameObject()->setActive(true);
    for (const auto& copy : pool->pooledObjects) EXPECT_FALSE(copy->activeSelf());
    // Enabling the pool again switches off even the copy that was moved away, but does not bring
    // it back under the pool.
    EXPECT_EQ(moved->parent(), away);

    // With the flag off, a copy that was on before the pool was toggled has to stay on.
    pool->resetOnEnabled = false;
    pool->pullObject(true);
    pool->gameObject()->setActive(false);
    pool->gameObject()->setActive(true);
    EXPECT_TRUE(pool->pooledObjects[0]->activeSelf());
}

TEST_F(ObjectPoolerInactiveTest, CopiesDestroyedElsewhereAreSkipped) {
    ObjectPoolerInactive* pool = attachPool(templ.get(), 1);
    GameObject* away = world.create("away");
    // Held by handle: the freed copy's address may be given to the next object made.
    Ref<GameObject> first = pool->pullObjectNSetPositionParent({}, away->transform(), false);
    // Takes the pulled copy down with its parent without telling the pool, which is left with a
    // handle to a freed object.
    destroy(away);
    world.step();
    EXPECT_FALSE(first.alive());
    GameObject* next = pool->pullObject(true);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(Ref<GameObject>(next) != first);
    // Has to cope with a list that has held a dead handle and still switch off the living copy.
    pool->resetInactiveAll();
    EXPECT_FALSE(next->activeSelf());
}
