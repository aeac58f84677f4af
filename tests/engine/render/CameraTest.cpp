/*
 * Checks the camera's mapping between world units and the 1080 by 1920 design screen, and which
 * camera counts as the main one. The tests build cameras through makeCamera in a fresh TestWorld
 * and compare the mapping with hand-worked points, with its own inverse, and with a second
 * computation that reads the transform anew. The last of these guards the view the camera keeps
 * between calls, whose version number has to change whenever the mapping does.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/testing/TestWorld.h"

using namespace Keldo::Engine;
using Keldo::Engine::Testing::ExpectError;
using Keldo::Engine::Testing::TestWorld;

namespace {

Camera* makeCamera(TestWorld& w, Vec3 at, float size, float turnDegrees = 0, const char* tag = "MainCamera") {
    GameObject* g = w.create("Camera");
    g->setTag(tag);
    g->transform()->setPosition(at);
    g->transform()->setLocalEulerZ(turnDegrees);
    Camera* c = g->addComponent<Camera>();
    c->setOrthographicSize(size);
    return c;
}

TEST(RenderCameraTest, MapsTheViewOntoTheDesignScreen) {
    TestWorld w;
    Camera* cam = makeCamera(w, {2, -1, -10}, 5);
    // The design size fixes the aspect: a half height of 5 units gives a half width of 2.8125, and
    // a unit is 1920 / 10 = 192 pixels. The point (2, 4) is 5 above the camera, so it lands 960
    // above the centre, at y 1920; y grows upwards on the screen too.
    const float halfWidth = 5 * 1080.f / 1920.f;
    struct Case {
        Vec3 world;
        Vec2 screen;
    } cases[] = {
        {{2, -1, 0}, {540, 960}},
        {{2, 4, 0}, {540, 1920}},
        {{2 - halfWidth, -6, 0}, {0, 0}},
        {{2 + halfWidth, 4, 0}, {1080, 1920}},
        {{3, -1, 7}, {540 + 192, 960}}, // depth does not matter
    };
    for (const Case& c : cases) {
        Vec2 s = cam->worldToScreen(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3f) << c.world.x << "," << c.world.y;
        EXPECT_NEAR(s.y, c.screen.y, 1e-3f) << c.world.x << "," << c.world.y;
    }
    EXPECT_FLOAT_EQ(cam->pixelsPerUnit(), 192.f);
    Rect view = cam->worldView();
    EXPECT_NEAR(view.width, 2 * halfWidth, 1e-4f);
    EXPECT_NEAR(view.height, 10, 1e-4f);
}

TEST(RenderCameraTest, ScreenAndWorldRoundTrip) {
    struct Case {
        Vec3 cameraAt;
        float size;
        float turn;
    } cameras[] = {{{0, 0, 0}, 5, 0}, {{-3.5f, 12, -10}, 2.5f, 0}, {{100, -40, 0}, 13, 0}, {{1, 2, 0}, 6, 30}};
    const Vec2 points[] = {{0, 0}, {540, 960}, {1080, 1920}, {13.5f, 1700.25f}, {-200, 2500}};
    for (const auto& cc : cameras) {
        TestWorld w;
        Camera* cam = makeCamera(w, cc.cameraAt, cc.size, cc.turn);
        for (Vec2 p : points) {
            Vec3 world = cam->screenToWorld(p);
            EXPECT_FLOAT_EQ(world.z, 0);
            Vec2 back = cam->worldToScreen(world);
            EXPECT_NEAR(back.x, p.x, 2e-2f) << "size " << cc.size << " at " << p.x << "," << p.y;
            EXPECT_NEAR(back.y, p.y, 2e-2f) << "size " << cc.size << " at " << p.x << "," << p.y;
        }
        // The screen's centre is the camera's position whatever the size or turn.
        Vec3 centre = cam->screenToWorld({540, 960});
        EXPECT_NEAR(centre.x, cc.cameraAt.x, 1e-3f);
        EXPECT_NEAR(centre.y, cc.cameraAt.y, 1e-3f);
    }
}

TEST(RenderCameraTest, TurnedCameraTurnsTheWorldTheOtherWay) {
    TestWorld w;
    Camera* cam = makeCamera(w, {0, 0, 0}, 5, 90);
    // The camera turned a quarter counter-clockwise: what lies above it shows on the right.
    Vec2 s = cam->worldToScreen({0, 1, 0});
    // The offset (0, 1) turned by -90 degrees becomes (1, 0), one unit or 192 pixels to the right.
    EXPECT_NEAR(s.x, 540 + 192, 1e-2f);
    EXPECT_NEAR(s.y, 960, 1e-2f);
}

// The mapping as it is without the kept view: the camera's world values read afresh.
Vec2 freshWorldToScreen(const Camera& cam, Vec3 world) {
    // Its results are compared exactly, so the steps have to stay in the camera's own order of
    // arithmetic; an equal formula written otherwise could differ in the last bit.
    const Transform& t = *cam.transform();
    const float z = t.rotation().zAngle();
    // Keeps an unturned camera at plain 0 rather than -0, and skips the sine and cosine, which
    // leaves the offset exact.
    const float turn = z == 0 ? 0 : -z;
    Vec2 d = world.xy() - t.position().xy();
    if (turn != 0) {
        const float r = turn * Mathf::Deg2Rad, c = std::cos(r), s = std::sin(r);
        d = {d.x * c - d.y * s, d.x * s + d.y * c};
    }
    return Vec2{kDesignWidth / 2, kDesignHeight / 2} + d * (kDesignHeight / (2 * cam.orthographicSize()));
}

// The view is kept between mappings: a move, turn or zoom of the camera, or of an object
// above it, gives the mapping of a fresh read, and a new view version; a copy has its own.
TEST(RenderCameraTest, KeptViewFollowsEveryChange) {
    TestWorld w;
    GameObject* rig = w.create("rig");
    Camera* cam = makeCamera(w, {0, 0, -10}, 5);
    cam->gameObject()->setParent(rig, false);
    const Vec3 point{1.25f, -3, 0};
    // Changes build on one another: the camera turned by 30 stays so while the rig moves, turns
    // and scales. The rig's steps count too, since the camera's own local values do not change in
    // them.
    struct Change {
        const char* what;
        std::function<void()> apply;
    } changes[] = {
        {"nothing", [] {}},
        {"the camera moved", [&] { cam->transform()->setLocalPosition({2, 1, -10}); }},
        {"the camera turned", [&] { cam->transform()->setLocalEulerZ(30); }},
        {"the camera zoomed", [&] { cam->setOrthographicSize(2.5f); }},
        {"the rig moved", [&] { rig->transform()->setLocalPosition({-4, 7, 0}); }},
        {"the rig turned", [&] { rig->transform()->setLocalEulerZ(-75); }},
        {"the rig scaled", [&] { rig->transform()->setLocalScale({2, 2, 1}); }},
        {"the camera moved to another parent", [&] { cam->gameObject()->setParent(nullptr, false); }},
        {"the camera turned back", [&] { cam->transform()->setLocalEulerZ(0); }},
    };
    uint64_t version = cam->viewVersion();
    for (const Change& c : changes) {
        c.apply();
        const Vec2 fresh = freshWorldToScreen(*cam, point);
        EXPECT_EQ(cam->worldToScreen(point), fresh) << c.what;
        EXPECT_EQ(cam->pixelsPerUnit(), kDesignHeight / (2 * cam->orthographicSize())) << c.what;
        const float z = cam->transform()->rotation().zAngle();
        EXPECT_EQ(cam->screenRotation(), z == 0 ? 0 : -z) << c.what;
        const Vec2 centre = cam->worldView().center();
        EXPECT_NEAR(centre.x, cam->transform()->position().x, 1e-4f) << c.what;
        EXPECT_NEAR(centre.y, cam->transform()->position().y, 1e-4f) << c.what;
        // The first step proves that reading alone leaves the version as it was; after it the
        // version has to differ from that of the step before.
        if (std::string(c.what) == "nothing") EXPECT_EQ(cam->viewVersion(), version);
        else EXPECT_NE(cam->viewVersion(), version) << c.what;
        version = cam->viewVersion();
    }

    GameObject* elsewhere = w.create("elsewhere");
    elsewhere->transform()->setLocalPosition({50, 0, 0});
    // The copy hangs under an object at x 50, so an inherited view would map the point to the
    // original's place.
    GameObject* copy = GameObject::instantiate(*cam->gameObject(), elsewhere->transform());
    Camera* copied = copy->getComponent<Camera>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->worldToScreen(point), freshWorldToScreen(*copied, point));
    EXPECT_NE(copied->viewVersion(), cam->viewVersion());
}

TEST(RenderCameraTest, RefusesANonPositiveSize) {
    TestWorld w;
    Camera* cam = makeCamera(w, {}, 4);
    {
        ExpectError zero(w, "orthographic size 0 refused, it must be above 0");
        ExpectError negative(w, "orthographic size -2 refused, it must be above 0");
        cam->setOrthographicSize(0);
        cam->setOrthographicSize(-2);
    }
    EXPECT_FLOAT_EQ(cam->orthographicSize(), 4);
}

TEST(RenderCameraTest, MainIsTheTaggedEnabledCamera) {
    TestWorld w;
    EXPECT_EQ(Camera::main(), nullptr);
    // An untagged camera serves as main while no enabled one carries the tag; when a tagged one is
    // switched off the choice falls back to it, and to null once it is disabled as well.
    Camera* other = makeCamera(w, {}, 5, 0, "Untagged");
    EXPECT_EQ(Camera::main(), other);
    Camera* tagged = makeCamera(w, {}, 5);
    EXPECT_EQ(Camera::main(), tagged);
    tagged->gameObject()->setActive(false);
    EXPECT_EQ(Camera::main(), other);
    other->setEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    tagged->gameObject()->setActive(true);
    EXPECT_EQ(Camera::main(), tagged);
}

TEST(RenderCameraTest, EachEngineGetsAFreshRenderer) {
    {
        // The renderer lives as long as its engine: leaving this block destroys it, and the second
        // world starts without the first one's camera.
        TestWorld w;
        makeCamera(w, {}, 5);
        EXPECT_TRUE(Renderer::exists());
    }
    EXPECT_FALSE(Renderer::exists());
    TestWorld w;
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Renderer::instance().renderableCount(), 0u);
}

} // namespace
