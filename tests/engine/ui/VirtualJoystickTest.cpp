/*
 * Drives a joystick with simulated pointer events and reads its direction after each one. Every
 * event is followed by a step, because the assertions look at the state after the world has
 * handled it.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/VirtualJoystick.h"
#include "tests/engine/ui/TestSupport.h"

namespace Keldo::Engine {

using namespace UiTest;

// A stick of radius 100 over a 300 x 300 square in the middle of the screen.
TEST(VirtualJoystick, DirectionFollowsTheDragUpToUnitLengthAndClearsOnRelease) {
    Testing::TestWorld world;
    GameObject* canvas = makeCanvas();
    auto stickObject = GameObject::makeWith<RectTransform>("Stick");
    static_cast<RectTransform*>(stickObject->transform())->setSizeDelta({300, 300});
    stickObject->addComponent<Image>();
    auto* stick = stickObject->addComponent<VirtualJoystick>();
    stick->radius = 100;
    GameObject::attach(std::move(stickObject), canvas->transform());
    world.step();

    // The middle of the 1080 x 1920 screen, where the stick sits with its default placement.
    const Vec2 centre{540, 960};
    world.pointerDown(centre);
    world.step();
    // Inside the radius the direction is offset over radius: 30 / 100 = 0.3 and 40 / 100 = 0.4.
    world.pointerMove(centre + Vec2{30, 40});
    world.step();
    EXPECT_NEAR(stick->direction().x, 0.3f, 1e-3f);
    EXPECT_NEAR(stick->direction().y, 0.4f, 1e-3f);
    // 140 over a radius of 100 would be -1.4, so the length is cut to 1 with the direction kept.
    world.pointerMove(centre + Vec2{0, -140});
    world.step();
    EXPECT_NEAR(stick->direction().y, -1.f, 1e-3f) << "at most unit length";
    EXPECT_NEAR(stick->direction().x, 0.f, 1e-3f);
    world.pointerUp(centre + Vec2{0, -140});
    world.step();
    EXPECT_EQ(stick->direction(), Vec2{});
}

} // namespace Keldo::Engine
