/*
 * Drives UI graphics, buttons and texts through whole frames and checks what they report and what
 * ends up in the engine's draw list. A typical test makes a TestWorld, places a UiNode tree on a
 * canvas, changes a component, steps or advances the world, and then reads the list, which holds
 * what the last frame drew, so a step has to come between a change and a look at the drawing.
 * Several tests compare an object that has lived through earlier frames with one built fresh in
 * the same final state, because drawing, layout and screen rects are kept between frames and must
 * not go stale. The time scale is set through static calls, so tests that change it put it back to
 * 1.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiStyles.h"
#include "tests/engine/ui/TestSupport.h"

namespace Keldo::Engine {
namespace {

using namespace UiTest;

// Finds what was drawn at a place in canvas units, to within 0.01. Position and width decide the
// match, height takes no part, and the first hit in list order wins. A null result is an answer
// too: tests use it to show that nothing was drawn there.
const DrawCommand* commandAt(Testing::TestWorld& world, Rect r) {
    for (const DrawCommand& c : world.engine().drawList().commands())
        if (std::fabs(c.rect.x - r.x) < 0.01f && std::fabs(c.rect.y - r.y) < 0.01f && std::fabs(c.rect.width - r.width) < 0.01f)
            return &c;
    return nullptr;
}

TEST(UiGraphic, FadeFactorSetAtOnceOrFadedMultipliesTheColourAlpha) {
    Testing::TestWorld world;
    GameObject* canvas = makeCanvas();
    const Color dim{0, 0, 0, 0.78431374f};
    GameObject* layer = place(UiNode{.kind = UiKind::Image, .rect = UiRect::fill(), .color = dim}, canvas);
    auto* image = layer->getComponent<Image>();
    world.step();
    // A duration of zero takes effect inside the call: the factor is read on the next line with no
    // frame in between.
    image->crossFadeAlpha(0, 0, TimeMode::Unscaled);
    EXPECT_EQ(image->fadeFactor(), 0);
    // The fade runs from 0 to about 0.784 in 0.3 seconds, so after 0.15 it should stand near
    // 0.392. The tolerance leaves room for time passing in whole frames.
    image->crossFadeAlpha(dim.a, 0.3f, TimeMode::Scaled);
    world.advance(0.15);
    EXPECT_NEAR(image->fadeFactor(), dim.a / 2, 0.03f);

    Time::setTimeScale(0);
    world.advance(0.5);
    EXPECT_NEAR(image->fadeFactor(), dim.a / 2, 0.03f) << "a scaled fade waits while time stands still";
    Time::setTimeScale(1);
    // Together with the 0.15 seconds before the pause this makes 0.35, past the 0.3 the fade
    // lasts, so the end value can be compared without a tolerance.
    world.advance(0.2);
    EXPECT_FLOAT_EQ(image->fadeFactor(), dim.a);
    EXPECT_FALSE(image->fading());

    // A filling image covers the whole canvas, which is 1080 by 1920 units here.
    const DrawCommand* drawn = commandAt(world, {0, 0, 1080, 1920});
    ASSERT_NE(drawn, nullptr);
    // The colour's own alpha and the fade factor are both dim.a by now, so the drawn alpha is
    // their product, about 0.784 * 0.784 = 0.615.
    EXPECT_NEAR(drawn->color.a, dim.a * dim.a, 1e-4f);
    EXPECT_EQ(image->color(), dim) << "the fade leaves the colour itself alone";

    image->setFadeFactor(1);
    EXPECT_EQ(image->fadeFactor(), 1);
}

// A graphic with no fade is left out of the frames' updates: a fade started later, after one
// has ended, on a copy made mid-fade, or on an object switched off and on, still runs to its end.
TEST(UiGraphic, EveryFadeRunsToItsEndAfterFramesWithoutOne) {
    Testing::TestWorld world;
    GameObject* canvas = makeCanvas();
    auto* image = place(UiNode{.kind = UiKind::Image, .rect = UiRect::fill()}, canvas)->getComponent<Image>();
    // These frames pass with no fade running, so the graphic has dropped out of the updates before
    // the first fade is asked for.
    world.steps(3);
    image->crossFadeAlpha(0, 0.2f, TimeMode::Unscaled);
    world.advance(0.3);
    EXPECT_EQ(image->fadeFactor(), 0);
    world.steps(3);
    image->crossFadeAlpha(1, 0.2f, TimeMode::Unscaled);
    world.advance(0.1);
    EXPECT_NEAR(image->fadeFactor(), 0.5f, 0.1f);
    // The copy is taken halfway, at 0.1 of 0.2 seconds. It has to carry the running fade with it
    // and also be picked up by the updates, or it would stay near 0.5.
    GameObject* copy = GameObject::instantiate(*image->gameObject(), canvas->transform());
    world.advance(0.15);
    EXPECT_EQ(image->fadeFactor(), 1);
    EXPECT_EQ(copy->getComponent<Image>()->fadeFactor(), 1) << "the copy goes on with the fade";

    world.steps(3);
    image->crossFadeAlpha(0, 0.2f, TimeMode::Unscaled);
    // The object goes off before any frame has run the new fade, so the fade has to survive both
    // the frames spent inactive and the return.
    image->gameObject()->setActive(false);
    world.steps(3);
    image->gameObject()->setActive(true);
    // This is longer than the entire fade, so the result does not depend on whether the time spent
    // switched off counted.
    world.advance(0.3);
    EXPECT_EQ(image->fadeFactor(), 0);
    EXPECT_FALSE(image->fading());
}

// With the time scale at 0 a scaled fade would stand still, so any movement of the tint shows that
// the fade runs on unscaled time.
TEST(UiGraphic, ColourCrossFadeCanIgnoreTheTimeScale) {
    Testing::TestWorld world;
    GameObject* canvas = makeCanvas();
    auto* image = place(UiNode{.kind = UiKind::Image, .rect = UiRect::fill()}, canvas)->getComponent<Image>();
    world.step();
    Time::setTimeScale(0);
    image->crossFadeColor(Color::red(), 0.2f, TimeMode::Unscaled, false);
    world.advance(0.1);
    // Going from white to red takes green from 1 to 0, so it is near 0.5 after half of the 0.2
    // seconds.
    EXPECT_NEAR(image->tint().g, 0.5f, 0.1f);
    EXPECT_EQ(image->tint().a, 1) << "alpha left alone";
    world.advance(0.15);
    EXPECT_EQ(image->tint(), Color::red());
    Time::setTimeScale(1);
}

TEST(UiGraphic, CanvasGroupAlphaMultipliesAndZeroDrawsNothing) {
    Testing::TestWorld world;
    GameObject* canvas = makeCanvas();
    // The image is centred on the 1080 by 1920 canvas, so its corner lies at (1080 - 100) / 2 =
    // 490 and (1920 - 100) / 2 = 910. The group's 0.5 times the image's own 0.5 gives the drawn
    // alpha of 0.25.
    GameObject* panel = place(UiNode{.rect = UiRect::fill(), .group = UiGroup{.alpha = 0.5f},
                                     .children = {UiNode{.kind = UiKind::Image, .rect = UiRect::center({100, 100}),
                                                         .color = Color{1, 1, 1, 0.5f}}}},
                              canvas);
    world.step();
    const DrawCommand* drawn = commandAt(world, {490, 910, 100, 100});
    ASSERT_NE(drawn, nullptr);
    EXPECT_FLOAT_EQ(drawn->color.a, 0.25f);
    panel->getComponent<CanvasGroup>()->setAlpha(0);
    world.step();
    // At alpha 0 the command is left out of the list altogether, not listed with a transparent
    // colour.
    EXPECT_EQ(commandAt(world, {490, 910, 100, 100}), nullptr);
}

// Drawn rects are kept between frames: each way of moving an element or what is above it
// must still move what is drawn, and an element pushed off the canvas is not drawn.
TEST(UiGraphic, DrawnRectFollowsEveryChangeAboveOrOfItsElement) {
    Testing::TestWorld world;
    GameObject* canvas = makeCanvas();
    // Both rects are centred, so the image's centre starts at the canvas centre (540, 960) and the
    // expected rects below can be worked out from that point.
    GameObject* panel = place(UiNode{.rect = UiRect::center({400, 400}),
                                     .children = {UiNode{.kind = UiKind::Image, .rect = UiRect::center({100, 100})}}},
                              canvas);
    RectTransform* image = rectOf(panel->transform()->child(0)->gameObject());
    world.step();
    ASSERT_NE(commandAt(world, {490, 910, 100, 100}), nullptr);
    world.step();
    ASSERT_NE(commandAt(world, {490, 910, 100, 100}), nullptr) << "an unchanged frame";
    // The image goes with its parent: 490 + 10 = 500 and 910 + 20 = 930.
    rectOf(panel)->setAnchoredPosition({10, 20});
    world.step();
    EXPECT_NE(commandAt(world, {500, 930, 100, 100}), nullptr) << "the parent moved";
    // The size changes about the centre, now at (550, 980). A width of 50 puts the left edge at
    // 525, while the height and so the lower edge stay as they were.
    image->setSizeDelta({50, 100});
    world.step();
    EXPECT_NE(commandAt(world, {525, 930, 50, 100}), nullptr) << "the element resized";
    // The panel scales about its own centre, which is the image's centre too. The 50 by 100 image
    // becomes 100 by 200 around (550, 980), giving 500 and 880.
    rectOf(panel)->setLocalScale({2, 2, 1});
    world.step();
    EXPECT_NE(commandAt(world, {500, 880, 100, 200}), nullptr) << "the parent scaled";
    // This puts the centre at x = 2540, far beyond the canvas width of 1080. The image is the only
    // thing here that draws, so the list must be empty.
    rectOf(panel)->setAnchoredPosition({2000, 0});
    world.step();
    EXPECT_EQ(world.engine().drawList().commands().size(), 0u) << "off the canvas";
}

// The drawing pass works an element's screen rect out by shorter ways than placing each corner
// in the world and bringing it back to the canvas (two corners when nothing is turned, the world
// values read once): it must give the same rect to the last bit (what is drawn stays where it
// was), on a plain canvas and on one a camera places, turned or not, after the element or the
// canvas moved.
TEST(UiGraphic, AnElementsScreenRectIsItsCornersBoundsExactly) {
    struct Case {
        const char* name;
        bool camera;
        Vec2 pivot;
        Vec3 scale, parentScale;
        float turn = 0, parentTurn = 0;
    };
    // The rows mix the conditions a shorter way could get wrong: a pivot off centre, uneven
    // scales, negative scales that swap the low and high edges, a zero scale that leaves no width,
    // a canvas placed by a camera, and a turn on the element or on its parent.
    const std::vector<Case> cases = {
        {"plain", false, {0.5f, 0.5f}, {1, 1, 1}, {1, 1, 1}},
        {"odd pivot and scales", false, {0.13f, 0.77f}, {1.37f, 0.61f, 1}, {0.33f, 2.9f, 1}},
        {"mirrored", false, {0.3f, 0.6f}, {-1.1f, 1, 1}, {1, -0.7f, 1}},
        {"flat", false, {0.5f, 0.5f}, {0, 1, 1}, {1, 1, 1}},
        {"on a camera's canvas", true, {0.13f, 0.77f}, {1.37f, 0.61f, 1}, {0.33f, 2.9f, 1}},
        {"mirrored on a camera's canvas", true, {0.3f, 0.6f}, {-1.1f, 1, 1}, {1, -0.7f, 1}},
        {"turned", false, {0.13f, 0.77f}, {1.37f, 0.61f, 1}, {0.33f, 2.9f, 1}, 31.7f},
        {"under a turned parent on a camera's canvas", true, {0.3f, 0.6f}, {-1.1f, 1, 1}, {1, -0.7f, 1}, 0, -17.3f},
    };
    // The long way round, used as the reference: place the corners in the world, bring them into
    // the canvas's space and take their bounds.
    auto cornersBounds = [](const RectTransform& rt, const RectTransform& root) {
        Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
        (void)rt.worldRect(); // brings the parent chain up to date
        const Rect r = rt.rect();
        // All four corners are needed, because under a turn any of them can be the outermost one
        // on some side.
        for (Vec3 c : {rt.transformPoint({r.x, r.y, 0}), rt.transformPoint({r.x, r.yMax(), 0}),
                       rt.transformPoint({r.xMax(), r.yMax(), 0}), rt.transformPoint({r.xMax(), r.y, 0})}) {
            c = root.inverseTransformPoint(c);
            // Canvas space has its origin at the canvas's pivot, while screen rects count from the
            // corner of its rect, so the corner is subtracted.
            c = {c.x - root.rect().x, c.y - root.rect().y, 0};
            lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
            hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
        }
        return Rect::minMax(lo, hi);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::TestWorld world;
        GameObject* canvas = makeCanvas();
        Camera* camera = nullptr;
        // Without a camera the canvas stays as makeCanvas left it. With one, the camera's position
        // and size decide where the canvas lies in the world, which brings extra rounding into the
        // way there and back.
        if (c.camera) {
            GameObject* eye = world.create("eye");
            eye->transform()->setPosition({3.7f, -12.3f, -10});
            camera = eye->addComponent<Camera>();
            camera->setOrthographicSize(7.3f);
            canvas->getComponent<Canvas>()->setWorldCamera(camera);
        }
        // Fractional positions, sizes and anchors leave a rounding error in the arithmetic, so a
        // calculation that is only nearly the same would differ in the last bits.
        GameObject* panel = place(UiNode{.rect = UiRect::at({0.31f, 0.47f}, {13.1f, -7.9f}, {333.3f, 211.7f}),
                                         .children = {UiNode{.kind = UiKind::Image, .rect = UiRect::at({0.2f, 0.9f}, {5.3f, 1.7f}, {97.1f, 43.9f})}}},
                                  canvas);
        RectTransform* image = rectOf(panel->transform()->child(0)->gameObject());
        rectOf(panel)->setLocalScale(c.parentScale);
        image->setPivot(c.pivot);
        image->setLocalScale(c.scale);
        image->setLocalEulerZ(c.turn);
        rectOf(panel)->setLocalEulerZ(c.parentTurn);
        const UiDrawContext ctx{rectOf(canvas), 1, true};
        auto expectExact = [&](const char* when) {
            // The order matters: screenRect runs first, because cornersBounds brings the parent
            // chain up to date through worldRect and would otherwise hide a screenRect that reads
            // old world values. The checks below use plain equality, with no tolerance.
            const Rect got = ctx.screenRect(*image), want = cornersBounds(*image, *rectOf(canvas));
            EXPECT_EQ(got.x, want.x) << when;
            EXPECT_EQ(got.y, want.y) << when;
            EXPECT_EQ(got.width, want.width) << when;
            EXPECT_EQ(got.height, want.height) << when;
        };
        world.step();
        expectExact("first");
        // Only the parent is touched, so the image has to notice a change that was not made on
        // itself.
        rectOf(panel)->setAnchoredPosition({-41.3f, 17.9f});
        world.step();
        expectExact("its parent moved");
        // Moving the camera moves the canvas and everything on it in the world, while no element's
        // own settings change.
        if (camera) {
            camera->transform()->setPosition({-8.1f, 5.9f, -10});
            world.step();
            expectExact("the camera moved");
        }
    }
}

TEST(UiButton, StateColoursFadeOnTheTargetGraphicInUnscaledTime) {
    Testing::TestWorld world;
    GameObject* canvas = makeCanvas();
    UiBindings ui(*place(UiNode{.id = "b", .kind = UiKind::Button, .rect = UiRect::center({300, 120}), .skin = "primary"}, canvas));
    auto& button = ui.get<Button>("b");
    // The target is handed out as a more general graphic, so the cast can give null and is checked
    // before its first use.
    auto* image = dynamic_cast<Image*>(button.targetGraphic());
    ASSERT_NE(image, nullptr);
    const ColorBlock& colors = UiStyles::buttonSkin("primary").colors;
    world.step();
    EXPECT_EQ(image->tint(), colors.colorFor(SelectionState::Normal));

    Time::setTimeScale(0);
    // This is the centre of the canvas, 1080 / 2 and 1920 / 2, and so inside the centred 300 by
    // 120 button.
    world.pointerDown({540, 960});
    world.step();
    EXPECT_EQ(button.currentSelectionState(), SelectionState::Pressed);
    // The extra 0.05 seconds takes the world past the end of the fade, where the tint equals the
    // state's colour exactly. With the time scale at 0, a fade on scaled time would not have
    // moved.
    world.advance(colors.fadeDuration + 0.05);
    EXPECT_EQ(image->tint(), colors.colorFor(SelectionState::Pressed));
    world.pointerUp({540, 960});
    world.advance(colors.fadeDuration + 0.05);
    EXPECT_EQ(image->tint(), colors.colorFor(SelectionState::Normal));
    Time::setTimeScale(1);

    button.setInteractable(false);
    world.advance(colors.fadeDuration + 0.05);
    EXPECT_EQ(image->tint(), colors.colorFor(SelectionState::Disabled));
    // This is a copy, since colors refers to the skin itself and a change there would reach other
    // users of the skin.
    ColorBlock doubled = colors;
    doubled.colorMultiplier = 2;
    EXPECT_FLOAT_EQ(doubled.colorFor(SelectionState::Pressed).r, colors.pressedColor.r * 2);
    // A state outside the known ones gives black. The multiplier applies to alpha as well, which
    // is why it comes out as 2 and is not held at 1.
    EXPECT_EQ(doubled.colorFor(SelectionState(99)), (Color{0, 0, 0, 2}));
}

// A button shows itself disabled exactly while the groups above it say so, whatever changed
// among them, as a button made at that moment in its place would.
TEST(UiButton, ItsStateFollowsEveryChangeOfTheGroupsAboveIt) {
    using Change = void (*)(GameObject& outer, GameObject& inner, GameObject& button, GameObject& closed);
    // The lambdas capture nothing, so they convert to plain function pointers. What a change works
    // on reaches it through the four parameters, filled from the tree built for that row.
    const struct {
        const char* change;
        bool closedFirst; // the outer group stops interaction from the start
        Change apply;
        // Whether the button must show itself disabled once the change has been applied.
        bool disabled;
    } cases[] = {
        {"nothing", false, [](GameObject&, GameObject&, GameObject&, GameObject&) {}, false},
        {"a group above stops interaction", false,
         [](GameObject& outer, GameObject&, GameObject&, GameObject&) { outer.getComponent<CanvasGroup>()->setInteractable(false); },
         true},
        {"the button moves under a group that stops interaction", false,
         [](GameObject&, GameObject&, GameObject& button, GameObject& closed) { button.setParent(&closed); }, true},
        {"the stopping group is switched off", true,
         [](GameObject& outer, GameObject&, GameObject&, GameObject&) { outer.getComponent<CanvasGroup>()->setEnabled(false); },
         false},
        {"the stopping group is destroyed", true,
         [](GameObject& outer, GameObject&, GameObject&, GameObject&) { destroy(outer.getComponent<CanvasGroup>()); }, false},
        {"a group between ignores the stopping one", true,
         [](GameObject&, GameObject& inner, GameObject&, GameObject&) {
             // The inner object has no group until now. The new one cuts off the closed group
             // further out, so the button becomes usable although that group still stops
             // interaction.
             inner.addComponent<CanvasGroup>()->setIgnoreParentGroups(true);
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        Testing::TestWorld world;
        GameObject* canvas = makeCanvas();
        // A group beside the tree, not above the button. It matters only to the row that moves the
        // button under it.
        GameObject* closed = place(UiNode{.rect = UiRect::center({10, 10}), .group = UiGroup{.interactable = false}}, canvas);
        GameObject* outer = place(UiNode{.rect = UiRect::center({400, 400}), .group = UiGroup{.interactable = !c.closedFirst},
                                         .children = {UiNode{.rect = UiRect::center({400, 400}),
                                                             .children = {UiNode{.id = "b", .kind = UiKind::Button,
                                                                                 .rect = UiRect::center({300, 120})}}}}},
                                  canvas);
        GameObject* inner = outer->child(0);
        GameObject* button = inner->child(0);
        auto& shown = *button->getComponent<Button>();
        world.steps(2);
        // Compares two truth values, so the row also fails if the button is disabled too early,
        // before its change is applied.
        EXPECT_EQ(shown.currentSelectionState() == SelectionState::Disabled, c.closedFirst);
        c.apply(*outer, *inner, *button, *closed);
        world.steps(2);
        EXPECT_EQ(shown.currentSelectionState() == SelectionState::Disabled, c.disabled);
        // The fresh button goes under the parent the tested one has now, which after a move is the
        // closed group. Its colour table gives the expected tint, with the state taken from the
        // row.
        const Color fresh = place(UiNode{.kind = UiKind::Button, .rect = UiRect::center({300, 120})}, button->parent())
                                ->getComponent<Button>()
                                ->colors()
                                .colorFor(c.disabled ? SelectionState::Disabled : SelectionState::Normal);
        // The state may have changed only two frames ago, so the tint can still be on its way.
        // Waiting out the fade makes an exact comparison possible.
        world.advance(shown.colors().fadeDuration + 0.05);
        EXPECT_EQ(shown.targetGraphic()->tint(), fresh) << "the colour it shows";
    }
}

TEST(UiText, RichTagsChangeColourAndSizeAndUnknownTagsStayText) {
    Testing::TestWorld world;
    GameObject* canvas = makeCanvas();
    // The tags with a meaning vanish from the plain text and split it into runs, while the unknown
    // tag at the end is kept as ordinary characters.
    auto* text = place(UiNode{.kind = UiKind::Text, .rect = UiRect::center({1000, 200}),
                              .text = "<color=#ff0000>Red</color> and <size=60>big</size> <x>",
                              .fontSize = 36.f},
                       canvas)
                     ->getComponent<Text>();
    EXPECT_EQ(text->plainText(), "Red and big <x>");
    world.step();
    std::vector<const DrawCommand*> pieces;
    // The pointers lead into the frame's own list, so they are used before the world is stepped
    // again.
    for (const DrawCommand& c : world.engine().drawList().commands())
        if (c.kind == DrawCommand::Kind::Text) pieces.push_back(&c);
    // There is one command for each run of equal style: the red word, the plain middle, the large
    // word and the rest. The spaces belong to the plain runs beside them.
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ(pieces[0]->text, "Red");
    EXPECT_EQ(pieces[0]->color, Color::red());
    EXPECT_EQ(pieces[1]->text, " and ");
    EXPECT_EQ(pieces[2]->text, "big");
    EXPECT_EQ(pieces[2]->fontSize, 60);
    EXPECT_EQ(pieces[3]->text, " <x>");
    // Closing the size tag brings back the text's own 36.
    EXPECT_EQ(pieces[3]->fontSize, 36);
    EXPECT_LT(pieces[0]->rect.x, pieces[1]->rect.x);
    EXPECT_LT(pieces[1]->rect.x, pieces[2]->rect.x);

    // With rich text off the tags are ordinary characters, so the plain text is the source string
    // unchanged.
    text->setRichText(false);
    EXPECT_EQ(text->plainText(), text->text());
}

// The buff texts mark their numbers with a size relative to the text's own.
TEST(UiText, APercentSizeScalesTheSizeInForce) {
    Testing::TestWorld world;
    GameObject* canvas = makeCanvas();
    auto* text = place(UiNode{.kind = UiKind::Text, .rect = UiRect::center({1000, 200}),
                              .text = "up <size=150%>5%</size> more", .fontSize = 40.f},
                       canvas)
                     ->getComponent<Text>();
    EXPECT_EQ(text->plainText(), "up 5% more");
    world.step();
    std::vector<const DrawCommand*> pieces;
    for (const DrawCommand& c : world.engine().drawList().commands())
        if (c.kind == DrawCommand::Kind::Text) pieces.push_back(&c);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[1]->text, "5%");
    // 150% of the text's 40 is 60, and the closing tag returns to 40 for the last piece.
    EXPECT_FLOAT_EQ(pieces[1]->fontSize, 60);
    EXPECT_FLOAT_EQ(pieces[2]->fontSize, 40);
}

// A price or a name longer than its box is drawn smaller, never over the box's edges; a text
// that fits keeps its size.
TEST(UiText, ATextTooLargeForItsRectIsDrawnSmallerToFitIt) {
    Testing::TestWorld world;
    GameObject* canvas = makeCanvas();
    struct Row {
        const char* text;
        Vec2 size;
        bool shrinks;
    };
    // The first two rows are too wide for their boxes, the third fits, and the last is narrow
    // enough but has four lines for a height of 100, so both directions are covered.
    for (const Row& row : {Row{"Buy 600 coins", {200, 120}, true}, Row{"SLOT", {60, 60}, true}, Row{"Buy 50", {400, 120}, false},
                           Row{"one\ntwo\nthree\nfour", {400, 100}, true}}) {
        SCOPED_TRACE(row.text);
        GameObject* g = place(UiNode{.kind = UiKind::Text, .rect = UiRect::center(row.size), .text = row.text, .fontSize = 44.f}, canvas);
        auto* text = g->getComponent<Text>();
        // With wrapping on, a long text could break into more lines; without it, shrinking is the
        // only way to fit the width.
        text->setWrap(false);
        world.step();
        EXPECT_EQ(text->fitScale() < 1.f, row.shrinks);
        float widest = 0, total = 0;
        for (const DrawCommand& c : world.engine().drawList().commands())
            if (c.kind == DrawCommand::Kind::Text) {
                float w = 0;
                // Measures the drawn string again from its characters at the size it was drawn
                // with, independent of fitScale. Going char by char works because these texts are
                // plain ASCII.
                for (char ch : c.text) w += Text::advance(char32_t(ch), c.fontSize);
                widest = std::max(widest, w);
                // The texts have no tags, so each command stands for one line and the line heights
                // add up to the height of the block.
                total += Text::lineHeight(c.fontSize);
            }
        EXPECT_LE(widest, row.size.x + 0.5f);
        EXPECT_LE(total, row.size.y + 0.5f);
        // The text is removed and a frame is run, so the next row finds only its own commands in
        // the list.
        destroy(g);
        world.step();
    }
}

TEST(UiText, WrapsBetweenWordsAndBreaksAtNewlines) {
    Testing::TestWorld world;
    // No canvas is needed here, since layoutLines is called directly and nothing is drawn.
    Text* text = world.create("t")->addComponent<Text>();
    text->setFontSize(40);
    text->setText("alpha beta gamma\ndelta");
    // A negative width means no limit, so only the newline breaks the text, and the first line's
    // width is that of all three words.
    float full = text->layoutLines(-1)[0].width;
    EXPECT_EQ(text->layoutLines(-1).size(), 2u);
    // At 0.7 of the full width two words fit and the third does not. The break uses up the space,
    // so neither line begins or ends with one.
    auto narrow = text->layoutLines(full * 0.7f);
    ASSERT_EQ(narrow.size(), 3u);
    EXPECT_EQ(narrow[0].pieces[0].text, "alpha beta");
    EXPECT_EQ(narrow[1].pieces[0].text, "gamma");
    EXPECT_EQ(narrow[2].pieces[0].text, "delta");
    auto tiny = text->layoutLines(1);
    EXPECT_EQ(tiny.size(), 4u) << "a word wider than the line stays whole";
    // Without wrapping even a width of 1 is ignored, and only the newline still breaks.
    text->setWrap(false);
    EXPECT_EQ(text->layoutLines(1).size(), 2u);
}

// A tree whose draw commands are kept from frame to frame must draw after a change what a tree
// built with the change draws: each case is applied once to a tree seen for the first time and
// once to a tree drawn for three frames before (its kept commands warm), step by step.
struct WarmTree {
    // These pointers do not own what they point to: the objects belong to the world the tree was
    // built in, so a WarmTree must not be used after that world is gone.
    GameObject* canvas;
    GameObject* outer;  // a panel holding a row and a hidden label
    GameObject* row;    // images side by side, and a nested panel with a text
    GameObject* hidden; // an inactive text under `outer`
    // The red image "a". One case destroys its object, so a step added after that must not use
    // this pointer.
    Image* first;
    // The image "b", of the filled type, so that a change of its fill amount shows in the drawing.
    Image* second;
    // Sits one level deeper than the images, inside the nested panel, so its changes have to be
    // noticed through more than one parent.
    Text* label;
};

// On a canvas placed by `camera` when one is given.
WarmTree buildWarmTree(Camera* camera = nullptr) {
    WarmTree t{};
    t.canvas = makeCanvas();
    if (camera) t.canvas->getComponent<Canvas>()->setWorldCamera(camera);
    t.outer = place(UiNode{.id = "outer", .rect = UiRect::center({800, 800}),
                           .children = {UiNode{.id = "row", .rect = UiRect::center({600, 200}, {0, 100}),
                                               .children = {UiNode{.id = "a", .kind = UiKind::Image,
                                                                   .rect = UiRect::at({0, 0}, {50, 50}, {100, 100}),
                                                                   .color = Color::red()},
                                                            UiNode{.id = "b", .kind = UiKind::Image, .rect = UiRect::at({0, 0}, {200, 50}, {100, 100}),
                                                                   .sprite = "white", .imageType = Image::Type::Filled},
                                                            UiNode{.id = "nest", .rect = UiRect::at({0, 0}, {400, 50}, {150, 100}),
                                                                   .children = {UiNode{.id = "label", .kind = UiKind::Text,
                                                                                       .rect = UiRect::fill(), .text = "one"}}}}},
                                        UiNode{.id = "hidden", .kind = UiKind::Text, .rect = UiRect::center({300, 80}, {0, -200}),
                                               .text = "hidden", .active = false}}},
                    t.canvas);
    // The lookups go by id and also have to reach the inactive label, which the cases change
    // before it is shown.
    t.row = t.outer->findDescendant("row");
    t.hidden = t.outer->findDescendant("hidden");
    t.first = t.outer->findDescendant("a")->getComponent<Image>();
    t.second = t.outer->findDescendant("b")->getComponent<Image>();
    t.label = t.outer->findDescendant("label")->getComponent<Text>();
    return t;
}

// The frame's commands, kept past the next frame.
std::vector<DrawCommand> listed(Testing::TestWorld& world) {
    // Copies the commands into a vector of its own, which the next frame cannot overwrite and
    // which can outlive the world.
    const auto drawn = world.engine().drawList().commands();
    return {drawn.begin(), drawn.end()};
}

// Writes one line per command, both to compare two draws and to show them when a check fails. Font
// size and rotation are not written, so tests that depend on those compare the commands
// themselves.
std::string describe(std::span<const DrawCommand> list) {
    std::string out;
    for (const DrawCommand& c : list)
        out += str(int(c.kind), " ", c.rect.x, ",", c.rect.y, ",", c.rect.width, ",", c.rect.height, " ", c.color.r, ",",
                   c.color.g, ",", c.color.b, ",", c.color.a, " '", c.text, "' fill ", c.fill, " clip ", c.clip.x, ",",
                   c.clip.y, ",", c.clip.width, ",", c.clip.height, "\n");
    return out;
}

// One text changed again and again lays out, measures and draws what a text made fresh with
// the same settings does, whatever it held before (its lines and measures are kept and
// written over).
TEST(UiText, ATextChangedAgainAndAgainDrawsAndMeasuresAsAFreshOne) {
    Testing::TestWorld world;
    GameObject* canvas = makeCanvas();
    struct Shape {
        const char* text;
        float fontSize;
        bool wrap;
    };
    // The order is part of the test: long texts are followed by very short ones and by an empty
    // one, so a line or a measure left over from the previous text would show.
    const std::vector<Shape> shapes = {
        {"a long text that wraps over several lines of its box", 40, true},
        {"x1", 40, true},
        {"<color=red>red</color> and <size=60>big</size> words, then plain ones", 36, true},
        {"anunbreakablewordlongerthanthebox and more after it", 40, true},
        {"trailing spaces    \nand   inner   ones   ", 40, true},
        {"", 40, true},
        {"one\n\nthree\nfour lines, the second empty", 30, true},
        {"the same long text without wrap, wider than its box", 40, false},
        {"x2", 52, true},
    };
    const UiNode node{.kind = UiKind::Text, .rect = UiRect::center({300, 200}), .text = "start"};
    GameObject* kept = place(node, canvas);
    Text* reused = kept->getComponent<Text>();
    world.step();
    // In the second round the first shape follows "x2" at size 52 and no longer the untouched
    // start text, so every shape is also met by a text that has been through all the others.
    for (int round = 0; round < 2; ++round)
        for (const Shape& shape : shapes) {
            SCOPED_TRACE(shape.text);
            reused->setText(shape.text);
            reused->setFontSize(shape.fontSize);
            reused->setWrap(shape.wrap);
            world.step();
            const std::string warm = describe(world.engine().drawList().commands());
            // The measures are read while the reused text is still active and has just been drawn,
            // before the fresh one is built.
            const float width = reused->preferredWidth(), height = reused->preferredHeight(), fit = reused->fitScale();
            // The two texts share the same place on the canvas, so one is hidden while the other
            // draws; otherwise the list would hold both.
            kept->setActive(false);
            GameObject* made = place(node, canvas);
            Text* fresh = made->getComponent<Text>();
            fresh->setText(shape.text);
            fresh->setFontSize(shape.fontSize);
            fresh->setWrap(shape.wrap);
            world.step();
            EXPECT_EQ(warm, describe(world.engine().drawList().commands()));
            EXPECT_EQ(width, fresh->preferredWidth());
            EXPECT_EQ(height, fresh->preferredHeight());
            EXPECT_EQ(fit, fresh->fitScale());
            destroy(made);
            kept->setActive(true);
        }
}

using WarmStep = std::function<void(WarmTree&)>;
// A named change in one or more steps. On a warm tree a frame is drawn after each step, while a
// cold tree gets all steps before its first frame, so the order of the steps matters but the
// frames between them must not.
struct WarmCase {
    const char* name;
    std::vector<WarmStep> steps;
};

// The steps take the tree as an argument and capture nothing, so the same list can be run on trees
// from different worlds.
std::vector<WarmCase> warmCases() {
    return {
        {"colour of a deep image", {[](WarmTree& t) { t.first->setColor(Color::green()); }}},
        {"fill amount", {[](WarmTree& t) { t.second->setFillAmount(0.25f); }}},
        {"sprite", {[](WarmTree& t) { t.second->setSprite("other"); }}},
        {"text", {[](WarmTree& t) { t.label->setText("two"); }}},
        {"tint", {[](WarmTree& t) { t.first->crossFadeAlpha(0.5f, 0, TimeMode::Unscaled); }}},
        {"an image switched off", {[](WarmTree& t) { t.first->setEnabled(false); }}},
        {"an object switched off", {[](WarmTree& t) { t.row->setActive(false); }}},
        {"a hidden text changed, then shown",
         {[](WarmTree& t) { t.hidden->getComponent<Text>()->setText("shown"); }, [](WarmTree& t) { t.hidden->setActive(true); }}},
        {"sibling order", {[](WarmTree& t) { t.first->gameObject()->transform()->setAsLastSibling(); }}},
        {"a panel moved", {[](WarmTree& t) { rectOf(t.outer)->setAnchoredPosition({40, -30}); }}},
        {"a panel resized", {[](WarmTree& t) { rectOf(t.row)->setSizeDelta({700, 300}); }}},
        {"a panel scaled", {[](WarmTree& t) { rectOf(t.row)->setLocalScale({0.5f, 0.5f, 1}); }}},
        {"a group's alpha", {[](WarmTree& t) { t.row->addComponent<CanvasGroup>()->setAlpha(0.5f); },
                             [](WarmTree& t) { t.row->getComponent<CanvasGroup>()->setAlpha(0.25f); }}},
        {"a panel hidden by its group, then its sibling changed",
         {[](WarmTree& t) { t.label->gameObject()->parent()->addComponent<CanvasGroup>()->setAlpha(0); },
          [](WarmTree& t) { t.first->setColor(Color::green()); }}},
        {"a panel hidden by its group while its text changed, then shown while its sibling changed",
         {[](WarmTree& t) {
              // Both changes fall into the same step, so no frame sees the new text before the
              // panel is hidden. When it is shown again, the commands kept from "one" must not
              // come back.
              t.label->gameObject()->parent()->addComponent<CanvasGroup>()->setAlpha(0);
              t.label->setText("two");
          },
          [](WarmTree& t) {
              t.label->gameObject()->parent()->getComponent<CanvasGroup>()->setAlpha(1);
              t.second->setFillAmount(0.5f);
          }}},
        {"every sibling but one changed in turn",
         {[](WarmTree& t) { t.first->setColor(Color::green()); }, [](WarmTree& t) { t.second->setFillAmount(0.5f); },
          [](WarmTree& t) { t.first->setColor(Color::blue()); }}},
        {"a mask added", {[](WarmTree& t) { t.row->addComponent<RectMask>(); }}},
        {"a child destroyed", {[](WarmTree& t) { destroy(t.first->gameObject()); }}},
        {"a child added", {[](WarmTree& t) {
             // The new image goes under the text, an object that had no children when its commands
             // were kept.
             place(UiNode{.kind = UiKind::Image, .rect = UiRect::at({0, 0}, {10, 10}, {20, 20}), .color = Color::blue()},
                   t.label->gameObject());
         }}},
        {"a child moved to another parent", {[](WarmTree& t) { t.first->gameObject()->setParent(t.hidden->parent(), false); }}},
        {"a copy of a kept panel placed beside it", {[](WarmTree& t) {
             // The copy is made from a panel whose commands may already be kept. Recolouring its
             // "a" must change the copy alone and leave the original red.
             GameObject* copy = GameObject::instantiate(*t.row, t.outer->transform());
             rectOf(copy)->setAnchoredPosition({0, -150});
             copy->findDescendant("a")->getComponent<Image>()->setColor(Color::blue());
         }}},
    };
}

TEST(UiGraphic, AKeptSubtreeDrawsEveryChangeMadeUnderOrAboveIt) {
    for (const WarmCase& c : warmCases()) {
        std::string cold, warm;
        {
            Testing::TestWorld world;
            WarmTree t = buildWarmTree();
            // The steps come before the first frame, so nothing has been kept and the result is a
            // plain full draw. It serves as the reference.
            for (const WarmStep& step : c.steps) step(t);
            world.step();
            cold = describe(world.engine().drawList().commands());
        }
        {
            Testing::TestWorld world;
            WarmTree t = buildWarmTree();
            // Three unchanged frames, so that the later ones can draw from what the earlier ones
            // kept.
            for (int i = 0; i < 3; ++i) world.step();
            for (const WarmStep& step : c.steps) {
                step(t);
                // A frame after each step makes the tree keep its commands again in the state
                // between two steps, which the next step then has to undo.
                world.step();
            }
            warm = describe(world.engine().drawList().commands());
        }
        EXPECT_EQ(warm, cold) << c.name;
    }
}

// Two draws that agree but for the rounding of where a camera placed the canvas: every field the
// same, rects and clips within `within` design units.
void expectSameDraw(const std::vector<DrawCommand>& got, const std::vector<DrawCommand>& want, float within,
                    const std::string& what) {
    // The lists must be equally long before they are indexed side by side. The assertion leaves
    // only this function, and the caller goes on with its next case.
    ASSERT_EQ(got.size(), want.size()) << what << "\n" << describe(got) << "against\n" << describe(want);
    auto near = [within](const Rect& a, const Rect& b) {
        return std::fabs(a.x - b.x) <= within && std::fabs(a.y - b.y) <= within &&
               std::fabs(a.width - b.width) <= within && std::fabs(a.height - b.height) <= within;
    };
    for (size_t i = 0; i < got.size(); ++i) {
        // Works on copies, so the fields allowed to differ slightly can be overwritten once they
        // have been checked. The whole-command comparison afterwards then covers every remaining
        // field exactly.
        DrawCommand a = got[i], b = want[i];
        EXPECT_TRUE(near(a.rect, b.rect) && near(a.clip, b.clip) && std::fabs(a.fontSize - b.fontSize) <= within)
            << what << ": command " << i << "\n" << describe({&a, 1}) << describe({&b, 1});
        a.rect = b.rect;
        a.clip = b.clip;
        a.fontSize = b.fontSize;
        EXPECT_TRUE(a == b) << what << ": command " << i << "\n" << describe({&a, 1}) << describe({&b, 1});
    }
}

// The same on a canvas that follows a camera moving every frame: the whole tree moves in the
// world and stays on the screen, so kept commands are copied below a parent that changed.
TEST(UiGraphic, AKeptSubtreeOnACanvasAMovingCameraPlacesDrawsEveryChange) {
    // The position depends on the frame number alone, so two worlds given the same number have the
    // camera in the same place.
    auto lookFrom = [](Camera* camera, int frame) {
        camera->transform()->setPosition({3.1f + 0.73f * float(frame), -2.3f - 0.41f * float(frame), -10});
    };
    auto makeEye = [](Testing::TestWorld& world) {
        Camera* camera = world.create("eye")->addComponent<Camera>();
        camera->setOrthographicSize(9.7f);
        return camera;
    };
    for (const WarmCase& c : warmCases()) {
        // The number of the last camera position in the warm run. Its loop leaves frame at 3 and
        // each step raises it first, so a case with two steps uses 4 and 5, and 3 + 2 = 5 is where
        // the cold run looks from.
        const int frames = 3 + int(c.steps.size());
        std::vector<DrawCommand> cold, warm;
        {
            Testing::TestWorld world;
            Camera* camera = makeEye(world);
            WarmTree t = buildWarmTree(camera);
            lookFrom(camera, frames);
            for (const WarmStep& step : c.steps) step(t);
            world.step();
            cold = listed(world);
        }
        {
            Testing::TestWorld world;
            Camera* camera = makeEye(world);
            WarmTree t = buildWarmTree(camera);
            int frame = 0;
            for (; frame < 3; ++frame) {
                lookFrom(camera, frame);
                world.step();
            }
            for (const WarmStep& step : c.steps) {
                // Camera and tree change before the same frame, so the change has to be found
                // while everything on the canvas is moving anyway.
                lookFrom(camera, ++frame);
                step(t);
                world.step();
            }
            warm = listed(world);
        }
        expectSameDraw(warm, cold, 2e-3f, c.name);
    }
}

// A turned image is drawn turned by its turn on the canvas (its own and its parents', the
// canvas's taken off): after each turn the draw is that of an image built turned so.
TEST(UiGraphic, ATurnedImageDrawsItsTurnOnTheCanvasAfterEveryTurn) {
    struct Turns {
        float image, panel;
    };
    // The pairs turn the image alone, then the parent as well, go past half a circle, return to no
    // turn at all, and end with two turns that cancel out. The same tree goes through them in
    // order, so each draw must let go of the previous turn.
    const std::vector<Turns> turns = {{30, 0}, {30, 20}, {-170, 20}, {0, 200}, {0, 0}, {45.5f, -45.5f}};
    auto build = [](GameObject* canvas) {
        return place(UiNode{.rect = UiRect::center({400, 400}, {30, -20}),
                            .children = {UiNode{.kind = UiKind::Image, .rect = UiRect::center({120, 60}, {50, 10}),
                                                .color = Color::red(), .sprite = "white"}}},
                     canvas);
    };
    // Sets both angles outright and does not add to them, so a tree reused many times and a new
    // one end up the same.
    auto turn = [](GameObject* panel, Turns t) {
        rectOf(panel)->setLocalEulerZ(t.panel);
        rectOf(panel->transform()->child(0)->gameObject())->setLocalEulerZ(t.image);
    };
    Testing::TestWorld world;
    GameObject* canvas = makeCanvas();
    GameObject* warm = build(canvas);
    world.step();
    for (const Turns& t : turns) {
        SCOPED_TRACE(str(t.image, " under ", t.panel));
        turn(warm, t);
        world.step();
        // Copied before the next step, which replaces the frame's list with the drawing of the
        // fresh tree.
        const std::vector<DrawCommand> kept = listed(world);
        warm->setActive(false);
        GameObject* made = build(canvas);
        turn(made, t);
        world.step();
        const std::vector<DrawCommand> fresh = listed(world);
        destroy(made);
        warm->setActive(true);
        // The panel has no graphic of its own, so the image's command is the only one expected.
        ASSERT_EQ(kept.size(), 1u);
        ASSERT_EQ(fresh.size(), 1u);
        EXPECT_TRUE(kept[0] == fresh[0]) << describe(kept) << describe(fresh);
        // The turns add up, and the drawn angle is expected within half a circle: 0 + 200 becomes
        // -160. The lowest sum in the list is -150, so only the upper side needs bringing back.
        float want = t.image + t.panel;
        while (want > 180) want -= 360;
        EXPECT_NEAR(kept[0].rotation, want, 1e-3f);
    }
}

// A panel creeping by less than the thousandth its kept state allows, frame after frame, on a
// moving camera's canvas: what lies below it follows it, as a fresh draw places it.
TEST(UiGraphic, WhatLiesBelowAPanelCreepingOnAMovingCamerasCanvasFollowsIt) {
    constexpr int kFrames = 60;
    auto frameAt = [](Camera* camera, WarmTree& t, int frame) {
        camera->transform()->setPosition({0.37f * float(frame), 0.11f * float(frame), -10});
        // Each frame moves the panel by 0.0003 and 0.0002, too little to count as a change by
        // itself. By the last frame this has grown to 59 * 0.0003 = 0.0177 and 0.0118, well over
        // the tolerance at the end, so contents that were left behind would be noticed.
        rectOf(t.outer)->setAnchoredPosition({3e-4f * float(frame), -2e-4f * float(frame)});
    };
    std::vector<DrawCommand> warm, fresh;
    for (bool kept : {true, false}) {
        Testing::TestWorld world;
        Camera* camera = world.create("eye")->addComponent<Camera>();
        camera->setOrthographicSize(9.7f);
        WarmTree t = buildWarmTree(camera);
        // The kept run draws frames 0 to 59, while the fresh one draws only frame 59. Both end
        // with the same camera and panel positions, so just the history differs.
        for (int frame = kept ? 0 : kFrames - 1; frame < kFrames; ++frame) {
            frameAt(camera, t, frame);
            world.step();
        }
        (kept ? warm : fresh) = listed(world);
    }
    expectSameDraw(warm, fresh, 2.5e-3f, "after the creep");
}

} // namespace
} // namespace Keldo::Engine
