/*
 * Checks the components that fit UI and world objects to the shape of the screen. There is no real
 * display: setScreen writes the static Device measurements, components added afterwards read them,
 * and world steps let them act. Several fitters work one frame late, so the number of steps before
 * a check is part of what is tested. Expected sizes start from the 1080 by 1920 design and are
 * compared on taller screens such as 1080 by 2340 and wider ones such as 1440 by 1920. Device, the
 * sprite sizes and the orientation reading are static, so TearDown puts them back.
 */
#include <gtest/gtest.h>

#include "ZorvFoundation/Ui/AnchorNonCanvas.h"
#include "ZorvFoundation/Ui/AspectRatioBehavior.h"
#include "ZorvFoundation/Ui/CanvasWorldFitter.h"
#include "ZorvFoundation/Ui/ImageSizeFitter.h"
#include "ZorvFoundation/Ui/OrientationTracker.h"
#include "ZorvFoundation/Ui/PreserveRectAspectWhileFittingSize.h"
#include "ZorvFoundation/Ui/SafeArea.h"
#include "ZorvFoundation/Ui/ScaledSizeFitter.h"
#include "ZorvFoundation/Ui/SelfScaledHeightMatcher.h"
#include "ZorvFoundation/Ui/UiWidthScaler.h"
#include "ZorvFoundation/Ui/WidthScaleBinder.h"
#include "ZorvFoundation/Utility/Device.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/MetaEvents.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteSizes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/TestSupport.h"

using namespace Keldo;
using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vec2;
using Engine::Testing::TestWorld;

namespace {
// Records the orientation events in the order they arrive. It is registered with the bus for
// exactly its own lifetime, so the bus keeps no pointer to it after a test's local variable has
// gone.
struct OrientationChanges : IEventListener<ScreenOrientationChangedEvent> {
    OrientationChanges() { EventBus::AddListener<ScreenOrientationChangedEvent>(this); }
    ~OrientationChanges() override { EventBus::RemoveListener<ScreenOrientationChangedEvent>(this); }
    void OnEvent(ScreenOrientationChangedEvent e) override { seen.push_back(e.screenOrientation); }
    std::vector<DisplayOrientation> seen;
};

// Pretends the screen has the given pixel size (as Device measures it) for one test.
class ZorvFoundationScreenAdaptation : public ::testing::Test {
protected:
    void SetUp() override { setScreen(1080, 1920); }
    void TearDown() override {
        setScreen(1080, 1920);
        Engine::SpriteSizes::clear();
        OrientationTracker::deviceOrientation = DeviceOrientation::Portrait;
        Device::setScreenOrientation(DisplayOrientation::Portrait);
    }
    // Fills in the values derived from the pixel size as well, since they are plain fields that do
    // not follow on their own. The matched width is that of a screen scaled to 1920 high: 1080 by
    // 2340 gives 1920 * 1080 / 2340, about 886.15.
    static void setScreen(int w, int h) {
        Device::screenWidth = w;
        Device::screenHeight = h;
        Device::screenAspect = float(w) / float(h);
        Device::matchedHeightWidth = 1920.f * Device::screenAspect;
        Device::matchedHeightHeight = 1920.f;
    }
    GameObject* rectObject(const std::string& name, Vec2 size, GameObject* parent = nullptr) {
        // Without a parent the object goes under the test's one canvas, which is made on first
        // use, so tests that need no canvas never create it.
        if (!parent) parent = canvas();
        GameObject* g = GameObject::attach(GameObject::makeWith<RectTransform>(name), parent->transform());
        Engine::UiTest::rectOf(g)->setSizeDelta(size);
        return g;
    }
    GameObject* canvas() {
        if (!canvas_) canvas_ = Engine::UiTest::makeCanvas();
        return canvas_;
    }

    TestWorld world;
    GameObject* canvas_ = nullptr;
};
} // namespace

TEST_F(ZorvFoundationScreenAdaptation, StaticScalesFollowTheScreenShape) {
    struct Row {
        int w, h;
        float widthScaleAll, canvasX, canvasY;
    };
    // Only the shape counts, so 540 by 960 gives the same results as the design size. A taller
    // screen extends the canvas height to 2340 and shrinks the scale to 1920 / 2340, about 0.82. A
    // wider one extends the canvas width to 1440 and leaves the scale at 1.
    for (const Row& row : {Row{1080, 1920, 1.f, 1080.f, 1920.f}, Row{540, 960, 1.f, 1080.f, 1920.f},
                           Row{1080, 2340, 1920.f / 2340.f, 1080.f, 2340.f}, Row{1440, 1920, 1.f, 1440.f, 1920.f}}) {
        SCOPED_TRACE(testing::Message() << row.w << "x" << row.h);
        setScreen(row.w, row.h);
        EXPECT_NEAR(UiWidthScaler::WidthScaleAll(), row.widthScaleAll, 1e-5f);
        EXPECT_NEAR(UiWidthScaler::CanvasSizeDeltaX(), row.canvasX, 1e-3f);
        EXPECT_NEAR(UiWidthScaler::CanvasSizeDeltaY(), row.canvasY, 1e-2f);
    }
}

