/*
 * Checks the floating number effect through its spawn call, its per-frame motion and fade, and the
 * pooling of finished copies. Inactive template objects supply the look, spawn hands back a
 * playing copy, and stepping the test world drives that copy until it deactivates itself and can
 * be taken again. The spawns run in a deliberate order, because what each one may return depends
 * on which copies are still playing.
 */
#include <gtest/gtest.h>

#include "engine/render/FloatingNumber.h"
#include "engine/render/WorldText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/TestWorld.h"

namespace Keldo::Engine {
namespace {

GameObject* numberTemplate(Testing::TestWorld& world, const std::string& name, Color color) {
    GameObject* look = world.create(name);
    look->setActive(false);
    look->addComponent<WorldText>()->setColor(color);
    look->addComponent<FloatingNumber>();
    return look;
}

TEST(RenderFloatingNumber, PopsRisesFadesAndWaitsInThePoolOfItsTemplate) {
    Testing::TestWorld world;
    GameObject* pool = world.create("Pool");
    FloatingNumbers::setPoolParent(pool->transform());
    GameObject* red = numberTemplate(world, "Red", Color::red());
    GameObject* blue = numberTemplate(world, "Blue", Color::blue());

    FloatingNumber* a = FloatingNumbers::spawn(*red, {1, 2, 0}, 77);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->transform()->parent(), pool->transform());
    EXPECT_EQ(a->getComponent<WorldText>()->text(), "77");
    EXPECT_GT(a->transform()->localScale().x, 1.f) << "it pops in large";
    a->setColor(Color::green());
    // Half the lifetime falls inside the first two thirds, so the green set above must still have
    // full alpha.
    world.step(a->lifetime / 2);
    EXPECT_NEAR(a->transform()->localScale().x, 1.f, 1e-4f);
    EXPECT_GT(a->transform()->position().y, 2.f);
    EXPECT_EQ(a->getComponent<WorldText>()->color(), Color::green()) << "fully visible in the first two thirds";
    // The two halves add up to the whole lifetime, so reaching the end exactly must already count
    // as finished.
    world.step(a->lifetime * 0.5f);
    EXPECT_LT(a->getComponent<WorldText>()->color().a, 1.f);
    EXPECT_FALSE(a->gameObject()->activeSelf()) << "done after its lifetime";

    // The red copy is idle by now, so only the difference in template keeps it from being returned
    // here.
    FloatingNumber* b = FloatingNumbers::spawn(*blue, {}, 5);
    EXPECT_NE(b, a) << "another template has copies of its own";
    FloatingNumber* c = FloatingNumbers::spawn(*red, {}, 6);
    EXPECT_EQ(c, a) << "the finished copy of the same template is reused";
    // The copy was turned green in its first run, so red here proves that reuse resets the colour.
    EXPECT_EQ(c->color(), Color::red()) << "a reused copy starts from the template's colour";
    FloatingNumber* d = FloatingNumbers::spawn(*red, {}, 7);
    EXPECT_NE(d, c) << "a playing copy is not taken";
}

TEST(RenderFloatingNumber, FollowsItsTransformAndATemplateWithoutANumberShowsNothing) {
    Testing::TestWorld world;
    GameObject* look = numberTemplate(world, "Look", Color::white());
    GameObject* target = world.create("Target");
    target->transform()->setPosition({0, 1, 0});
    FloatingNumber* n = FloatingNumbers::spawn(*look, {0.5f, 1.5f, 0}, 9, target->transform());
    target->transform()->setPosition({3, 1, 0});
    world.step(0.1f);
    // The spawn point lies 0.5 to the right of the target, and that offset is kept: 3 + 0.5 = 3.5.
    EXPECT_NEAR(n->transform()->position().x, 3.5f, 1e-4f);
    destroy(target);
    world.step(0.1f);
    EXPECT_NEAR(n->transform()->position().x, 3.5f, 1e-4f) << "it stays once the transform is gone";

    GameObject* plain = world.create("Plain");
    EXPECT_EQ(FloatingNumbers::spawn(*plain, {}, 1), nullptr);
    EXPECT_TRUE(world.logged("has no FloatingNumber"));
}

} // namespace
} // namespace Keldo::Engine
