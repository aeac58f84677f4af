#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiStyles.h"
#include "tests/engine/ui/TestSupport.h"

namespace Keldo::Engine {
namespace {

using namespace UiTest;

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
    image->crossFadeAlpha(0, 0, TimeMode::Unscaled);
    EXPECT_EQ(image->fadeFactor(), 0);
    image->crossFadeAlpha(dim.a, 0.3f, TimeMode::Scaled);
    world.advance(0.15);
    EXPECT_NEAR(image->fadeFactor(), dim.a / 2, 0.03f);

    Time::setTimeScale(0);
    world.advance(0.5);
    EXPECT_NEAR(image->fadeFactor(), dim.a / 2, 0.03f) << "a scaled fade waits while time stands still";
    Time::setTimeScale(1);
    world.advance(0.2);
    EXPECT_FLOAT_EQ(image->fadeFactor(), dim.a);
    EXPECT_FALSE(image->fading());

    const DrawCommand* drawn = commandAt(world, {0, 0, 1080, 1920});
    ASSERT_NE(drawn, nullptr);
    EXPECT_NEAR(drawn->color.a, dim.a * dim.a, 1e-4f);
    EXPECT_EQ(image->color(), dim) << "the fade leaves the colour itself alone";

    image->setFadeFactor(1);
    EXPECT_EQ(image->fadeFactor(), 1);
}

TEST(UiGraphic, ColourCrossFadeCanIgnoreTheTimeScale) {
    Testing::TestWorld world;
    GameObject* canvas = makeCanvas();
    auto* image = place(UiNode{.kind = UiKind::Image, .rect = UiRect::fill()}, canvas)->getComponent<Image>();
    world.step();
    Time::setTimeScale(0);
    image->crossFadeColor(Color::red(), 0.2f, TimeMode::Unscaled, false);
    world.advance(0.1);
    EXPECT_NEAR(image->tint().g, 0.5f, 0.1f);
    EXPECT_EQ(image->tint().a, 1) << "alpha left alone";
    world.advance(0.15);
    EXPECT_EQ(image->tint(), Color::red());
    Time::setTimeScale(1);
}

TEST(UiGraphic, CanvasGroupAlphaMultipliesAndZeroDrawsNothing) {
    Testing::TestWorld world;
    GameObject* canvas = makeCanvas();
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
    EXPECT_EQ(commandAt(world, {490, 910, 100, 100}), nullptr);
}

// Drawn rects are kept between frames: each way of moving an element or what is above it
// must still move what is drawn, and an element pushed off the canvas is not drawn.
TEST(UiGraphic, DrawnRectFollowsEveryChangeAboveOrOfItsElement) {
    Testing::TestWorld world;
    GameObject* canvas = makeCanvas();
    GameObject* panel = place(UiNode{.rect = UiRect::center({400, 400}),
                                     .children = {UiNode{.kind = UiKind::Image, .rect = UiRect::center({100, 100})}}},
                              canvas);
    RectTransform* image = rectOf(panel->transform()->child(0)->gameObject());
    world.step();
    ASSERT_NE(commandAt(world, {490, 910, 100, 100}), nullptr);
    world.step();
    ASSERT_NE(commandAt(world, {490, 910, 100, 100}), nullptr) << "an unchanged frame";
    rectOf(panel)->setAnchoredPosition({10, 20});
    world.step();
    EXPECT_NE(commandAt(world, {500, 930, 100, 100}), nullptr) << "the parent moved";
    image->setSizeDelta({50, 100});
    world.step();
    EXPECT_NE(commandAt(world, {525, 930, 50, 100}), nullptr) << "the element resized";
    rectOf(panel)->setLocalScale({2, 2, 1});
    world.step();
    EXPECT_NE(commandAt(world, {500, 880, 100, 200}), nullptr) << "the parent scaled";
    rectOf(panel)->setAnchoredPosition({2000, 0});
    world.step();
    EXPECT_EQ(world.engine().drawList().commands().size(), 0u) << "off the canvas";
}

TEST(UiButton, StateColoursFadeOnTheTargetGraphicInUnscaledTime) {
    Testing::TestWorld world;
    GameObject* canvas = makeCanvas();
    UiBindings ui(*place(UiNode{.id = "b", .kind = UiKind::Button, .rect = UiRect::center({300, 120}), .skin = "primary"}, canvas));
    auto& button = ui.get<Button>("b");
    auto* image = dynamic_cast<Image*>(button.targetGraphic());
    ASSERT_NE(image, nullptr);
    const ColorBlock& colors = UiStyles::buttonSkin("primary").colors;
    world.step();
    EXPECT_EQ(image->tint(), colors.colorFor(SelectionState::Normal));

    Time::setTimeScale(0);
    world.pointerDown({540, 960});
    world.step();
    EXPECT_EQ(button.currentSelectionState(), SelectionState::Pressed);
    world.advance(colors.fadeDuration + 0.05);
    EXPECT_EQ(image->tint(), colors.colorFor(SelectionState::Pressed));
    world.pointerUp({540, 960});
    world.advance(colors.fadeDuration + 0.05);
    EXPECT_EQ(image->tint(), colors.colorFor(SelectionState::Normal));
    Time::setTimeScale(1);

    button.setInteractable(false);
    world.advance(colors.fadeDuration + 0.05);
    EXPECT_EQ(image->tint(), colors.colorFor(SelectionState::Disabled));
    ColorBlock doubled = colors;
    doubled.colorMultiplier = 2;
    EXPECT_FLOAT_EQ(doubled.colorFor(SelectionState::Pressed).r, colors.pressedColor.r * 2);
    EXPECT_EQ(doubled.colorFor(SelectionState(99)), (Color{0, 0, 0, 2}));
}

TEST(UiText, RichTagsChangeColourAndSizeAndUnknownTagsStayText) {
    Testing::TestWorld world;
    GameObject* canvas = makeCanvas();
    auto* text = place(UiNode{.kind = UiKind::Text, .rect = UiRect::center({1000, 200}),
                              .text = "<color=#ff0000>Red</color> and <size=60>big</size> <x>",
                              .fontSize = 36.f},
                       canvas)
                     ->getComponent<Text>();
    EXPECT_EQ(text->plainText(), "Red and big <x>");
    world.step();
    std::vector<const DrawCommand*> pieces;
    for (const DrawCommand& c : world.engine().drawList().commands())
        if (c.kind == DrawCommand::Kind::Text) pieces.push_back(&c);
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ(pieces[0]->text, "Red");
    EXPECT_EQ(pieces[0]->color, Color::red());
    EXPECT_EQ(pieces[1]->text, " and ");
    EXPECT_EQ(pieces[2]->text, "big");
    EXPECT_EQ(pieces[2]->fontSize, 60);
    EXPECT_EQ(pieces[3]->text, " <x>");
    EXPECT_EQ(pieces[3]->fontSize, 36);
    EXPECT_LT(pieces[0]->rect.x, pieces[1]->rect.x);
    EXPECT_LT(pieces[1]->rect.x, pieces[2]->rect.x);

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
    for (const Row& row : {Row{"Buy 600 coins", {200, 120}, true}, Row{"SLOT", {60, 60}, true}, Row{"Buy 50", {400, 120}, false},
                           Row{"one\ntwo\nthree\nfour", {400, 100}, true}}) {
        SCOPED_TRACE(row.text);
        GameObject* g = place(UiNode{.kind = UiKind::Text, .rect = UiRect::center(row.size), .text = row.text, .fontSize = 44.f}, canvas);
        auto* text = g->getComponent<Text>();
        text->setWrap(false);
        world.step();
        EXPECT_EQ(text->fitScale() < 1.f, row.shrinks);
        float widest = 0, total = 0;
        for (const DrawCommand& c : world.engine().drawList().commands())
            if (c.kind == DrawCommand::Kind::Text) {
                float w = 0;
                for (char ch : c.text) w += Text::advance(char32_t(ch), c.fontSize);
                widest = std::max(widest, w);
                total += Text::lineHeight(c.fontSize);
            }
        EXPECT_LE(widest, row.size.x + 0.5f);
        EXPECT_LE(total, row.size.y + 0.5f);
        destroy(g);
        world.step();
    }
}

TEST(UiText, WrapsBetweenWordsAndBreaksAtNewlines) {
    Testing::TestWorld world;
    Text* text = world.create("t")->addComponent<Text>();
    text->setFontSize(40);
    text->setText("alpha beta gamma\ndelta");
    float full = text->layoutLines(-1)[0].width;
    EXPECT_EQ(text->layoutLines(-1).size(), 2u);
    auto narrow = text->layoutLines(full * 0.7f);
    ASSERT_EQ(narrow.size(), 3u);
    EXPECT_EQ(narrow[0].pieces[0].text, "alpha beta");
    EXPECT_EQ(narrow[1].pieces[0].text, "gamma");
    EXPECT_EQ(narrow[2].pieces[0].text, "delta");
    auto tiny = text->layoutLines(1);
    EXPECT_EQ(tiny.size(), 4u) << "a word wider than the line stays whole";
    text->setWrap(false);
    EXPECT_EQ(text->layoutLines(1).size(), 2u);
}

} // namespace
} // namespace Keldo::Engine
