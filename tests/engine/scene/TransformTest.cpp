/*
 * Checks that the world position, rotation, scale and activity of scene objects stay right when
 * something above them in the tree changes. Two tests use small trees with results worked out by
 * hand; the randomized one composes the answers again from local values with fresh and freshActive
 * and compares. A read may keep its result, so the tests read, change an ancestor and read again:
 * without the earlier read a stale value could not show. The last test follows activity alone,
 * through attaching, destroying and scene loading.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestWorld.h"

namespace Keldo::Engine {
namespace {

void expectNear(Vec3 actual, Vec3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// World values are kept between reads; every change that moves a transform must reach them,
// at any depth below it.
TEST(SceneTransform, WorldValuesFollowEveryChangeAboveThem) {
    Testing::TestWorld world;
    GameObject* root = world.create("root");
    GameObject* at = root;
    for (int i = 0; i < 20; ++i) {
        at = world.create("link", at->transform());
        at->transform()->setLocalPosition({1, 0, 0});
    }
    Transform* leaf = at->transform();
    expectNear(leaf->position(), {20, 0, 0}, "a chain of unit steps");

    root->transform()->setLocalPosition({0, 5, 0});
    expectNear(leaf->position(), {20, 5, 0}, "the root moved");

    root->transform()->setLocalScale({2, 2, 2});
    expectNear(leaf->position(), {40, 5, 0}, "the root scaled");
    expectNear(leaf->lossyScale(), {2, 2, 2}, "the scale reaches the leaf");

    root->transform()->setLocalEulerZ(90);
    // The offset (40, 0, 0) turns onto the y axis as (0, 40, 0), and the root's own (0, 5, 0) is
    // added after it.
    expectNear(leaf->position(), {0, 45, 0}, "the root turned a quarter");
    EXPECT_NEAR(leaf->rotation().zAngle(), 90, 1e-3f);

    Transform* middle = root->transform()->child(0)->child(0)->child(0)->child(0);
    middle->setLocalPosition({1, 1, 0});
    // The leaf is now at (20, 1, 0) in root space, scaled to (40, 2, 0), turned to (-2, 40, 0) and
    // moved by the root to (-2, 45, 0).
    expectNear(leaf->position(), {-2, 45, 0}, "a transform half-way down moved");

    GameObject* other = world.create("other");
    other->transform()->setLocalPosition({100, 0, 0});
    Vec3 before = leaf->position();
    // Passing true makes setParent rewrite the local values so that the world ones hold; the later
    // move of other shows that the leaf now follows the new parent.
    middle->setParent(other->transform(), true);
    expectNear(leaf->position(), before, "a re-parent that keeps the world position");
    other->transform()->setLocalPosition({200, 0, 0});
    expectNear(leaf->position(), before + Vec3{100, 0, 0}, "the new parent moved");
    // Passing false keeps the local values, here those worked out against other. With the root's
    // scale and turn reset, only its (0, 5, 0) still separates the middle's local position from
    // its world position.
    middle->setParent(root->transform(), false);
    root->transform()->setLocalScale({1, 1, 1});
    root->transform()->setLocalRotation({});
    expectNear(leaf->position(), middle->transformPoint({16, 0, 0}), "a re-parent that keeps the local values");
    expectNear(middle->position(), middle->localPosition() + Vec3{0, 5, 0}, "under the root, only moved");
}

TEST(SceneTransform, ACopyHasItsOwnWorldValues) {
    Testing::TestWorld world;
    GameObject* parent = world.create("parent");
    parent->transform()->setLocalPosition({10, 0, 0});
    GameObject* original = world.create("original", parent->transform());
    original->transform()->setLocalPosition({1, 2, 0});
    // Reading the original first gives it a world value to keep, so a copy that took this value
    // along would report (11, 2, 0) below.
    expectNear(original->transform()->position(), {11, 2, 0}, "the original");

    GameObject* elsewhere = world.create("elsewhere");
    elsewhere->transform()->setLocalPosition({-50, 0, 0});
    GameObject* copy = GameObject::instantiate(*original, elsewhere->transform());
    expectNear(copy->transform()->position(), {-49, 2, 0}, "the copy under another parent");
    GameObject* detached = GameObject::instantiate(*original);
    expectNear(detached->transform()->position(), {1, 2, 0}, "a copy made a root");
}


// The world values and the activity in the hierarchy as they are without any kept value:
// composed again from the local values and the switches of every object above.
struct Fresh {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1, 1, 1};
};
// Recurses to the root and composes on the way back: the parent's scale acts on the local position
// first, then its rotation, then its position. The random test compares with EXPECT_EQ, so another
// order of these float operations can change the last bits and fail it.
Fresh fresh(const Transform& t) {
    const Transform* p = t.parent();
    if (!p) return {t.localPosition(), t.localRotation(), t.localScale()};
    Fresh pw = fresh(*p);
    return {pw.position + pw.rotation.rotate(Vec3::scale(pw.scale, t.localPosition())), pw.rotation * t.localRotation(),
            Vec3::scale(pw.scale, t.localScale())};
}
// Any switched-off or destroyed object on the way up decides the answer; a root also needs a scene
// that has finished loading, so an object with neither parent nor scene is inactive.
bool freshActive(const GameObject& g) {
    if (g.isDestroyed() || !g.activeSelf()) return false;
    if (g.parent()) return freshActive(*g.parent());
    return g.scene() && g.scene()->isLoaded();
}

// Every kept value (world position, rotation, scale, the turn about z, the mappings of points,
// the activity in the hierarchy) read between random moves, turns, scalings, re-parentings,
// switches and destroys of objects anywhere in a tree equals the one composed afresh.
TEST(SceneTransform, KeptValuesMatchAFreshComputationThroughRandomChanges) {
    Testing::TestWorld world;
    std::mt19937 random(7);
    auto pick = [&](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(random)); };
    auto value = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    std::vector<GameObject*> objects;
    // The first object has nothing to hang under, and the short circuit also keeps pick(0) from
    // being called. Later ones are roots about one time in four, otherwise children of an earlier
    // object, so no loop can arise.
    for (int i = 0; i < 14; ++i)
        objects.push_back(world.create("node", i == 0 || pick(4) == 0 ? nullptr : objects[size_t(pick(i))]->transform()));
    auto live = [&] {
        std::vector<GameObject*> out;
        for (GameObject* g : objects)
            if (!g->isDestroyed()) out.push_back(g);
        return out;
    };
    auto compareAll = [&](int step) {
        for (GameObject* g : objects) {
            if (g->isDestroyed()) {
                EXPECT_FALSE(g->activeInHierarchy()) << "step " << step;
                continue;
            }
            const Transform& t = *g->transform();
            const Fresh f = fresh(t);
            EXPECT_EQ(t.position(), f.position) << "step " << step;
            EXPECT_EQ(t.rotation(), f.rotation) << "step " << step;
            EXPECT_EQ(t.lossyScale(), f.scale) << "step " << step;
            EXPECT_EQ(t.worldZAngle(), f.rotation.zAngle()) << "step " << step;
            const Vec3 point{1.5f, -2, 0};
            EXPECT_EQ(t.transformPoint(point), f.position + f.rotation.rotate(Vec3::scale(f.scale, point))) << "step " << step;
            // The inverse mapping undoes position, then rotation, then scale. With position (1, 0,
            // 0), no turn and scale (2, 1, 1), the point (3.25, -1, 0.5) becomes (2.25, -1, 0.5)
            // and then (1.125, -1, 0.5). An axis of scale 0 maps to 0 instead of dividing by it.
            const Vec3 seen{3.25f, -1, 0.5f}, d = f.rotation.inverse().rotate(seen - f.position);
            const Vec3 local{f.scale.x != 0 ? d.x / f.scale.x : 0, f.scale.y != 0 ? d.y / f.scale.y : 0,
                             f.scale.z != 0 ? d.z / f.scale.z : 0};
            EXPECT_EQ(t.inverseTransformPoint(seen), local) << "step " << step;
            const Vec3 back = t.inverseTransformPoint(t.transformPoint(point));
            EXPECT_NEAR(back.x, point.x, 1e-2f) << "step " << step;
            EXPECT_NEAR(back.y, point.y, 1e-2f) << "step " << step;
            EXPECT_EQ(g->activeInHierarchy(), freshActive(*g)) << "step " << step;
        }
    };
    compareAll(-1);
    for (int step = 0; step < 400; ++step) {
        std::vector<GameObject*> alive = live();
        GameObject* g = alive[size_t(pick(int(alive.size())))];
        Transform* t = g->transform();
        // Up to step 300 the draw is 0 to 6, so nothing is destroyed and the tree keeps its 14
        // objects; from 301 a 7 can come up and reach the default branch.
        switch (pick(step > 300 ? 8 : 7)) {
        case 0: t->setLocalPosition({value(-3, 3), value(-3, 3), 0}); break;
        case 1: t->setLocalEulerZ(value(0, 360)); break;
        case 2: t->setLocalScale({value(0.5f, 2), pick(2) ? value(0.5f, 2) : -value(0.5f, 2), 1}); break;
        case 3: t->setPosition({value(-5, 5), value(-5, 5), 0}); break;
        case 4: g->setActive(!g->activeSelf()); break;
        case 5:
        case 6: {
            // A new parent that is not the object itself nor below it, or none.
            std::vector<GameObject*> parents{nullptr};
            for (GameObject* p : alive) {
                bool below = false;
                // The walk starts at p itself, so g is ruled out along with everything under it;
                // taking either as the parent would close a loop.
                for (GameObject* a = p; a; a = a->parent()) below = below || a == g;
                if (!below) parents.push_back(p);
            }
            GameObject* p = parents[size_t(pick(int(parents.size())))];
            g->setParent(p, pick(2) == 0);
            break;
        }
        default:
            if (alive.size() > 4) destroy(g);
        }
        // Read a few objects only, so that some keep old values into the next change.
        if (step % 3 == 0) compareAll(step);
        else for (int i = 0; i < 3; ++i) (void)objects[size_t(pick(int(objects.size())))]->activeInHierarchy();
    }
    compareAll(400);
}

// An object comes alive in the hierarchy when its scene is, and when it is attached under an
// active parent; a detached one is not, whatever was asked of it before.
TEST(SceneTransform, ActivityFollowsAttachingAndScenes) {
    Testing::TestWorld world;
    GameObject* parent = world.create("parent");
    std::unique_ptr<GameObject> made = GameObject::make("made");
    GameObject* raw = made.get();
    EXPECT_FALSE(raw->activeInHierarchy());
    GameObject::attach(std::move(made), parent->transform());
    EXPECT_TRUE(raw->activeInHierarchy());
    parent->setActive(false);
    EXPECT_FALSE(raw->activeInHierarchy());
    // Its own switch was never turned off, only the parent's, so leaving the parent is enough to
    // bring it back.
    raw->setParent(nullptr);
    EXPECT_TRUE(raw->activeInHierarchy()) << "made a root of the loaded scene";
    raw->dontDestroyOnLoad();
    EXPECT_TRUE(raw->activeInHierarchy()) << "in the persistent scene";
    destroy(raw);
    EXPECT_FALSE(raw->activeInHierarchy());

    // Starts as true so that a builder that never ran fails the check below.
    bool activeWhileBuilt = true;
    SceneManager::registerScene("ActivityScene", [&](Scene& s) {
        activeWhileBuilt = s.createRoot("built")->activeInHierarchy();
    });
    Scene& loaded = SceneManager::loadSceneNow("ActivityScene", LoadSceneMode::Additive);
    EXPECT_FALSE(activeWhileBuilt);
    EXPECT_TRUE(loaded.findRoot("built")->activeInHierarchy()) << "the scene finished loading";
}

} // namespace
} // namespace Keldo::Engine
