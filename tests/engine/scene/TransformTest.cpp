#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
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
    expectNear(leaf->position(), {0, 45, 0}, "the root turned a quarter");
    EXPECT_NEAR(leaf->rotation().zAngle(), 90, 1e-3f);

    Transform* middle = root->transform()->child(0)->child(0)->child(0)->child(0);
    middle->setLocalPosition({1, 1, 0});
    expectNear(leaf->position(), {-2, 45, 0}, "a transform half-way down moved");

    GameObject* other = world.create("other");
    other->transform()->setLocalPosition({100, 0, 0});
    Vec3 before = leaf->position();
    middle->setParent(other->transform(), true);
    expectNear(leaf->position(), before, "a re-parent that keeps the world position");
    other->transform()->setLocalPosition({200, 0, 0});
    expectNear(leaf->position(), before + Vec3{100, 0, 0}, "the new parent moved");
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
    expectNear(original->transform()->position(), {11, 2, 0}, "the original");

    GameObject* elsewhere = world.create("elsewhere");
    elsewhere->transform()->setLocalPosition({-50, 0, 0});
    GameObject* copy = GameObject::instantiate(*original, elsewhere->transform());
    expectNear(copy->transform()->position(), {-49, 2, 0}, "the copy under another parent");
    GameObject* detached = GameObject::instantiate(*original);
    expectNear(detached->transform()->position(), {1, 2, 0}, "a copy made a root");
}

} // namespace
} // namespace Keldo::Engine