TEST_F(ZorvFoundationScreenAdaptation, WidthScalerKeepsTheDesignedSizeOnScreenAndSwitchesItselfOff) {
    struct Row {
        int w, h;
        float scale;
        Vec2 size;
    };
    // The rectangle grows with the canvas and the scale works against it. At 1080 by 2340 the
    // height becomes 100 * 2340 / 1920 = 121.875, and times the scale that is 100 again. At 1440
    // by 1920 the width grows by 1440 / 1080 while the scale stays 1.
    for (const Row& row : {Row{1080, 1920, 1.f, {200, 100}}, Row{1080, 2340, 1920.f / 2340.f, {200, 121.875f}},
                           Row{1440, 1920, 1.f, {200.f * 4.f / 3.f, 100}}}) {
        SCOPED_TRACE(testing::Message() << row.w << "x" << row.h);
        setScreen(row.w, row.h);
        GameObject* g = rectObject("Scaled", {200, 100});
        auto* scaler = g->addComponent<UiWidthScaler>();
        world.step();
        EXPECT_NEAR(g->transform()->localScale().x, row.scale, 1e-5f);
        EXPECT_NEAR(g->transform()->localScale().y, row.scale, 1e-5f);
        EXPECT_NEAR(Engine::UiTest::rectOf(g)->size().x, row.size.x, 1e-3f);
        EXPECT_NEAR(Engine::UiTest::rectOf(g)->size().y, row.size.y, 1e-3f);
        // The scaler disables itself once applied, so a later frame does not enlarge the rectangle
        // a second time.
        EXPECT_FALSE(scaler->enabled());
    }
}

TEST_F(ZorvFoundationScreenAdaptation, SizeFittersAndBindersUseTheScreenShape) {
    setScreen(1080, 2340);
    GameObject* fitted = rectObject("Fitted", {10, 10});
    fitted->addComponent<ScaledSizeFitter>();
    GameObject* bound = rectObject("Bound", {10, 10});
    // The scale of 2 is set before the binder is added, because a relative binder multiplies the
    // scale it finds: 2 * 1920 / 2340, about 1.64. An absolute one would be expected to drop the
    // 2.
    bound->transform()->setLocalScale({2, 2, 2});
    bound->addComponent<WidthScaleBinder>()->isRelative = true;
    GameObject* world2 = rectObject("World", {10, 10});
    world2->addComponent<CanvasWorldFitter>();
    world.step();
    EXPECT_NEAR(Engine::UiTest::rectOf(fitted)->size().y, 2340.f, 0.01f);
    EXPECT_FLOAT_EQ(Engine::UiTest::rectOf(fitted)->size().x, 1080.f);
    EXPECT_NEAR(bound->transform()->localScale().x, 2.f * 1920.f / 2340.f, 1e-5f);
    // This fitter takes the width of the screen matched to a height of 1920, about 886.15, and not
    // the canvas width of 1080 that ScaledSizeFitter gives.
    EXPECT_NEAR(Engine::UiTest::rectOf(world2)->size().x, 1920.f * 1080.f / 2340.f, 0.01f);

    setScreen(1080, 1920);
    GameObject* untouched = rectObject("Untouched", {10, 10});
    untouched->addComponent<ScaledSizeFitter>();
    world.step();
    EXPECT_FLOAT_EQ(Engine::UiTest::rectOf(untouched)->size().x, 10.f) << "the design aspect leaves it alone";
}

TEST_F(ZorvFoundationScreenAdaptation, HeightMatcherStretchesOneFrameAfterItStarts) {
    setScreen(1080, 2340);
    GameObject* g = rectObject("Matched", {100, 400});
    g->transform()->setLocalScale({1, 0.5f, 1});
    g->addComponent<SelfScaledHeightMatcher>();
    world.step();
    // The first step only starts the matcher, so the old height must still be there.
    EXPECT_FLOAT_EQ(Engine::UiTest::rectOf(g)->size().y, 400.f);
    world.step();
    // The object's scaled height with the design height added is 0.5 * (400 + 1920) = 1160. The
    // screen is 2340 - 1920 = 420 taller than the design, which makes 1580, and dividing by the
    // object's own scale gives 3160.
    EXPECT_NEAR(Engine::UiTest::rectOf(g)->size().y, (2340.f - 1920.f + 0.5f * (400.f + 1920.f)) / 0.5f, 0.05f);
}

