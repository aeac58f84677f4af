/*
 * Follows one skeleton as it passes from the world's camera to a canvas graphic and back. Each
 * stage changes one thing, steps the world and then looks up the skeleton's sprite commands in the
 * new draw list, so position, motion and opacity are read from what would be drawn. The stages
 * build on each other and must run in this order.
 */
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/SkeletonGraphic.h"
#include "tests/engine/ui/TestSupport.h"

namespace Keldo::Engine {
namespace {

using namespace UiTest;

// Matches sprite commands by their text field, which holds the picture name. The commands are
// copied, so a result does not depend on the draw list staying unchanged through later steps.
std::vector<DrawCommand> pictures(Testing::TestWorld& world, const std::string& picture) {
    std::vector<DrawCommand> out;
    for (const DrawCommand& c : world.engine().drawList().commands())
        if (c.kind == DrawCommand::Kind::Sprite && c.text == picture) out.push_back(c);
    return out;
}

// A figure shown on a popup stands in its graphic's rectangle, moves with what it plays, fades
// with the canvas group, and is not drawn a second time by the world's camera.
TEST(UiSkeletonGraphic, DrawsTheSkeletonsPoseInItsRectangleInsteadOfTheCamera) {
    Testing::TestWorld world;
    GameObject* cam = world.create("Camera");
    cam->setTag("MainCamera");
    cam->addComponent<Camera>();
    GameObject* canvas = makeCanvas();
    // The group starts fully opaque; it is there so that the holder has a CanvasGroup for the fade
    // further down.
    GameObject* holder = place(UiNode{.rect = UiRect::center({200, 300}), .group = UiGroup{.alpha = 1.f}}, canvas);
    auto figure = GameObject::make("Figure");
    auto* skeleton = figure->addComponent<SkeletonAnimation>();
    skeleton->picture = "hero/fire/kingmane";
    skeleton->addAnimation("idle", 1.f);
    skeleton->addAnimation("attack", 1.f);
    skeleton->setAnimation(0, "idle", true);
    // The holder's tree takes ownership here and figure is empty afterwards, while the raw
    // skeleton pointer is still used to the end of the test.
    GameObject::attach(std::move(figure), holder->transform());
    world.step();
    ASSERT_EQ(pictures(world, "hero/fire/kingmane").size(), 1u) << "the camera draws it before it goes on the canvas";

    auto* graphic = holder->addComponent<SkeletonGraphic>();
    graphic->setSkeleton(skeleton);
    EXPECT_TRUE(skeleton->drawnOnCanvas);
    world.step();
    std::vector<DrawCommand> drawn = pictures(world, "hero/fire/kingmane");
    ASSERT_EQ(drawn.size(), 1u) << "drawn once, by the canvas";
    // x is (1080 - 200) / 2 = 440 and y is (1920 - 300) / 2 = 810.
    const Rect box{440, 810, 200, 300}; // the holder, centred on the 1080 x 1920 design screen
    EXPECT_NEAR(drawn[0].rect.height, box.height, 2.f);
    EXPECT_NEAR(drawn[0].rect.center().x, box.center().x, 2.f);
    EXPECT_NEAR(drawn[0].rect.y, box.y, 20.f) << "standing on the bottom of its rectangle";

    skeleton->setAnimation(0, "attack", false);
    // Half a second lands in the middle of the one-second attack, where the figure is away from
    // its resting place.
    world.step(0.5f);
    drawn = pictures(world, "hero/fire/kingmane");
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_GT(drawn[0].rect.center().x, box.center().x + 5.f) << "the attack lunges";

    holder->getComponent<CanvasGroup>()->setAlpha(0.5f);
    world.step();
    drawn = pictures(world, "hero/fire/kingmane");
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_NEAR(drawn[0].color.a, 0.5f, 0.01f);

    graphic->setSkeleton(nullptr);
    EXPECT_FALSE(skeleton->drawnOnCanvas) << "given back to the camera";
}

} // namespace
} // namespace Keldo::Engine
