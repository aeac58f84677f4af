/*
 * Checks two separate things: the screen figures that Device derives from a backend's size and the
 * chosen orientation, and the order in which BackPressHandler offers the back key to its
 * listeners. The Device tests start a frame loop on a backend of fixed size, set the orientation
 * and read the static results. The back key tests create views that list themselves when enabled,
 * press the key for one frame at a time and compare the recorded tags.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/loop/FrameLoop.h"
#include "engine/scene/Engine.h"
#include "engine/testing/TestWorld.h"
#include "ZorvFoundation/Utility/BackPressHandler.h"
#include "ZorvFoundation/Utility/Device.h"

using namespace Keldo;
using namespace Keldo::Engine;
using Keldo::Engine::Testing::TestWorld;

namespace {

// Reports a fixed screen size and does nothing else: no input, no drawing, and a clock that stays
// at 0.
class SizedBackend : public Backend {
public:
    explicit SizedBackend(Vec2 size) : size_(size) {}
    const char* name() const override { return "sized"; }
    void pollEvents(std::vector<InputEvent>&) override {}
    void present(const DrawList&) override {}
    bool saveScreenshot(const DrawList&, const std::string&) override { return false; }
    Vec2 screenSize() const override { return size_; }
    double seconds() const override { return 0; }

private:
    Vec2 size_;
};

// One reported size and orientation with the figures expected from them; width and height are
// those after turning to the orientation.
struct ScreenCase {
    Vec2 reported;
    DisplayOrientation orientation;
    int width, height;
    float aspect, expandedWidth, expandedHeight, matchedWidthHeight, matchedHeightWidth;
};

} // namespace

TEST(DeviceTest, ScreenAndAdaptiveSizes) {
    // The portrait design size is 1080 by 1920, aspect 0.5625. At aspect 0.45 the expanded size
    // keeps the width and grows the height to 1080 / 0.45 = 2400; at 0.75 it keeps the height and
    // grows the width to 1920 * 0.75 = 1440. Matching the width gives a height of 1080 / aspect,
    // and matching the height a width of 1920 * aspect, so 864 at 0.45.
    const ScreenCase cases[] = {
        {{1080, 2400}, DisplayOrientation::Portrait, 1080, 2400, 0.45f, 1080, 2400, 2400, 864},
        {{1536, 2048}, DisplayOrientation::Portrait, 1536, 2048, 0.75f, 1440, 1920, 1440, 1440},
        {{2400, 1080}, DisplayOrientation::PortraitUpsideDown, 1080, 2400, 0.45f, 1080, 2400, 2400, 864},
        {{1080, 2400}, DisplayOrientation::LandscapeLeft, 2400, 1080, 2400.f / 1080.f, 2400, 1080, 1920 * 1080.f / 2400,
         2400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.reported.x << "x" << c.reported.y << " orientation " << int(c.orientation));
        // The loop owns the backend and must exist before the orientation is set, so that the
        // figures are worked out from this case's size.
        Keldo::Engine::FrameLoop engine(std::make_unique<SizedBackend>(c.reported));
        Device::setScreenOrientation(c.orientation);
        EXPECT_EQ(Device::screenOrientation(), c.orientation);
        EXPECT_EQ(Device::screenWidth, c.width);
        EXPECT_EQ(Device::screenHeight, c.height);
        EXPECT_FLOAT_EQ(Device::screenAspect, c.aspect);
        EXPECT_FLOAT_EQ(Device::expandedWidth, c.expandedWidth);
        EXPECT_FLOAT_EQ(Device::expandedHeight, c.expandedHeight);
        EXPECT_FLOAT_EQ(Device::matchedWidthWidth, Device::orientedDesignWidth());
        EXPECT_FLOAT_EQ(Device::matchedWidthHeight, c.matchedWidthHeight);
        EXPECT_FLOAT_EQ(Device::matchedHeightWidth, c.matchedHeightWidth);
        EXPECT_FLOAT_EQ(Device::matchedHeightHeight, Device::orientedDesignHeight());
    }
}

// A screen without area (a minimised window) keeps every size finite: the design size itself.
TEST(DeviceTest, AScreenWithoutAreaGivesTheDesignSizes) {
    // Plain division would fail in different places: a zero height breaks width / height, while a
    // zero width gives aspect 0 and breaks the later division by the aspect.
    for (Vec2 reported : {Vec2{1080, 0}, Vec2{0, 1920}, Vec2{0, 0}}) {
        SCOPED_TRACE(testing::Message() << reported.x << "x" << reported.y);
        Keldo::Engine::FrameLoop engine(std::make_unique<SizedBackend>(reported));
        Device::setScreenOrientation(DisplayOrientation::Portrait);
        EXPECT_FLOAT_EQ(Device::expandedWidth, 1080);
        EXPECT_FLOAT_EQ(Device::expandedHeight, 1920);
        EXPECT_FLOAT_EQ(Device::matchedWidthHeight, 1920);
        EXPECT_FLOAT_EQ(Device::matchedHeightWidth, 1080);
    }
}

TEST(DeviceTest, OrientedDesignSizeAndOrientationTests) {
    Keldo::Engine::FrameLoop engine(std::make_unique<SizedBackend>(Vec2{1080, 1920}));
    // Landscape swaps the design size to 1920 by 1080. Upside-down portrait counts as portrait and
    // as the designed orientation, with aspect 1080 / 1920 = 0.5625.
    Device::setScreenOrientation(DisplayOrientation::LandscapeRight);
    EXPECT_FLOAT_EQ(Device::orientedDesignWidth(), 1920);
    EXPECT_FLOAT_EQ(Device::orientedDesignHeight(), 1080);
    EXPECT_FALSE(Device::isOrientationPortrait());
    EXPECT_FALSE(Device::isCurrentOrientationSameWithDesignedOne());
    Device::setScreenOrientation(DisplayOrientation::PortraitUpsideDown);
    EXPECT_FLOAT_EQ(Device::orientedDesignWidth(), 1080);
    EXPECT_FLOAT_EQ(Device::orientedDesignAspect(), 0.5625f);
    EXPECT_TRUE(Device::isOrientationPortrait());
    EXPECT_TRUE(Device::isCurrentOrientationSameWithDesignedOne());
}

// Cores and clock are passed in, so the result does not depend on the machine running the test.
// Neither decides alone: 2000 MHz is XHigh on eight cores but Low on two.
TEST(DeviceTest, PerformanceClassFromCoresAndFrequency) {
    using P = Device::DevicePerformance;
    const struct {
        int cores, mhz;
        P expected;
    } cases[] = {
        {8, 1800, P::High}, {8, 2000, P::XHigh}, {4, 1800, P::High},  {4, 1700, P::Medium},
        {4, 1300, P::Low},  {2, 2000, P::Low},   {2, 2100, P::Medium}, {3, 1399, P::Low},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Device::performanceFor(c.cores, c.mhz), c.expected) << c.cores << " cores at " << c.mhz;
}

namespace {

// Points at the running test's list. TearDown clears it because the fixture destroys presses
// before world, and a view must not write to a list that is gone.
std::vector<std::string>* gPresses = nullptr;

// A popup-like listener: handles the key (and leaves the stack) unless told to refuse.
class View : public Component, public BackPressListener {
public:
    View(std::string name, bool handlesBack) : tag(std::move(name)), handles(handlesBack) {}
    std::string tag;
    bool handles;
    // Listing follows the enabled state, so creating a view puts it on top and deactivating its
    // object takes it off.
    void onEnable() override { BackPressHandler::addListener(this); }
    void onDisable() override { BackPressHandler::removeListener(this); }
    bool onBackPress() override {
        if (gPresses) gPresses->push_back(tag);
        // True lets the handler drop this listener; false keeps it listed. The tag is recorded
        // either way.
        return handles;
    }
};

class BackPressHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        gPresses = &presses;
        world.create("handler")->addComponent<BackPressHandler>();
    }
    void TearDown() override { gPresses = nullptr; }
    View* view(const std::string& tag, bool handles = true) {
        return world.create(tag)->addComponent<View>(tag, handles);
    }
    void press() {
        world.pressBack();
        world.step();
    }
    TestWorld world;
    std::vector<std::string> presses;
};

} // namespace

// Each press goes to one listener, newest first: B, then A, then nobody. B is already unlisted
// when its object is deactivated, so that second removal must not disturb A.
TEST_F(BackPressHandlerTest, KeyReachesNewestListenerOnly) {
    press();
    EXPECT_TRUE(presses.empty());
    View* a = view("A");
    View* b = view("B");
    press();
    EXPECT_EQ(presses, (std::vector<std::string>{"B"}));
    EXPECT_FALSE(BackPressHandler::isListening(b));
    b->gameObject()->setActive(false); // its close finishing later changes nothing
    press();
    EXPECT_EQ(presses, (std::vector<std::string>{"B", "A"}));
    EXPECT_FALSE(BackPressHandler::isListening(a));
    press();
    EXPECT_EQ(presses.size(), 2u);
}

// The refusing panel is on top, so it gets both presses; the popup below hears neither, and both
// stay listed.
TEST_F(BackPressHandlerTest, RefusingListenerStaysAndKeepsTheKeyFromOlderOnes) {
    view("popup");
    view("panel", false);
    press();
    press();
    EXPECT_EQ(presses, (std::vector<std::string>{"panel", "panel"}));
    EXPECT_EQ(BackPressHandler::listenerCount(), 2);
}

TEST_F(BackPressHandlerTest, AddingTwiceListsOnceAndRemovingAnUnknownDoesNothing) {
    View* a = view("A");
    // The view listed itself on being enabled, so this is the second add of the same listener.
    BackPressHandler::addListener(a);
    EXPECT_EQ(BackPressHandler::listenerCount(), 1);
    struct Stray : BackPressListener {
        bool onBackPress() override { return true; }
    } stray;
    BackPressHandler::removeListener(&stray);
    EXPECT_EQ(BackPressHandler::listenerCount(), 1);
    a->gameObject()->setActive(false);
    EXPECT_EQ(BackPressHandler::listenerCount(), 0);
}

// While the opener handles the key, B is pushed above it. Removing whatever is on top afterwards
// would drop B, so the handler has to remove the listener it called. That also unlists the opener
// before this local object goes out of scope.
TEST_F(BackPressHandlerTest, ListenerThatOpensAnotherViewWhileHandlingLeavesByIdentity) {
    View* a = view("A");
    View* opened = nullptr;
    struct Opener : BackPressListener {
        std::function<void()> open;
        bool onBackPress() override {
            open();
            return true;
        }
    } opener;
    opener.open = [&] { opened = view("B"); };
    BackPressHandler::addListener(&opener);
    press();
    EXPECT_FALSE(BackPressHandler::isListening(&opener));
    EXPECT_TRUE(BackPressHandler::isListening(opened));
    EXPECT_TRUE(BackPressHandler::isListening(a));
}
