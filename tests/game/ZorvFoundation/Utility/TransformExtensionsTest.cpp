/*
 * Checks that the TransformExtensions setters overwrite the components they name and keep the
 * others, and that clearAllChildren destroys the children. Within a setter test the same transform
 * is changed again and again, so each expectation builds on the calls before it.
 */
#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "engine/ui/RectTransform.h"
#include "ZorvFoundation/Utility/TransformExtensions.h"

using namespace Keldo;
using namespace Keldo::Engine;
using Keldo::Engine::Testing::TestWorld;
using TE = Keldo::TransformExtensions;

class TransformExtensionsTest : public ::testing::Test {
protected:
    TestWorld world;
    // Members are initialised in the order declared, so world must stay above parent, and parent
    // above t.
    GameObject* parent = world.create("parent");
    Transform* t = world.create("child", parent->transform())->transform();
    void SetUp() override {
        // The offset parent puts the child at world (11, 22, 33) while its local position is (1,
        // 2, 3), so a setter that confused the two spaces would show.
        parent->transform()->setLocalPosition({10, 20, 30});
        t->setLocalPosition({1, 2, 3});
        t->setLocalScale({2, 3, 4});
    }
};

TEST_F(TransformExtensionsTest, WorldPositionSettersChangeOnlyTheirComponents) {
    TE::setPositionX(t, 5);
    EXPECT_EQ(t->position(), Vec3(5, 22, 33));
    TE::setPositionY(t, 6);
    EXPECT_EQ(t->position(), Vec3(5, 6, 33));
    TE::setPositionZ(t, 7);
    EXPECT_EQ(t->position(), Vec3(5, 6, 7));
    TE::setPositionXY(t, {8, 9});
    EXPECT_EQ(t->position(), Vec3(8, 9, 7));
    TE::setPosition2D(t, {1, 1});
    EXPECT_EQ(t->position(), Vec3(1, 1, 7));
}

TEST_F(TransformExtensionsTest, LocalPositionAndScaleSettersChangeOnlyTheirComponents) {
    TE::setLocalPositionX(t, 5);
    TE::setLocalPositionZ(t, 7);
    EXPECT_EQ(t->localPosition(), Vec3(5, 2, 7));
    TE::setLocalPositionY(t, 6);
    EXPECT_EQ(t->localPosition(), Vec3(5, 6, 7));
    TE::setLocalPositionXY(t, 8, 9);
    EXPECT_EQ(t->localPosition(), Vec3(8, 9, 7));

    TE::setScaleX(t, 5);
    EXPECT_EQ(t->localScale(), Vec3(5, 3, 4));
    TE::setScaleY(t, 6);
    TE::setScaleZ(t, 7);
    EXPECT_EQ(t->localScale(), Vec3(5, 6, 7));
}

TEST_F(TransformExtensionsTest, RectSettersChangeOnlyTheirComponents) {
    // The cast holds because the object is made with a RectTransform as its transform.
    auto* rect = static_cast<RectTransform*>(
        GameObject::attach(GameObject::makeWith<RectTransform>("rect"))->transform());
    rect->setAnchoredPosition({1, 2});
    rect->setSizeDelta({100, 200});
    TE::setAnchorPositionX(rect, 5);
    EXPECT_EQ(rect->anchoredPosition(), Vec2(5, 2));
    TE::setAnchorPositionY(rect, 6);
    EXPECT_EQ(rect->anchoredPosition(), Vec2(5, 6));
    TE::setSizeDeltaX(rect, 50);
    EXPECT_EQ(rect->sizeDelta(), Vec2(50, 200));
    TE::setSizeDeltaY(rect, 60);
    EXPECT_EQ(rect->sizeDelta(), Vec2(50, 60));
}

TEST_F(TransformExtensionsTest, ClearAllChildrenDestroysEveryChild) {
    // With no children the call must simply leave the count at 0.
    TE::clearAllChildren(t);
    EXPECT_EQ(t->childCount(), 0);
    for (int i = 0; i < 3; ++i) world.create("c", parent->transform());
    // Child 0 is t's object, created before the three added here. A Ref is held because it can
    // still be asked whether the object lives after its destruction.
    Ref<GameObject> first = parent->transform()->child(0)->gameObject();
    TE::clearAllChildren(parent->transform());
    // Checked after a step, so destruction that is put off to the end of a frame also counts.
    world.step();
    EXPECT_EQ(parent->transform()->childCount(), 0);
    EXPECT_FALSE(first.alive());
}
