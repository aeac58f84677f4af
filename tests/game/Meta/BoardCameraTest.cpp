/*
 * Checks how a drag and the follow of a token move the board camera during a running round. Both
 * tests set the limits themselves, call MetaMapDragging and then read the main camera's transform;
 * the follow also needs the world to be advanced, since it takes game time. The camera's height
 * carries over from one case to the next within a test, so the order of the cases matters.
 */
#include <gtest/gtest.h>

#include "Meta/MetaMapDragging.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "tests/game/Game/RunBoardFixture.h"

#include <algorithm>

using namespace Keldo;

namespace {

class BoardCamera : public Testing::RunBoard {
protected:
    Engine::Transform* camera() const { return Engine::Camera::main()->transform(); }
    float cameraY() const { return camera()->position().y; }
};

// A drag moves the camera against the finger, kept inside the limits the round set.
TEST_F(BoardCamera, ADragStaysInsideTheLimits) {
    MetaMapDragging* dragging = MetaMapDragging::instance();
    ASSERT_NE(dragging, nullptr);
    dragging->setLimit(12, 0, 0, 0);
    const float z = camera()->position().z;
    struct Case {
        Engine::Vec3 delta;
        float y;
    };
    // Each drag starts where the last one ended: -5 raises the camera from 0 to 5, -100 would
    // reach 105 and stops at 12, and +100 stops at 0.
    for (const Case c : {Case{{0, -5, 0}, 5}, Case{{0, -100, 0}, 12}, Case{{0, 100, 0}, 0}, Case{{-3, 0, 0}, 0}}) {
        SCOPED_TRACE(c.delta.y);
        dragging->drag(c.delta);
        EXPECT_FLOAT_EQ(cameraY(), c.y);
        EXPECT_FLOAT_EQ(camera()->position().x, 0.f) << "no room sideways";
        EXPECT_FLOAT_EQ(camera()->position().z, z);
    }
}

// After a move the camera follows the token: 0.1 s of game time later it glides for 0.9 s to
// the token's height, kept 4 units around it and inside the limits.
TEST_F(BoardCamera, TheCameraFollowsTheTokenAfterAMoveWithinItsLimits) {
    MetaMapDragging* dragging = MetaMapDragging::instance();
    ASSERT_NE(dragging, nullptr);
    dragging->setLimit(12, 0, 0, 0);
    struct Case {
        float tokenY, cameraY;
    };
    for (const Case c : {Case{3, 0}, Case{20, 12}, Case{9, 5}}) {
        SCOPED_TRACE(c.tokenY);
        dragging->moveCamera({0, c.tokenY, 0}, false, 0.9f);
        world.advance(1.0, kDt);
        EXPECT_NEAR(cameraY(), c.cameraY, 1e-4f);
    }
    // The last case left the camera at 5; without the flag, a token at 20 would take it to 12.
    dragging->moveCamera({0, 20, 0}, true, 0.9f);
    world.advance(1.0, kDt);
    EXPECT_NEAR(cameraY(), 5.f, 1e-4f) << "a boss round keeps the camera still";

    closeStartPopup();
    ASSERT_NE(map->heroInMap(), nullptr) << "the claimed party's token stands on the board";
    const float tokenY = map->heroInMap()->gameObject()->transform()->position().y;
    // The rule behind the cases above: four below the token, held between 0 and 12. A token at 9
    // gives min(5, 12) = 5, one at 20 gives min(16, 12) = 12.
    const float expected = std::min(std::max(tokenY - 4.f, 0.f), std::min(tokenY + 4.f, 12.f));
    dragging->drag({0, -100, 0});
    ASSERT_FLOAT_EQ(cameraY(), 12.f);
    MoveCameraEvent::trigger();
    world.step(kDt);
    EXPECT_FLOAT_EQ(cameraY(), 12.f) << "the follow waits 0.1 s of game time";
    world.advance(1.2, kDt);
    EXPECT_NEAR(cameraY(), expected, 1e-4f);
}

} // namespace
