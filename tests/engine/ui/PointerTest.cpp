/*
 * Sends pointer presses, moves and releases at screen points and checks who receives them: the
 * topmost button, an object behind the UI, a scroll view or a slider. Who wins depends on canvas
 * order, sibling order, groups and raycaster priority, and listeners attached by the tests record
 * the outcome. Down, move and up take effect at the next step, and each test runs a step after
 * building its tree, before the first press. Points follow from the rectangles' edges on a 1080 by
 * 1920 screen with y upwards, so moving a widget means choosing them again.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/input/PointerRouter.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/TestSupport.h"

namespace Keldo::Engine {
namespace {

using namespace UiTest;

// Two buttons overlapping in the middle of the screen: "below" first, "above" drawn over it.
struct TwoButtons {
    Testing::TestWorld world;
    GameObject* canvas = makeCanvas();
    GameObject* root = nullptr;
    int below = 0, above = 0;

    // The click handlers capture this object's address, so it has to stay where it was built. The
    // holder carries the group under test; it fills the screen but takes no tap itself, so one
    // beside the upper button still reaches the lower.
    explicit TwoButtons(std::optional<UiGroup> aboveGroup = {}, bool aboveInteractable = true) {
        root = place(UiNode{.id = "root",
                            .rect = UiRect::fill(),
                            .children = {UiNode{.id = "below", .kind = UiKind::Button, .rect = UiRect::center({400, 200}, {-100, 0})},
                                         UiNode{.id = "aboveHolder",
                                                .rect = UiRect::fill(),
                                                .group = aboveGroup,
                                                .children = {UiNode{.id = "above", .kind = UiKind::Button,
                                                                    .rect = UiRect::center({400, 200}, {100, 0}),
                                                                    .interactable = aboveInteractable}}}}},
                     canvas);
        UiBindings ui(*root);
        ui.onClick("below", [this] { ++below; });
        ui.onClick("above", [this] { ++above; });
        world.step();
    }
};

// One button covers x 240 to 640, the other 440 to 840, both y 860 to 1060, so 540 lies in both
// and 360 in the first alone.
constexpr Vec2 kOverlap{540, 960};
constexpr Vec2 kBelowOnly{360, 960};

TEST(UiPointer, ATapReachesOnlyTheTopmostButton) {
    TwoButtons t;
    t.world.tap(kOverlap);
    EXPECT_EQ(t.above, 1);
    EXPECT_EQ(t.below, 0);
    t.world.tap(kBelowOnly);
    EXPECT_EQ(t.below, 1);
    t.world.tap({50, 50});
    EXPECT_EQ(t.above + t.below, 2);

    // Sibling order is draw order: moved to the top, the other button takes the overlap.
    UiBindings(*t.root).object("below").transform()->setAsLastSibling();
    t.world.tap(kOverlap);
    EXPECT_EQ(t.below, 2);
    EXPECT_EQ(t.above, 1);
}

TEST(UiPointer, CanvasGroupsAndInteractableDecideWhoGetsTheTap) {
    struct Case {
        const char* name;
        std::optional<UiGroup> group;
        bool interactable;
        int above, below;
    };
    // Blocking and being interactable are separate: a button that cannot be clicked still keeps
    // the tap from the one below, giving 0 and 0. Here only the group that lets raycasts through
    // passes the tap on, giving 0 and 1.
    const Case cases[] = {
        {"group blocking raycasts", UiGroup{.blocksRaycasts = true}, true, 1, 0},
        {"group letting raycasts through", UiGroup{.blocksRaycasts = false}, true, 0, 1},
        {"group not interactable: takes the tap, no click", UiGroup{.interactable = false}, true, 0, 0},
        {"button not interactable: takes the tap, no click", std::nullopt, false, 0, 0},
    };
    for (const Case& c : cases) {
        TwoButtons t(c.group, c.interactable);
        t.world.tap(kOverlap);
        EXPECT_EQ(t.above, c.above) << c.name;
        EXPECT_EQ(t.below, c.below) << c.name;
    }
}

TEST(UiPointer, ReleasingElsewhereDoesNotClick) {
    TwoButtons t;
    t.world.pointerDown(kOverlap);
    t.world.step();
    t.world.pointerUp({1000, 100});
    t.world.step();
    EXPECT_EQ(t.above + t.below, 0);
}

TEST(UiPointer, AHigherCanvasIsOnTopWhateverItsCreationOrder) {
    Testing::TestWorld world;
    GameObject* top = makeCanvas(10, "Top");
    GameObject* bottom = makeCanvas(0, "Bottom");
    int topClicks = 0, bottomClicks = 0;
    UiBindings(*place(UiNode{.id = "t", .kind = UiKind::Button, .rect = UiRect::fill()}, top)).onClick("t", [&] { ++topClicks; });
    UiBindings(*place(UiNode{.id = "b", .kind = UiKind::Button, .rect = UiRect::fill()}, bottom)).onClick("b", [&] { ++bottomClicks; });
    world.step();
    world.tap({500, 500});
    EXPECT_EQ(topClicks, 1);
    EXPECT_EQ(bottomClicks, 0);
}

struct WorldTarget : Component, IPointerTarget {
    std::vector<std::string> calls;
    void onPointerPress(const PointerEventData&) override { calls.push_back("press"); }
    void onPointerHold(const PointerEventData&) override { calls.push_back("hold"); }
    void onPointerRelease(const PointerEventData&) override { calls.push_back("release"); }
    void onPointerReleaseAsClick(const PointerEventData&) override { calls.push_back("click"); }
};

// Plays the world behind the UI by answering for the left half of the screen. Its priority ranks
// it behind the UI, and its object must be set before a pointer arrives.
struct FakeWorldRaycaster : IPointerRaycaster {
    GameObject* object = nullptr;
    Rect area{0, 0, 540, 1920};
    int raycastPriority() const override { return PointerRouter::kWorldPriority; }
    bool raycast(Vec2 p, PointerHit& hit) override {
        if (!area.contains(p)) return false;
        hit.object = object;
        return true;
    }
};

TEST(UiPointer, WorldObjectsGetThePointerOnlyWhereNoUiTakesIt) {
    Testing::TestWorld world;
    GameObject* canvas = makeCanvas();
    place(UiNode{.kind = UiKind::Image, .rect = UiRect::at({0, 1}, {}, {1080, 400})}, canvas);
    GameObject* thing = world.create("thing");
    auto* target = thing->addComponent<WorldTarget>();
    FakeWorldRaycaster raycaster;
    raycaster.object = thing;
    PointerRouter::addRaycaster(&raycaster);
    world.step();

    // This point is inside the raycaster's area too, so it is the image, covering y 1520 to 1920,
    // that keeps the press from the object.
    world.tap({100, 1800}); // under the UI image
    EXPECT_TRUE(target->calls.empty());

    // The first step gives press and hold together, the second a further hold, and the step with
    // the release gives no hold. The release is 10 away from the press but still on the object, so
    // it counts as a click.
    world.pointerDown({100, 500});
    world.step();
    world.step();
    world.pointerUp({110, 500});
    world.step();
    EXPECT_EQ(target->calls, (std::vector<std::string>{"press", "hold", "hold", "release", "click"}));

    target->calls.clear();
    world.pointerDown({100, 500});
    world.step();
    world.pointerUp({900, 500}); // released off the object
    world.step();
    EXPECT_EQ(target->calls, (std::vector<std::string>{"press", "hold", "release"}));
    // The router was given the address of a local object, so it must be taken out before the test
    // returns. An ASSERT placed above would skip this line when it fails.
    PointerRouter::removeRaycaster(&raycaster);
}

// The view covers y 660 to 1260 and its rows of 100 are stacked from the top. With 20 rows the
// content is 2000 high and can scroll by 1400.
UiNode list(int rows) {
    UiNode n{.id = "list",
             .kind = UiKind::ScrollView,
             .rect = UiRect::center({600, 600}),
             .color = Color::gray(),
             .layout = {.kind = UiLayout::Kind::Vertical, .spacing = 0}};
    for (int i = 0; i < rows; ++i)
        n.children.push_back(UiNode{.id = "row" + std::to_string(i), .kind = UiKind::Button, .rect = UiRect::center({600, 100})});
    return n;
}

TEST(UiScrollView, ADragMovesTheContentAndReleasesWithInertia) {
    Testing::TestWorld world;
    GameObject* canvas = makeCanvas();
    UiBindings ui(*place(list(20), canvas));
    auto& scroll = ui.get<ScrollView>("list");
    int clicks = 0, changes = 0;
    ui.onClick("row3", [&] { ++clicks; });
    scroll.onValueChanged.addListener([&](Vec2) { ++changes; });
    world.step();
    ASSERT_NEAR(scroll.content()->size().y, 2000, 0.01f);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1, 1e-4f);

    // Press on a row, drag the list up by 300 over ten frames.
    Vec2 p{540, 900};
    // y 900 is 360 below the view's top, which is on row3, the row whose clicks are counted.
    world.pointerDown(p);
    world.step();
    // The first move of 30 goes into passing the drag threshold and does not shift the content,
    // which leaves 300 - 30 = 270.
    for (int i = 1; i <= 10; ++i) {
        world.pointerMove({p.x, p.y + 30.f * float(i)});
        world.step();
    }
    float dragged = scroll.content()->anchoredPosition().y;
    EXPECT_NEAR(dragged, 270, 0.5f) << "the drag starts where it passed the threshold";
    EXPECT_TRUE(scroll.isDragging());
    world.pointerUp({p.x, p.y + 300});
    world.step();
    EXPECT_EQ(clicks, 0) << "a drag started on a button must not click it";
    EXPECT_GT(scroll.velocity().y, 100);

    float afterRelease = scroll.content()->anchoredPosition().y;
    world.steps(10);
    float later = scroll.content()->anchoredPosition().y;
    EXPECT_GT(later, afterRelease + 50) << "keeps moving after the release";
    world.advance(6);
    float settled = scroll.content()->anchoredPosition().y;
    // The check is for an exact zero: the slowing motion must come to a full stop, or the content
    // would creep on and fail the next check.
    EXPECT_EQ(scroll.velocity().y, 0);
    world.steps(5);
    EXPECT_EQ(scroll.content()->anchoredPosition().y, settled) << "and then stops";
    EXPECT_LT(settled, 1400.1f);
    EXPECT_GT(changes, 10);
    EXPECT_LT(scroll.verticalNormalizedPosition(), 1);
}

TEST(UiScrollView, PulledPastItsStartItSpringsBack) {
    Testing::TestWorld world;
    GameObject* canvas = makeCanvas();
    UiBindings ui(*place(list(20), canvas));
    auto& scroll = ui.get<ScrollView>("list");
    world.step();
    world.pointerDown({540, 900});
    world.step();
    // Pulls down by 200 in all while the list is already at its top, so the offset goes negative,
    // but less far than the pointer went.
    for (int i = 1; i <= 5; ++i) {
        world.pointerMove({540, 900 - 40.f * float(i)});
        world.step();
    }
    float pulled = scroll.content()->anchoredPosition().y;
    EXPECT_LT(pulled, -20);
    EXPECT_GT(pulled, -200) << "rubber band: less than the pointer moved";
    world.pointerUp({540, 700});
    world.advance(2);
    EXPECT_NEAR(scroll.content()->anchoredPosition().y, 0, 0.5f);
}

TEST(UiScrollView, NormalizedPositionAndSuppressedDrags) {
    Testing::TestWorld world;
    GameObject* canvas = makeCanvas();
    UiBindings ui(*place(list(20), canvas));
    auto& scroll = ui.get<ScrollView>("list");
    world.step();
    // 1 is the top of the list and 0 its end, so 0 gives the full range of 1400 and a half gives
    // 700.
    scroll.setVerticalNormalizedPosition(0);
    EXPECT_NEAR(scroll.content()->anchoredPosition().y, 1400, 0.01f);
    scroll.setVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(scroll.content()->anchoredPosition().y, 700, 0.01f);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.5f, 1e-4f);
    // The view's top at 960 + 300, raised by the scrolled 700, less seven rows and half of the
    // eighth, puts the centre of row7 at 1210.
    EXPECT_NEAR(ui.object("row7").transform()->position().y, 960 + 300 + 700 - 750, 0.01f);
}

struct LockedScrollView : ScrollView {
    bool locked = true;
    // Holding back this one event is enough: without a begun drag, the later moves leave the
    // content where it is.
    void onBeginDrag(PointerEventData& e) override {
        if (!locked) ScrollView::onBeginDrag(e);
    }
};

TEST(UiScrollView, ASubclassCanSuppressDragging) {
    Testing::TestWorld world;
    GameObject* canvas = makeCanvas();
    GameObject* view = place(UiNode{.id = "v", .kind = UiKind::Image, .rect = UiRect::center({600, 600}),
                                    .children = {UiNode{.id = "content", .rect = UiRect::at({0, 1}, {}, {600, 2000})}}},
                             canvas);
    auto* scroll = view->addComponent<LockedScrollView>();
    scroll->horizontal = false;
    scroll->setContent(rectOf(view->child(0)));
    world.step();
    // Locked goes first, as its check needs the content still at 0. The move of 20 passes the
    // threshold, so when unlocked the following 180 scrolls the content, above the 150 asked for.
    for (bool locked : {true, false}) {
        scroll->locked = locked;
        world.pointerDown({540, 900});
        world.step();
        world.pointerMove({540, 920});
        world.step();
        world.pointerMove({540, 1100});
        world.step();
        world.pointerUp({540, 1100});
        world.step();
        if (locked) EXPECT_EQ(scroll->content()->anchoredPosition().y, 0);
        else EXPECT_GT(scroll->content()->anchoredPosition().y, 150);
    }
}

// A bar of 800 by 60 in the middle of a new canvas, from 0 to 10, at 2.
Slider& placeSlider() {
    // Makes its own canvas, so a test world must exist first. The bindings end with this function,
    // but the slider belongs to the tree, so the reference holds as long as the tree does.
    UiBindings ui(*place(UiNode{.id = "s", .kind = UiKind::Slider, .rect = UiRect::center({800, 60}),
                                .slider = {.min = 0, .max = 10, .value = 2}},
                         makeCanvas()));
    return ui.get<Slider>("s");
}

// The fill shows the value by its filled image where it has one, else by its anchors, whatever
// became of its images since the last value.
TEST(UiSlider, TheFillFollowsItsImagesAsTheyChange) {
    const struct {
        const char* change;
        std::function<void(GameObject& fill)> apply;
        bool filled;
    } cases[] = {
        {"nothing", [](GameObject&) {}, false},
        {"its image becomes a filled one", [](GameObject& fill) { fill.getComponent<Image>()->setType(Image::Type::Filled); }, true},
        {"its image is replaced by a filled one",
         [](GameObject& fill) {
             destroy(fill.getComponent<Image>());
             fill.addComponent<Image>()->setType(Image::Type::Filled);
         },
         true},
        {"its image goes", [](GameObject& fill) { destroy(fill.getComponent<Image>()); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        Testing::TestWorld world;
        Slider& slider = placeSlider();
        GameObject& fill = *slider.fillRect()->gameObject();
        ASSERT_NE(fill.getComponent<Image>(), nullptr);
        // Runs the slider with its first image before the change, so that a remembered image would
        // be out of date afterwards.
        world.step();
        c.apply(fill);
        world.step();
        slider.setValue(4);
        world.step();
        // At 4 of 10 a filled image keeps the full 800 and draws 0.4 of it. Otherwise the anchors
        // move and the rectangle shrinks to 320, with a remaining image left at 1.
        if (c.filled) {
            EXPECT_NEAR(fill.getComponent<Image>()->fillAmount(), 0.4f, 1e-5f);
            expectRect(slider.fillRect()->worldRect(), {140, 930, 800, 60}, "a filled image spans the bar");
        } else {
            if (Image* image = fill.getComponent<Image>()) {
                EXPECT_EQ(image->fillAmount(), 1.f);
            }
            expectRect(slider.fillRect()->worldRect(), {140, 930, 320, 60}, "the fill stretched to the value");
        }
        // Taken from the bar, an image added later to the fill is found.
        RectTransform* plain =
            rectOf(GameObject::attach(GameObject::makeWith<RectTransform>("Fill2"), slider.fillRect()->parentRect()));
        // This rectangle has no image when the slider receives it, so a lookup made here alone
        // would miss the one added on the next line.
        slider.setFillRect(plain);
        plain->gameObject()->addComponent<Image>()->setType(Image::Type::Filled);
        slider.setValue(5);
        EXPECT_NEAR(plain->gameObject()->getComponent<Image>()->fillAmount(), 0.5f, 1e-5f);
    }
}

TEST(UiSlider, PressingAndDraggingSetTheValue) {
    Testing::TestWorld world;
    Slider& slider = placeSlider();
    std::vector<float> told;
    slider.onValueChanged.addListener([&](float v) { told.push_back(v); });
    world.step();
    expectRect(slider.fillRect()->worldRect(), {140, 930, 160, 60}, "fill at 2 of 10");

    // A press alone sets the value: 600 of 800 along the bar is 7.5, and the move to 200 gives
    // 2.5. The release at the same point changes nothing, hence two notices.
    world.pointerDown({140 + 600, 960});
    world.step();
    EXPECT_NEAR(slider.value(), 7.5f, 1e-3f);
    world.pointerMove({140 + 200, 960});
    world.step();
    world.pointerUp({140 + 200, 960});
    world.step();
    EXPECT_NEAR(slider.value(), 2.5f, 1e-3f);
    ASSERT_EQ(told.size(), 2u);
    expectRect(slider.fillRect()->worldRect(), {140, 930, 200, 60}, "fill follows the value");

    // 2.5 becomes 2, not 3, and this counts as a change, so it is the third notice. The silent 99
    // is clamped to 10 without a fourth.
    slider.setWholeNumbers(true);
    EXPECT_EQ(slider.value(), 2);
    slider.setValueWithoutNotify(99);
    EXPECT_EQ(slider.value(), 10);
    EXPECT_EQ(told.size(), 3u);
}

} // namespace
} // namespace Keldo::Engine
