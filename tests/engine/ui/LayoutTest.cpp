/*
 * Checks where rectangles land on a 1080 by 1920 design screen whose origin is bottom-left with y
 * upwards. The first tests read rectangles straight from anchors, pivots and parents, with no
 * frame run. The later ones go through layout groups, fitters and size sources, where a world step
 * or layoutNow must run before sizes are true, and some compare a partial pass with a pass over
 * everything. The last uses a backend with its own safe area. Expected rectangles are x, y, width,
 * height, so changing an input means working them out again.
 */
#include <gtest/gtest.h>

#include "engine/loop/FrameLoop.h"
#include "engine/platform/Backend.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/SafeAreaFitter.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/TestSupport.h"

namespace Keldo::Engine {
namespace {

using namespace UiTest;

struct AnchorCase {
    const char* name;
    UiRect rect;
    Rect expected;
};

TEST(UiRectTransform, AnchorsPivotsAndSizesAgainstTheDesignScreen) {
    Testing::TestWorld world;
    GameObject* canvas = makeCanvas();
    // A rectangle is written as anchor min, anchor max, pivot, offset and size delta. The delta
    // adds to the span between the anchors: in the last case half of 1080 gives a width of 540,
    // and 1920 - 1000 gives a height of 920. The corner case has its pivot on its anchor, so it
    // starts at 1080 - 20 - 100 = 960 and 1920 - 30 - 50 = 1840.
    const AnchorCase cases[] = {
        {"centred point", UiRect::center({200, 100}), {440, 910, 200, 100}},
        {"top-right corner, inset", UiRect::at({1, 1}, {-20, -30}, {100, 50}), {960, 1840, 100, 50}},
        {"stretched with margins", UiRect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-40, -60}}, {20, 30, 1040, 1860}},
        {"top strip", UiRect::top(100, 10), {0, 1810, 1080, 100}},
        {"pivot bottom-left at centre anchor", UiRect{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 20}, {100, 100}}, {550, 980, 100, 100}},
        {"stretched offset off-centre", UiRect{{0, 0}, {0.5f, 1}, {0, 0}, {10, 0}, {0, -1000}}, {10, 0, 540, 920}},
    };
    for (const AnchorCase& c : cases) {
        GameObject* g = place(UiNode{.id = c.name, .rect = c.rect}, canvas);
        expectRect(rectOf(g)->worldRect(), c.expected, c.name);
    }
}

TEST(UiRectTransform, NestedRectsFollowTheirParentsSizeScaleAndReparenting) {
    Testing::TestWorld world;
    GameObject* canvas = makeCanvas();
    GameObject* panel = place(UiNode{.id = "panel", .rect = UiRect::center({400, 400}),
                                     .children = {UiNode{.id = "corner", .rect = UiRect::at({0, 0}, {10, 10}, {50, 50})},
                                                  UiNode{.id = "half", .rect = UiRect{{0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}}}}},
                              canvas);
    UiBindings ui(*panel);
    RectTransform* corner = rectOf(&ui.object("corner"));
    RectTransform* half = rectOf(&ui.object("half"));
    // The panel covers 340 to 740 across and 760 to 1160 up, so a corner inset by 10 starts at
    // 350, 770, and the right half starts at 540.
    expectRect(corner->worldRect(), {350, 770, 50, 50}, "corner of a centred panel");
    expectRect(half->worldRect(), {540, 760, 200, 400}, "right half");

    // Widening about the central pivot moves the left edge to 240. The corner keeps its size and
    // inset, while the half, stretched between anchors, grows from 200 to 300.
    rectOf(panel)->setSizeDelta({600, 400});
    expectRect(corner->worldRect(), {250, 770, 50, 50}, "corner after the panel widened");
    expectRect(half->worldRect(), {540, 760, 300, 400}, "right half after the panel widened");

    rectOf(panel)->setLocalScale({2, 2, 1});
    // The corner starts 290 left of and 190 below the pivot at 540, 960; a scale of 2 doubles both
    // distances and its size.
    expectRect(corner->worldRect(), {540 - 2 * 290, 960 - 2 * 190, 100, 100}, "corner of a panel scaled about its pivot");

    rectOf(panel)->setLocalScale({1, 1, 1});
    // The scale went back to 1 first, so the place kept is the unscaled one. The anchor is now the
    // canvas's bottom-left, so the offset must turn from 10, 10 into the world position.
    corner->setParent(canvas->transform(), true);
    expectRect(corner->worldRect(), {250, 770, 50, 50}, "re-parented keeping its place");
    EXPECT_NEAR(corner->anchoredPosition().x, 250, 0.01f);
    EXPECT_NEAR(corner->anchoredPosition().y, 770, 0.01f);
}

