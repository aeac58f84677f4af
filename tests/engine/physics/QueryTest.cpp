/*
 * Checks point, circle and ray queries against a small scene of a wall, a trigger coin and an
 * enemy on its own layer. The fixture steps the world once after building the scene; tests then
 * query directly, and those that move, add or relayer objects do so without another step, so the
 * answers must reflect the current state. Results are mostly compared by object name.
 */
#include <gmock/gmock.h>

#include "engine/physics/PhysicsLayers.h"
#include "tests/engine/physics/TestSupport.h"

namespace Keldo::Engine {
namespace {

using namespace PhysicsTest;

class PhysicsQueryTest : public PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsLayers::defineLayer(8, "Enemy");
        wall = box("wall", {5, 0}, {1, 4});
        coin = circle("coin", {0, 3}, 0.5f, true);
        enemy = box("enemy", {-4, 0});
        enemy->setLayer(8);
        world.step();
    }
    GameObject* wall = nullptr;
    GameObject* coin = nullptr;
    GameObject* enemy = nullptr;

    // Turns a miss (null) into "none", so hits and misses compare the same way.
    static std::string nameOf(Collider2D* c) { return c ? c->name() : "none"; }
};

TEST_F(PhysicsQueryTest, OverlapPointAndCircleFindShapesWithTriggersAndMasks) {
    PhysicsWorld& physics = PhysicsWorld::instance();
    const uint32_t enemies = PhysicsLayers::getMask({"Enemy"});
    struct Case {
        Vec2 point;
        float radius; // 0: a point query
        uint32_t mask;
        std::string expected;
    } cases[] = {
        {{5.4f, 1.9f}, 0, PhysicsLayers::kAllLayers, "wall"},
        {{5.6f, 0}, 0, PhysicsLayers::kAllLayers, "none"},
        {{0.3f, 3.3f}, 0, PhysicsLayers::kAllLayers, "coin"},
        {{0.4f, 3.4f}, 0, PhysicsLayers::kAllLayers, "none"}, // inside the circle's box, outside the circle
        {{-4, 0}, 0, enemies, "enemy"},
        {{5, 0}, 0, enemies, "none"},
        {{3.8f, 0}, 0.75f, PhysicsLayers::kAllLayers, "wall"},
        {{3.8f, 0}, 0.65f, PhysicsLayers::kAllLayers, "none"},
        {{1, 2}, 1.f, PhysicsLayers::kAllLayers, "coin"},
        {{1, 2}, 0.8f, PhysicsLayers::kAllLayers, "none"},
        {{-2, 0}, 1.6f, PhysicsLayers::kAllLayers, "enemy"},
        {{-2, 0}, 1.6f, PhysicsLayers::kAllLayers & ~enemies, "none"},
    };
    for (const Case& c : cases) {
        Collider2D* hit = c.radius > 0 ? physics.overlapCircle(c.point, c.radius, c.mask) : physics.overlapPoint(c.point, c.mask);
        EXPECT_EQ(nameOf(hit), c.expected) << c.point.x << "," << c.point.y << " r " << c.radius;
    }
    // Wall, coin and enemy: triggers count, and no layer is left out by default.
    EXPECT_EQ(physics.overlapCircleAll({0, 0}, 10).size(), 3u);
}

