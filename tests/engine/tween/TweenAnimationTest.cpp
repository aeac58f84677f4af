/*
 * Drives a TweenAnimation in fixed steps of 0.1 s and checks that its tween follows the component:
 * it pauses with the object, can be rewound, is built again after a kill and dies with the object.
 */
#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "engine/tween/TweenAnimation.h"

using namespace Keldo::Engine;
using Keldo::Engine::Testing::TestWorld;

namespace {
constexpr float kDt = 0.1f;

// Scale runs from 1 to 2 in 0.4 s, so each frame adds 0.25. Endless loops keep it from completing
// during the test.
Tween pulse(TweenAnimation& a) {
    return Tween::scale(a.transform(), 2.f, 0.4f).setEase(Ease::Linear).setLoops(-1, LoopType::Yoyo);
}
} // namespace

TEST(TweenAnimationTest, PlaysWhileEnabledRewindsAndRebuildsAfterAKill) {
    TestWorld world;
    GameObject* cell = world.create("cell");
    auto* animation = cell->addComponent<TweenAnimation>(pulse);
    world.steps(2, kDt);
    EXPECT_NEAR(cell->transform()->localScale().x, 1.5f, 1e-5f);

    cell->setActive(false);
    world.steps(3, kDt);
    cell->setActive(true);
    world.step(kDt);
    EXPECT_NEAR(cell->transform()->localScale().x, 1.75f, 1e-5f) << "paused while off, resumed when on";

    animation->rewind();
    EXPECT_EQ(cell->transform()->localScale(), Vec3::one());
    world.steps(2, kDt);
    // rewind also stops playback, so these two frames change nothing.
    EXPECT_EQ(cell->transform()->localScale(), Vec3::one());
    EXPECT_FALSE(animation->isPlaying());

    animation->kill();
    animation->play();
    EXPECT_TRUE(animation->isPlaying());
    world.step(kDt);
    EXPECT_NEAR(cell->transform()->localScale().x, 1.25f, 1e-5f);

    destroy(cell);
    EXPECT_FALSE(animation->tween().isActive());
    world.step(kDt);
}