// Expected rectangles are in child order and measured from the canvas's bottom-left corner, where
// the group of 600 by 200 sits too.
struct LayoutCase {
    const char* name;
    UiLayout layout;
    std::vector<UiNode> children;
    std::vector<Rect> expected;
};

UiNode box(Vec2 size = {100, 50}) { return UiNode{.rect = UiRect::center(size)}; }
// The rectangle is a mere 10 wide, so a result at the preferred width must have come from the
// layout element.
UiNode preferring(float w, float minW = -1) {
    return UiNode{.rect = UiRect::center({10, 50}), .element = UiElement{.minWidth = minW, .preferredWidth = w}};
}

TEST(UiLayout, GroupsPlaceTheirChildren) {
    using K = UiLayout::Kind;
    // Padding reads left, right, top, bottom, so the first row starts at x 20 and y 200 - 10 - 50
    // = 140. In the squeezed row the minimums take 200 and the preferred widths want 800; 600 lies
    // two thirds of the way, giving 100 + 2/3 * 200 = 233.333 and 100 + 2/3 * 400 = 366.667. The
    // flexible child gets its 40 plus the 120 left over. The grid without a column count fits
    // three, 3 * 180 + 2 * 10 = 560, as a fourth needs 750.
    const std::vector<LayoutCase> cases = {
        {"row, padding and spacing, upper left", {.kind = K::Horizontal, .spacing = 10, .padding = {20, 0, 10, 0}},
         {box(), box(), box()}, {{20, 140, 100, 50}, {130, 140, 100, 50}, {240, 140, 100, 50}}},
        {"row centred both ways", {.kind = K::Horizontal, .align = TextAnchor::MiddleCenter},
         {box(), box(), box()}, {{150, 75, 100, 50}, {250, 75, 100, 50}, {350, 75, 100, 50}}},
        {"row controlling and expanding widths", {.kind = K::Horizontal, .controlWidth = true, .expandWidth = true},
         {box(), box(), box()}, {{0, 150, 200, 50}, {200, 150, 200, 50}, {400, 150, 200, 50}}},
        {"row at preferred widths", {.kind = K::Horizontal, .controlWidth = true},
         {preferring(100), preferring(200)}, {{0, 150, 100, 50}, {100, 150, 200, 50}}},
        {"row squeezed between min and preferred", {.kind = K::Horizontal, .controlWidth = true},
         {preferring(300, 100), preferring(500, 100)}, {{0, 150, 233.333f, 50}, {233.333f, 150, 366.667f, 50}}},
        {"column lower right", {.kind = K::Vertical, .spacing = 5, .align = TextAnchor::LowerRight},
         {box(), box(), box()}, {{500, 110, 100, 50}, {500, 55, 100, 50}, {500, 0, 100, 50}}},
        {"column controlling height of one flexible child", {.kind = K::Vertical, .controlHeight = true},
         {UiNode{.rect = UiRect::center({100, 10}), .element = UiElement{.preferredHeight = 40}},
          UiNode{.rect = UiRect::center({100, 10}), .element = UiElement{.preferredHeight = 40, .flexibleHeight = 1}}},
         {{0, 160, 100, 40}, {0, 0, 100, 160}}},
        {"grid of two fixed columns", {.kind = K::Grid, .cellSize = {100, 50}, .cellSpacing = {10, 10}, .columns = 2},
         {box({1, 1}), box({1, 1}), box({1, 1})}, {{0, 150, 100, 50}, {110, 150, 100, 50}, {0, 90, 100, 50}}},
        {"grid filling the width", {.kind = K::Grid, .cellSize = {180, 50}, .cellSpacing = {10, 10}},
         {box(), box(), box(), box()}, {{0, 150, 180, 50}, {190, 150, 180, 50}, {380, 150, 180, 50}, {0, 90, 180, 50}}},
        {"grid centred", {.kind = K::Grid, .align = TextAnchor::MiddleCenter, .cellSize = {100, 100}, .columns = 2},
         {box(), box()}, {{200, 50, 100, 100}, {300, 50, 100, 100}}},
    };
    for (const LayoutCase& c : cases) {
        Testing::TestWorld world;
        GameObject* canvas = makeCanvas();
        GameObject* group =
            place(UiNode{.rect = UiRect::at({0, 0}, {}, {600, 200}), .layout = c.layout, .children = c.children}, canvas);
        world.step();
        // A wrong count must end the test here, since the loop below indexes children by the
        // expected list.
        ASSERT_EQ(group->childCount(), int(c.expected.size())) << c.name;
        for (size_t i = 0; i < c.expected.size(); ++i)
            expectRect(rectOf(group->child(int(i)))->worldRect(), c.expected[i], std::string(c.name) + " #" + std::to_string(i));
    }
}

