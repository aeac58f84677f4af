/*
 * Checks that a bar's value is limited to the range 0 to 1 and turned into a fill width, for the
 * single bar and for the one with two fills.
 */
#include <gtest/gtest.h>

#include "Game/Core/HpBarNc.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestWorld.h"

namespace Keldo {
namespace {

Engine::SpriteRenderer* fill(Engine::Testing::TestWorld& world, const char* name, Engine::Vec2 size) {
    auto* r = world.create(name)->addComponent<Engine::SpriteRenderer>();
    r->setDrawMode(Engine::SpriteRenderer::DrawMode::Sliced);
    r->setSize(size);
    return r;
}

TEST(GameCoreHpBarNc, TheFillIsTheClampedShareOfTheWidthAtItsHeight) {
    Engine::Testing::TestWorld world;
    auto* bar = world.create("Bar")->addComponent<HpBarNc>();
    bar->barFill = Engine::Ref<Engine::SpriteRenderer>(fill(world, "Fill", {2, 0.3f}));
    bar->maxWidth = 2;
    // With a full width of 2, 0.25 gives 0.5, while -1 and 3 are held at widths 0 and 2.
    for (auto [value, width] : {std::pair{0.25f, 0.5f}, {1.f, 2.f}, {-1.f, 0.f}, {3.f, 2.f}}) {
        SCOPED_TRACE(value);
        bar->setValue(value);
        EXPECT_FLOAT_EQ(bar->barFill->size().x, width);
        EXPECT_FLOAT_EQ(bar->barFill->size().y, 0.3f);
    }

    auto* two = world.create("Two")->addComponent<HpBarNcUpdate>();
    // The two fills start with different heights, 0.4 and 0.1, so the last check can tell which
    // one the energy fill ends up with.
    two->barFillGold = Engine::Ref<Engine::SpriteRenderer>(fill(world, "Gold", {1, 0.4f}));
    two->barFilEnergy = Engine::Ref<Engine::SpriteRenderer>(fill(world, "Energy", {1, 0.1f}));
    two->maxWidth = 4;
    two->setValue(0.5f, 2.f);
    EXPECT_FLOAT_EQ(two->barFillGold->size().x, 2.f);
    EXPECT_FLOAT_EQ(two->barFilEnergy->size().x, 4.f);
    EXPECT_FLOAT_EQ(two->barFilEnergy->size().y, 0.4f) << "at the gold fill's height";
}

} // namespace
} // namespace Keldo