// The image covers its target whatever the target's shape: the comparison is with the target's own
// aspect, so a parent much wider than the screen is still covered edge to edge.
TEST_F(ZorvFoundationScreenAdaptation, ImageFitterCoversItsTargetKeepingTheSpriteAspect) {
    Engine::SpriteSizes::set("bg_level", {200, 100});
    struct Row {
        const char* what;
        Vec2 parent;
        Vec2 expected;
    };
    // The sprite is twice as wide as high. A 1000 by 200 parent has aspect 5, wider than the
    // sprite, so the width is matched and the height becomes 500. A 400 by 1000 parent has aspect
    // 0.4, so the height is matched and the width becomes 2000, past the parent's sides.
    for (const Row& row : {Row{"wide parent", {1000, 200}, {1000, 500}}, Row{"tall parent", {400, 1000}, {2000, 1000}},
                           Row{"screen-shaped parent", {1080, 1920}, {3840, 1920}}}) {
        SCOPED_TRACE(row.what);
        GameObject* parent = rectObject("Parent", row.parent);
        GameObject* g = rectObject("Image", {10, 10}, parent);
        g->addComponent<Engine::Image>()->setSprite("bg_level");
        auto* fitter = g->addComponent<ImageSizeFitter>();
        world.step();
        EXPECT_FLOAT_EQ(Engine::UiTest::rectOf(g)->size().x, 10.f) << "delayed by a frame";
        world.step();
        EXPECT_NEAR(Engine::UiTest::rectOf(g)->size().x, row.expected.x, 0.01f);
        EXPECT_NEAR(Engine::UiTest::rectOf(g)->size().y, row.expected.y, 0.01f);
        EXPECT_GE(Engine::UiTest::rectOf(g)->size().x, row.parent.x - 0.01f);
        EXPECT_GE(Engine::UiTest::rectOf(g)->size().y, row.parent.y - 0.01f);
        fitter->matchFromParent = false;
        // Calling fit directly works at once, without the frame of delay. The target is now the
        // design-height screen area, 1080 by 1920, which is narrower than the sprite, so the
        // height decides.
        fitter->fit();
        EXPECT_NEAR(Engine::UiTest::rectOf(g)->size().y, 1920.f, 0.01f) << "the design height at the screen's aspect";
    }
}

TEST_F(ZorvFoundationScreenAdaptation, AspectPreservingFitFollowsOneAxisOfTheParent) {
    GameObject* parent = rectObject("Parent", {600, 900});
    GameObject* byHeight = rectObject("ByHeight", {200, 100}, parent);
    auto* h = byHeight->addComponent<PreserveRectAspectWhileFittingSize>();
    h->sizeToFit = FitAxis::Height;
    // Turned off for this one only, so a single step shows both behaviours side by side: this
    // object is already fitted while the other still has its old size.
    h->fitDelayed = false;
    GameObject* byWidth = rectObject("ByWidth", {200, 100}, parent);
    byWidth->addComponent<PreserveRectAspectWhileFittingSize>()->sizeToFit = FitAxis::Width;
    world.step();
    // The 2 to 1 shape is kept at height 900, so the width is 1800 even though the parent is only
    // 600 wide. The other axis is not limited to the parent.
    EXPECT_NEAR(Engine::UiTest::rectOf(byHeight)->size().x, 1800.f, 0.01f);
    EXPECT_NEAR(Engine::UiTest::rectOf(byHeight)->size().y, 900.f, 0.01f);
    EXPECT_FLOAT_EQ(Engine::UiTest::rectOf(byWidth)->size().x, 200.f) << "delayed by a frame";
    world.step();
    EXPECT_NEAR(Engine::UiTest::rectOf(byWidth)->size().x, 600.f, 0.01f);
    EXPECT_NEAR(Engine::UiTest::rectOf(byWidth)->size().y, 300.f, 0.01f);
}