TEST(UiLayout, ContentSizeFitterSizesToGroupAndText) {
    Testing::TestWorld world;
    GameObject* canvas = makeCanvas();
    GameObject* list = place(UiNode{.rect = UiRect::at({0, 1}, {}, {300, 10}),
                                    .layout = {.kind = UiLayout::Kind::Vertical, .spacing = 10, .padding = {0, 0, 5, 5}},
                                    .fit = UiFit::Height,
                                    .children = {box(), box(), box()}},
                             canvas);
    GameObject* label = place(UiNode{.kind = UiKind::Text, .rect = UiRect::at({0, 0}, {}, {1, 1}), .text = "Hello",
                                     .fontSize = 36.f, .fit = UiFit::Both},
                              canvas);
    world.step();
    EXPECT_NEAR(rectOf(list)->size().y, 5 + 50 * 3 + 20 + 5, 0.01f);
    // The pivot is at the top, so growing from 10 to 5 + 150 + 20 + 5 = 180 moves the bottom edge
    // down and leaves the top at 1920.
    expectRect(rectOf(list)->worldRect(), {0, 1920 - 180, 300, 180}, "list grows downwards from its top pivot");
    expectRect(rectOf(list->child(2))->worldRect(), {0, 1920 - 175, 100, 50}, "last row");
    // One advance per letter of Hello, with 569 twice for the double l, scaled to the font size:
    // 5191 / 2048 * 36 is about 91.25.
    float helloWidth = (1540 + 1260 + 569 + 569 + 1253) / 2048.f * 36;
    EXPECT_NEAR(rectOf(label)->size().x, helloWidth, 0.01f);
    EXPECT_NEAR(rectOf(label)->size().y, Text::lineHeight(36), 0.01f);

    // A change is picked up by the next layout pass, or at once with layoutNow.
    place(box(), list);
    // Still three rows high: adding a child leaves the old size standing until a pass runs. The
    // fourth row then adds 50 and one spacing of 10.
    EXPECT_NEAR(rectOf(list)->size().y, 180, 0.01f);
    layoutNow(rectOf(list));
    EXPECT_NEAR(rectOf(list)->size().y, 240, 0.01f);
    list->child(0)->setActive(false);
    world.step();
    EXPECT_NEAR(rectOf(list)->size().y, 180, 0.01f);
}

// A changed text lays out again what hangs on it (its group, and the groups above that one),
// and nothing else: a child moved by hand in another group stays where it was put until a
// pass over everything.
TEST(UiLayout, AChangedTextLaysOutOnlyItsOwnLayoutSubtree) {
    Testing::TestWorld world;
    GameObject* canvas = makeCanvas();
    // Each column fits its height to three one-line texts, so a text that grows changes its
    // column, and the column changes a group around it.
    auto column = [](float x) {
        UiNode label{.kind = UiKind::Text, .rect = UiRect::center({1, 1}), .text = "one", .fontSize = 36.f, .fit = UiFit::Both};
        return UiNode{.rect = UiRect::at({0, 1}, {x, 0}, {300, 10}),
                      .layout = {.kind = UiLayout::Kind::Vertical},
                      .fit = UiFit::Height,
                      .children = {label, label, label}};
    };
    GameObject* outer = place(UiNode{.rect = UiRect::at({0, 1}, {}, {700, 10}),
                                     .layout = {.kind = UiLayout::Kind::Horizontal, .spacing = 20},
                                     .fit = UiFit::Height,
                                     .children = {column(0)}},
                              canvas);
    GameObject* a = outer->child(0);
    GameObject* b = place(column(700), canvas);
    world.step();
    const float line = rectOf(a->child(0))->size().y;
    const float outerHeight = rectOf(outer)->size().y;
    ASSERT_GT(line, 0);
    Vec2 thirdOfA = rectOf(a->child(2))->anchoredPosition();

    // The offset set by hand serves as a marker: it survives as long as this column is not laid
    // out, so it shows whether a pass came here.
    rectOf(b->child(1))->setAnchoredPosition({123, -456});
    a->child(0)->getComponent<Text>()->setText("one\ntwo");
    world.step();
    EXPECT_NEAR(rectOf(a->child(0))->size().y, 2 * line, 0.01f) << "the text fitted its two lines";
    EXPECT_NEAR(rectOf(a->child(2))->anchoredPosition().y, thirdOfA.y - line, 0.01f) << "its column moved the rows below";
    EXPECT_NEAR(rectOf(outer)->size().y, outerHeight + line, 0.01f) << "the group above the column grew with it";
    EXPECT_EQ(rectOf(b->child(1))->anchoredPosition(), (Vec2{123, -456})) << "the other column was left alone";

    layoutNow();
    EXPECT_NE(rectOf(b->child(1))->anchoredPosition(), (Vec2{123, -456})) << "a pass over everything places it again";
}