TEST_F(PhysicsQueryTest, QueriesSeeTransformsMovedThisFrame) {
    PhysicsWorld& physics = PhysicsWorld::instance();
    wall->transform()->setPosition({0, -5, 0});
    EXPECT_EQ(nameOf(physics.overlapPoint({0, -5})), "wall");
    EXPECT_EQ(nameOf(physics.overlapPoint({5, 0})), "none");
    // Width 1 scaled by 3 covers x -1.5 to 1.5, so 1.4 is now inside.
    wall->transform()->setLocalScale({3, 1, 1});
    EXPECT_EQ(nameOf(physics.overlapPoint({1.4f, -5})), "wall");
    // The offset is scaled too: 1 * 3 puts the centre at x = 3, covering 1.5 to 4.5.
    wall->getComponent<BoxCollider2D>()->setOffset({1, 0});
    EXPECT_EQ(nameOf(physics.overlapPoint({4, -5})), "wall");
    // The negative scale flips the offset to -3, so the box covers x -4.5 to -1.5.
    wall->transform()->setLocalScale({-3, 1, 1}); // mirrored
    EXPECT_EQ(nameOf(physics.overlapPoint({-4, -5})), "wall");
    EXPECT_EQ(nameOf(physics.overlapPoint({4, -5})), "none");
    wall->setActive(false);
    EXPECT_EQ(nameOf(physics.overlapPoint({-4, -5})), "none");
}

TEST_F(PhysicsQueryTest, RaycastsHitTheNearestShapeAlongTheRay) {
    PhysicsWorld& physics = PhysicsWorld::instance();
    // The direction's length does not matter: {2, 0} still gives a distance of 4.5 in world units,
    // to the wall's near face.
    RaycastHit2D right = physics.raycast({0, 0}, {2, 0});
    ASSERT_TRUE(right);
    EXPECT_EQ(right.collider->name(), "wall");
    EXPECT_NEAR(right.point.x, 4.5f, 1e-4f);
    EXPECT_NEAR(right.normal.x, -1, 1e-4f);
    EXPECT_NEAR(right.distance, 4.5f, 1e-4f);

    EXPECT_FALSE(physics.raycast({0, 0}, {1, 0}, 4.f)) << "out of reach";
    EXPECT_FALSE(physics.raycast({0, 0}, {0, -1})) << "nothing below";
    // A zero direction gives no hit.
    EXPECT_FALSE(physics.raycast({0, 0}, {0, 0}));

    RaycastHit2D up = physics.raycast({0, 0}, {0, 1});
    ASSERT_TRUE(up);
    EXPECT_EQ(up.collider->name(), "coin");
    EXPECT_NEAR(up.distance, 2.5f, 1e-3f);

    GameObject* nearer = box("nearer", {2, 0});
    RaycastHit2D blocked = physics.raycast({0, 0}, {1, 0});
    EXPECT_EQ(nameOf(blocked.collider), "nearer");
    // Clearing bit 0 drops both "nearer" and the wall; the enemy's layer stays in the mask, but it
    // lies behind the ray.
    EXPECT_EQ(nameOf(physics.raycast({0, 0}, {1, 0}, 100, ~(1u << 0)).collider), "none")
        << "the Default layer masked out";
    nearer->setLayer(8);
    EXPECT_EQ(nameOf(physics.raycast({0, 0}, {1, 0}, 100, PhysicsLayers::getMask({"Default"})).collider), "wall");

    // A ray starting inside a shape hits that shape at distance 0.
    RaycastHit2D inside = physics.raycast({5, 1}, {1, 0});
    EXPECT_EQ(nameOf(inside.collider), "wall");
    EXPECT_EQ(inside.distance, 0);
}

TEST_F(PhysicsQueryTest, TheTopmostOfOverlappingShapesIsNearestTheCameraThenNewest) {
    PhysicsWorld& physics = PhysicsWorld::instance();
    GameObject* first = box("first", {10, 10});
    GameObject* second = box("second", {10, 10});
    // Equal z, so the newer box wins; after that the smaller z wins, whichever was created first.
    EXPECT_EQ(nameOf(physics.overlapPoint({10, 10})), "second");
    second->transform()->setPosition({10, 10, 1});
    EXPECT_EQ(nameOf(physics.overlapPoint({10, 10})), "first");
    first->transform()->setPosition({10, 10, 2});
    EXPECT_EQ(nameOf(physics.overlapPoint({10, 10})), "second");
    EXPECT_EQ(physics.overlapPointAll({10, 10}).size(), 2u);
}

} // namespace
} // namespace Keldo::Engine