TEST_F(ZorvFoundationScreenAdaptation, AnchorPinsAWorldObjectToAnEdgeOfTheView) {
    GameObject* cam = world.create("Camera");
    cam->transform()->setPosition({10, 20, 0});
    auto* camera = cam->addComponent<Engine::Camera>();
    // The orthographic size is half the height of the view, so the edges lie that far above and
    // below the camera, and that times the aspect to its sides.
    const float halfHeight = camera->orthographicSize();
    const float halfWidth = halfHeight * Engine::Camera::aspect();
    struct Row {
        AnchorDirection direction;
        Engine::Vec3 expected;
    };
    // The offset of 1 points inwards from the chosen edge. The other coordinate keeps the object's
    // own value, 3 for left and right or 2 for up and down, and None moves nothing.
    for (const Row& row : {Row{AnchorDirection::Left, {10 - halfWidth + 1, 3, 0}}, Row{AnchorDirection::Right, {10 + halfWidth - 1, 3, 0}},
                           Row{AnchorDirection::Up, {2, 20 + halfHeight - 1, 0}}, Row{AnchorDirection::Down, {2, 20 - halfHeight + 1, 0}},
                           Row{AnchorDirection::None, {2, 3, 0}}}) {
        SCOPED_TRACE(int(row.direction));
        // Made outside the scene so that the camera, offset and direction are set before it is
        // attached. The position is checked right after attaching, without a step, so fields set
        // later would come too late.
        auto object = GameObject::make("Pinned");
        object->transform()->setPosition({2, 3, 0});
        auto* anchor = object->addComponent<AnchorNonCanvas>();
        anchor->targetCamera = camera;
        anchor->anchorOffset = 1;
        anchor->anchorDirection = row.direction;
        GameObject* placed = GameObject::attach(std::move(object));
        EXPECT_NEAR(placed->transform()->position().x, row.expected.x, 1e-4f);
        EXPECT_NEAR(placed->transform()->position().y, row.expected.y, 1e-4f);
    }
}

TEST_F(ZorvFoundationScreenAdaptation, AspectTableInterpolatesExtrapolatesAndPicksTheNearerSprite) {
    setScreen(1080, 1920); // aspect 0.5625
    GameObject* g = world.create("Art");
    auto* art = g->addComponent<AspectRatioBehavior>();
    art->updateSprites = true;
    auto* renderer = g->addComponent<Engine::SpriteRenderer>();
    // The rows are listed from wide to tall, and the results must not depend on them being in
    // ascending order.
    art->ratios = {RatioToImage(0.75f, 2.f, {10, 0, 0}, "wide"), RatioToImage(0.5f, 1.f, {0, 0, 0}, "tall")};
    world.steps(2); // the sprite switch, then the table: one change a frame
    // t = (0.5625 - 0.5) / 0.25 = 0.25
    EXPECT_NEAR(g->transform()->localScale().x, 1.25f, 1e-5f);
    EXPECT_NEAR(g->transform()->localPosition().x, 2.5f, 1e-5f);
    // The aspect 0.5625 is 0.0625 away from the tall row and 0.1875 from the wide one. Sprites
    // cannot be blended, so the nearer row supplies its own.
    EXPECT_EQ(renderer->sprite(), "tall");

    setScreen(1080, 1080); // aspect 1: beyond the table, t = 2
    world.step();
    EXPECT_FLOAT_EQ(art->currRatio, 1.f);
    // From 1 at t = 0 and 2 at t = 1, t = 2 gives 1 + 2 * (2 - 1) = 3.
    EXPECT_NEAR(g->transform()->localScale().x, 3.f, 1e-5f) << "extrapolated, not clamped";
    EXPECT_EQ(renderer->sprite(), "wide");

    // With one row there is no second point to interpolate towards, so its scale and sprite are
    // taken as they are, although its ratio of 0.3 is far from the screen's 1.
    art->ratios = {RatioToImage(0.3f, 0.5f, {1, 2, 3}, "only")};
    world.step();
    EXPECT_FLOAT_EQ(g->transform()->localScale().x, 0.5f) << "one row always applies";
    EXPECT_EQ(renderer->sprite(), "only");
    world.step();
    EXPECT_FALSE(art->isDirty()) << "nothing changed since";

    RatioToImage a(0.5f, "s");
    RatioToImage b = a;
    // Positions are compared with a tolerance: a shift of a millionth still counts as equal and
    // one of about a ten-thousandth does not. A null argument is unequal and must not be read.
    b.lPosition.x += 1e-6f;
    EXPECT_TRUE(a.IsEqual(&b));
    b.lPosition.x += 1e-4f;
    EXPECT_FALSE(a.IsEqual(&b));
    EXPECT_FALSE(a.IsEqual(nullptr));
}