// A sizes source that is not the first base of its class: its interface sits away from the
// component's start, at another offset than a text's.
struct Tagged {
    // The virtual destructor and the field take up room, so a base listed after this one lies
    // further into the object.
    virtual ~Tagged() = default;
    int tag = 7;
};
struct SizedBox : Component, Tagged, ILayoutSource {
    // Writing this plain field tells the layout nothing, so the test has to mark the rectangle
    // dirty afterwards.
    float width = 0;
    LayoutSizes layoutSizes(int axis) const override { return {0, axis == 0 ? width : 30.f, 0}; }
};
// Shares its first two bases with SizedBox but offers no sizes, so a lookup has to tell them apart
// by type, not by position.
struct Plain : Component, Tagged {};
// One whose interface comes before its component.
struct SourceFirst : ILayoutSource, Component {
    // In this class it is the component that lies away from the object's start, so a cast that
    // ignores offsets would go wrong on that side instead.
    LayoutSizes layoutSizes(int axis) const override { return {0, axis == 0 ? 40.f : 30.f, 0}; }
};

// The sources of sizes are found through their own type, pass after pass; a change far below a
// rectangle that is no group still reaches the groups under it; and a change where no group or
// fitter hangs on it places its rectangle as a pass over everything would.
TEST(UiLayout, SizesAndPlacesAsAFreshPassOverEverythingWould) {
    Testing::TestWorld world;
    GameObject* canvas = makeCanvas();
    GameObject* row = place(UiNode{.rect = UiRect::at({0, 1}, {}, {10, 10}),
                                   .layout = {.kind = UiLayout::Kind::Horizontal, .spacing = 10, .controlWidth = true},
                                   .fit = UiFit::Both,
                                   .children = {box({5, 5}), box({5, 5}),
                                                UiNode{.kind = UiKind::Text, .rect = UiRect::center({1, 1}), .text = "Hi",
                                                       .fontSize = 36.f, .fit = UiFit::Both}}},
                            canvas);
    row->child(0)->addComponent<Plain>();
    auto* a = row->child(0)->addComponent<SizedBox>();
    a->width = 120;
    row->child(1)->addComponent<SourceFirst>();
    world.step();
    const float text = rectOf(row->child(2))->size().x;
    ASSERT_GT(text, 0);
    // 120 and 40 come from the two sources, then the text's own width and two spacings of 10. The
    // 5 by 5 rectangles play no part because the row controls widths.
    EXPECT_NEAR(rectOf(row)->size().x, 120 + 40 + text + 20, 0.01f);
    for (float w : {200.f, 60.f}) {
        a->width = w;
        UiSystem::markLayoutDirty(rectOf(row->child(0)));
        world.step();
        EXPECT_NEAR(rectOf(row)->size().x, w + 40 + text + 20, 0.01f) << "after the source became " << w;
        EXPECT_NEAR(rectOf(row->child(1))->worldRect().x - rectOf(row)->worldRect().x, w + 10, 0.01f);
    }
    // Its children put in another order (nothing else changed) are placed in that order.
    GameObject* label = row->child(2);
    // The pointer to the text is taken before the move because indices shift: afterwards child 1
    // is the sized box, which follows the text and one spacing.
    label->setSiblingIndex(0);
    world.step();
    EXPECT_NEAR(rectOf(label)->worldRect().x, rectOf(row)->worldRect().x, 0.01f) << "the text moved first";
    EXPECT_NEAR(rectOf(row->child(1))->worldRect().x - rectOf(row)->worldRect().x, text + 10, 0.01f);

    // A panel that is no group, with a column stretched across it two levels down.
    GameObject* panel = place(
        UiNode{.rect = UiRect::center({400, 400}),
               .children = {UiNode{.rect = UiRect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}},
                                   .children = {UiNode{.rect = UiRect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}},
                                                       .layout = {.kind = UiLayout::Kind::Vertical, .controlWidth = true,
                                                                  .expandWidth = true},
                                                       .children = {box(), box()}}}}}},
        canvas);
    GameObject* column = panel->child(0)->child(0);
    world.step();
    EXPECT_NEAR(rectOf(column->child(1))->size().x, 400, 0.01f);
    // Neither the panel nor the object below it is a group, so the pass must look further down to
    // find the column whose rows depend on this width.
    rectOf(panel)->setSizeDelta({600, 400});
    world.step();
    EXPECT_NEAR(rectOf(column->child(0))->size().x, 600, 0.01f) << "the column's rows follow the panel";
    EXPECT_NEAR(rectOf(column->child(1))->size().x, 600, 0.01f);

    // A bar's fill, under no group: its rectangle after its anchors moved, then after a full pass.
    GameObject* bar = place(UiNode{.rect = UiRect::center({300, 20}),
                                   .children = {UiNode{.rect = UiRect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}},
                                                       .children = {box({10, 10})}}}},
                            canvas);
    world.step();
    // The bar spans 390 to 690, so a right anchor of 0.25 leaves a fill 75 wide. Its child of 10
    // is centred at 427.5 and starts at 422.5.
    rectOf(bar->child(0))->setAnchors({0, 0}, {0.25f, 1});
    world.step();
    // Copied before the full pass, so the comparisons below show whether the partial pass already
    // had it right.
    const Rect fill = rectOf(bar->child(0))->worldRect(), inner = rectOf(bar->child(0)->child(0))->worldRect();
    expectRect(fill, {390, 950, 75, 20}, "the fill after its anchors moved");
    layoutNow();
    expectRect(rectOf(bar->child(0))->worldRect(), fill, "the fill after a pass over everything");
    expectRect(rectOf(bar->child(0)->child(0))->worldRect(), inner, "the fill's child after a pass over everything");
    expectRect(inner, {422.5f, 955, 10, 10}, "the fill's child centred in it");
}

