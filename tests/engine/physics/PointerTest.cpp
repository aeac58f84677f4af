/*
 * Sends simulated taps and drags through the world and checks which handlers on a collider run,
 * and in what order. The fixture sets up a camera and one box whose component logs its callbacks
 * as words, and the tests compare that log. The log grows across taps, so it must be cleared
 * between them.
 */
#include <gmock/gmock.h>

#include "engine/input/PointerRouter.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "tests/engine/physics/TestSupport.h"
#include "tests/engine/ui/TestSupport.h"

namespace Keldo::Engine {
namespace {

using namespace PhysicsTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct PointerLog : Component, IPointerTarget, IPointerClickHandler, IDragHandler {
    std::vector<std::string> calls;
    Vec3 pressWorld{};
    void onPointerPress(const PointerEventData& e) override {
        calls.push_back("press");
        pressWorld = e.worldPosition;
    }
    void onPointerRelease(const PointerEventData&) override { calls.push_back("release"); }
    void onPointerReleaseAsClick(const PointerEventData&) override { calls.push_back("releaseAsClick"); }
    void onPointerClick(PointerEventData&) override { calls.push_back("click"); }
    void onDrag(PointerEventData&) override {
        // Consecutive drag callbacks collapse into one entry, so the expected list does not depend
        // on how many steps a drag spans.
        if (calls.empty() || calls.back() != "drag") calls.push_back("drag");
    }
};

// Camera centred on the origin, 5 units of half height: 192 design pixels per unit.
class PhysicsPointerTest : public PhysicsFixture {
protected:
    void SetUp() override {
        GameObject* cam = world.create("Camera");
        cam->setTag("MainCamera");
        cam->transform()->setPosition({0, 0, -10});
        cam->addComponent<Camera>();
        target = box("target", {1, 0})->addComponent<PointerLog>();
        world.step();
    }
    // Pixel (540, 960) shows the world origin, so 192 pixels to the right is x = 1, the box's
    // centre.
    static constexpr Vec2 kOnTarget{540 + 192, 960};
    PointerLog* target = nullptr;
};

TEST_F(PhysicsPointerTest, ATapOnAColliderReachesItsHandlers) {
    world.tap(kOnTarget);
    EXPECT_THAT(target->calls, ElementsAre("press", "click", "release", "releaseAsClick"));
    EXPECT_NEAR(target->pressWorld.x, 1, 1e-3f);

    target->calls.clear();
    // World (0, 0), a full unit left of the box's centre; the next tap is 110 / 192 = 0.57 units
    // right of it.
    world.tap({540, 960});
    world.tap(kOnTarget + Vec2{110, 0}); // just past the box's right edge
    EXPECT_THAT(target->calls, IsEmpty());
}

TEST_F(PhysicsPointerTest, APressCanBeDraggedAndReleasedAnywhere) {
    world.pointerDown(kOnTarget);
    world.step();
    // 300 pixels is about 1.56 units, clear of the box, yet the pressed target still gets the drag
    // and release, without a click.
    world.pointerMove(kOnTarget + Vec2{300, 0});
    world.step();
    world.pointerUp(kOnTarget + Vec2{300, 0});
    world.step();
    EXPECT_THAT(target->calls, ElementsAre("press", "drag", "release"));
}

TEST_F(PhysicsPointerTest, UiOverAColliderAndTheIgnoreRaycastLayerBlockIt) {
    GameObject* canvas = UiTest::makeCanvas();
    int clicks = 0;
    // Offset by the same 192 pixels as kOnTarget, so one tap falls on both button and box.
    GameObject* ui = UiTest::place(UiNode{.id = "button", .kind = UiKind::Button, .rect = UiRect::center({200, 200}, {192, 0})}, canvas);
    UiBindings(*ui).onClick("button", [&] { ++clicks; });
    world.step();
    world.tap(kOnTarget);
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(target->calls, IsEmpty());

    destroy(ui);
    world.step();
    // With the button gone, only the layer can keep the tap from the box.
    target->gameObject()->setLayer(PhysicsLayers::kIgnoreRaycast);
    world.tap(kOnTarget);
    EXPECT_THAT(target->calls, IsEmpty());
    target->gameObject()->setLayer(PhysicsLayers::kDefault);
    world.tap(kOnTarget);
    EXPECT_THAT(target->calls, ElementsAre("press", "click", "release", "releaseAsClick"));
}

} // namespace
} // namespace Keldo::Engine