TEST_F(ZorvFoundationScreenAdaptation, SafeAreaKeepsChosenSidesAtTheScreenEdge) {
    const Engine::Rect notched{30, 80, 1020, 1760}; // insets: left 30, right 30, bottom 80, top 80
    struct Row {
        const char* what;
        bool conformX, top;
        Vec2 min, max;
    };
    // Anchors are fractions of the screen: the right edge is (30 + 1020) / 1080 and the top edge
    // (80 + 1760) / 1920. Switching the top off moves that edge to 1, and switching ConformX off
    // gives the full width from 0 to 1.
    for (const Row& row : {Row{"all sides", true, true, {30.f / 1080, 80.f / 1920}, {1050.f / 1080, 1840.f / 1920}},
                           Row{"top at the edge", true, false, {30.f / 1080, 80.f / 1920}, {1050.f / 1080, 1.f}},
                           Row{"no horizontal insets", false, true, {0, 80.f / 1920}, {1, 1840.f / 1920}}}) {
        SCOPED_TRACE(row.what);
        GameObject* g = rectObject("Panel", {10, 10});
        auto* area = g->addComponent<SafeArea>();
        area->ConformX = row.conformX;
        area->top = row.top;
        area->ApplySafeArea(notched);
        EXPECT_NEAR(Engine::UiTest::rectOf(g)->anchorMin().x, row.min.x, 1e-5f);
        EXPECT_NEAR(Engine::UiTest::rectOf(g)->anchorMin().y, row.min.y, 1e-5f);
        EXPECT_NEAR(Engine::UiTest::rectOf(g)->anchorMax().x, row.max.x, 1e-5f);
        EXPECT_NEAR(Engine::UiTest::rectOf(g)->anchorMax().y, row.max.y, 1e-5f);
    }
}

TEST_F(ZorvFoundationScreenAdaptation, SafeAreaRefreshesAFrameAndASecondAfterCreation) {
    GameObject* g = rectObject("Panel", {10, 10});
    auto* area = g->addComponent<SafeArea>();
    // The empty rectangle stands for "nothing applied yet". It differs from any real screen area,
    // so the first refresh is seen as a change.
    EXPECT_EQ(area->LastSafeArea, (Engine::Rect{0, 0, 0, 0}));
    world.step();
    EXPECT_EQ(area->LastSafeArea, (Engine::Rect{0, 0, 1080, 1920})) << "the null screen has no insets";
    EXPECT_EQ(Engine::UiTest::rectOf(g)->anchorMax(), (Vec2{1, 1}));

    GameObject* bare = world.create("NoRect");
    {
        // The claim has to be alive while the component is added, because the error is reported
        // during that call; the block ends its scope right afterwards.
        Engine::Testing::ExpectError claim(world, "'NoRect' has no rectangle transform");
        bare->addComponent<SafeArea>();
    }
    // An object without a rectangle cannot be fitted, and the component answers by destroying the
    // whole object, not just itself.
    EXPECT_TRUE(bare->isDestroyed());
}

TEST_F(ZorvFoundationScreenAdaptation, OrientationTrackerFollowsUprightReadingsOnly) {
    // Listening starts before the tracker exists, so an event sent for the starting orientation
    // would be counted too; none is expected.
    OrientationChanges changes;
    GameObject* g = world.create("Tracker");
    auto* tracker = g->addComponent<OrientationTracker>();
    tracker->onlyTriggerEvent = true;
    world.step();
    EXPECT_EQ(tracker->currentOrientation, DisplayOrientation::Portrait);
    // A device lying flat or giving no reading says nothing about which way is up, so the last
    // known orientation must stand. Each reading is held for 0.6 s to give the tracker time to
    // look at it.
    for (DeviceOrientation ignored : {DeviceOrientation::FaceUp, DeviceOrientation::FaceDown, DeviceOrientation::Unknown}) {
        OrientationTracker::deviceOrientation = ignored;
        world.advance(0.6);
    }
    EXPECT_EQ(int(changes.seen.size()), 0);
    OrientationTracker::deviceOrientation = DeviceOrientation::LandscapeLeft;
    world.advance(0.3);
    world.advance(0.3);
    // The reading stays the same over both waits, and the change is reported once, not each time
    // the tracker looks.
    EXPECT_EQ(int(changes.seen.size()), 1);
    EXPECT_EQ(changes.seen.back(), DisplayOrientation::LandscapeLeft);
    EXPECT_EQ(Device::screenOrientation(), DisplayOrientation::Portrait) << "only the event";
    // From here on the tracker may also set the screen orientation, and the change back to
    // portrait still has to send its event.
    tracker->onlyTriggerEvent = false;
    OrientationTracker::deviceOrientation = DeviceOrientation::Portrait;
    world.advance(0.6);
    EXPECT_EQ(int(changes.seen.size()), 2);
    EXPECT_EQ(Device::screenOrientation(), DisplayOrientation::Portrait);
}