TEST(UiLayout, WrappedTextFitsItsHeightAtTheWidthTheLayoutGaveIt) {
    Testing::TestWorld world;
    GameObject* canvas = makeCanvas();
    GameObject* column = place(
        UiNode{.rect = UiRect::at({0, 1}, {}, {400, 10}),
               .layout = {.kind = UiLayout::Kind::Vertical, .controlWidth = true, .controlHeight = true, .expandWidth = true},
               .fit = UiFit::Height,
               .children = {UiNode{.kind = UiKind::Text, .text = "one two three four five six seven eight nine ten", .fontSize = 40.f}}},
        canvas);
    world.step();
    auto* text = column->child(0)->getComponent<Text>();
    // The height depends on the wrapping and the wrapping on the width, so the width must be
    // settled before the height is worked out. Counting lines at 400 keeps the expected height
    // free of a fixed number of lines.
    size_t lines = text->layoutLines(400).size();
    EXPECT_GT(lines, 1u);
    EXPECT_NEAR(rectOf(column->child(0))->size().x, 400, 0.01f);
    EXPECT_NEAR(rectOf(column)->size().y, Text::lineHeight(40) * float(lines), 0.01f);
}

class NotchedBackend : public Backend {
public:
    const char* name() const override { return "notched"; }
    void pollEvents(std::vector<InputEvent>&) override {}
    void present(const DrawList&) override {}
    bool saveScreenshot(const DrawList&, const std::string&) override { return false; }
    // Leaves 80 free at the bottom and 1920 - 80 - 1760 = 80 at the top.
    Rect safeArea() const override { return {0, 80, 1080, 1760}; }
    double seconds() const override { return 0; }
};

TEST(UiSafeArea, APanelKeptOnTheSafeAreaAvoidsTheNotch) {
    // The loop takes ownership of the backend. With no test world here, a scene is registered and
    // loaded by hand before the canvas is made.
    FrameLoop engine(std::make_unique<NotchedBackend>());
    SceneManager::registerScene("UiSafeAreaScene", [](Scene&) {});
    SceneManager::loadSceneNow("UiSafeAreaScene");
    GameObject* canvas = makeCanvas();
    GameObject* panel = place(UiNode{.rect = UiRect::fill(), .safeArea = true,
                                     .children = {UiNode{.id = "top", .rect = UiRect::top(100)}}},
                              canvas);
    // The panel takes on the safe area during a step, so one must run before its rectangle is
    // read. The bar then hangs from 1840 and starts at 1740.
    engine.step(1 / 60.f);
    expectRect(Canvas::safeArea(), {0, 80, 1080, 1760}, "backend safe area");
    expectRect(rectOf(panel)->worldRect(), {0, 80, 1080, 1760}, "panel");
    expectRect(rectOf(panel->child(0))->worldRect(), {0, 1740, 1080, 100}, "top bar below the notch");
}

} // namespace
} // namespace Keldo::Engine
