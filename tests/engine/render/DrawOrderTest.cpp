#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/testing/TestWorld.h"

using namespace Keldo::Engine;
using Keldo::Engine::Testing::ExpectError;
using Keldo::Engine::Testing::TestWorld;

namespace {

// A canvas-like screen-space drawable that writes its name as a sprite.
class ScreenProbe : public Component, public Renderable {
public:
    ScreenProbe(std::string id, int order) : id_(std::move(id)), order_(order) {}
    bool screenSpace() const override { return true; }
    int sortingOrder() const override { return order_; }
    void onEnable() override { Renderer::add(this); }
    void onDisable() override { Renderer::remove(this); }
    void render(DrawList& out, const Camera* camera) override {
        seenCamera = camera;
        out.sprite({0, 0, 10, 10}, id_, Color::white());
    }
    const Camera* seenCamera = reinterpret_cast<const Camera*>(1);

private:
    std::string id_;
    int order_;
};

class RenderDrawOrderTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* g = world.create("Camera");
        g->setTag("MainCamera");
        camera = g->addComponent<Camera>();
    }
    SpriteRenderer* sprite(const std::string& name, const char* layer = "Default", int order = 0) {
        auto* s = world.create(name)->addComponent<SpriteRenderer>();
        s->setSprite(name);
        s->setSortingLayerName(layer);
        s->setSortingOrder(order);
        return s;
    }
    std::vector<std::string> drawn() {
        world.step();
        std::vector<std::string> names;
        for (const auto& c : world.engine().drawList().commands()) names.push_back(c.text);
        return names;
    }
    const DrawCommand& only() {
        world.step();
        const auto& cmds = world.engine().drawList().commands();
        EXPECT_EQ(cmds.size(), 1u);
        return cmds.at(0);
    }
    TestWorld world;
    Camera* camera = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(RenderDrawOrderTest, WorldSortsByLayerThenOrderThenRegistration) {
    sprite("fxLow", "Effect", -5);
    sprite("charB", "Character", 2);
    sprite("bg", "Background", 100);
    sprite("charA", "Character", 2);
    sprite("charFirst", "Character", 1);
    sprite("plain", "Default", 0);
    EXPECT_EQ(drawn(), (Names{"bg", "plain", "charFirst", "charB", "charA", "fxLow"}));
}

TEST_F(RenderDrawOrderTest, SwitchingBackOnCountsAsANewRegistration) {
    SpriteRenderer* a = sprite("a");
    sprite("b");
    a->gameObject()->setActive(false);
    EXPECT_EQ(drawn(), (Names{"b"}));
    a->gameObject()->setActive(true);
    EXPECT_EQ(drawn(), (Names{"b", "a"}));
    a->setSortingOrder(-1);
    EXPECT_EQ(drawn(), (Names{"a", "b"}));
}

// Switches other objects off and on while it draws.
class Switcher : public SpriteRenderer {
public:
    GameObject* switchOff = nullptr;
    GameObject* switchOn = nullptr;
    void render(DrawList& out, const Camera* camera) override {
        SpriteRenderer::render(out, camera);
        if (switchOff) switchOff->setActive(false);
        if (switchOn) switchOn->setActive(true);
    }
};

TEST_F(RenderDrawOrderTest, OrderChangesBetweenFramesAndSwitchesWhileDrawing) {
    SpriteRenderer* a = sprite("a", "Default", 1);
    SpriteRenderer* b = sprite("b", "Default", 2);
    EXPECT_EQ(drawn(), (Names{"a", "b"}));
    a->setSortingLayerName("Effect");
    EXPECT_EQ(drawn(), (Names{"b", "a"})) << "a layer change sorts again";
    Renderer::add(b);
    EXPECT_EQ(drawn(), (Names{"b", "a"})) << "adding twice keeps the first registration";

    auto* switcher = world.create("switcher")->addComponent<Switcher>();
    switcher->setSprite("switcher");
    switcher->setSortingOrder(-10);
    SpriteRenderer* late = sprite("late", "Default", -20);
    late->gameObject()->setActive(false);
    switcher->switchOff = b->gameObject();
    switcher->switchOn = late->gameObject();
    EXPECT_EQ(drawn(), (Names{"switcher", "a"})) << "one switched off while drawing is skipped; one switched on waits";
    switcher->switchOff = switcher->switchOn = nullptr;
    EXPECT_EQ(drawn(), (Names{"late", "switcher", "a"}));
}

TEST_F(RenderDrawOrderTest, ScreenSpaceComesAfterTheWorldByItsOwnOrder) {
    auto* top = world.create("top")->addComponent<ScreenProbe>("screenTop", 10);
    world.create("low")->addComponent<ScreenProbe>("screenLow", -100);
    world.create("tie")->addComponent<ScreenProbe>("screenTie", 10);
    sprite("worldUi", "UI", 1000);
    sprite("worldBg", "Background");
    EXPECT_EQ(drawn(), (Names{"worldBg", "worldUi", "screenLow", "screenTop", "screenTie"}));
    EXPECT_EQ(top->seenCamera, nullptr);
}

TEST_F(RenderDrawOrderTest, WithoutACameraOnlyScreenSpaceIsDrawn) {
    sprite("world");
    world.create("screen")->addComponent<ScreenProbe>("screen", 0);
    camera->setEnabled(false);
    EXPECT_EQ(drawn(), (Names{"screen"}));
    EXPECT_TRUE(world.logged("no camera"));
}

TEST_F(RenderDrawOrderTest, UnknownLayerDrawsInDefaultAndIsLoggedOnce) {
    sprite("charA", "Character");
    SpriteRenderer* odd = sprite("odd", "NoSuchLayer", 0);
    sprite("odd2", "NoSuchLayer", 1);
    sprite("bg", "Background");
    EXPECT_EQ(odd->sortingLayerName(), "NoSuchLayer");
    EXPECT_EQ(odd->sortingLayerValue(), SortingLayers::value("Default"));
    EXPECT_EQ(drawn(), (Names{"bg", "odd", "odd2", "charA"}));
    int lines = 0;
    for (const auto& l : world.logLines()) lines += l.find("NoSuchLayer") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST(RenderSortingLayersTest, TableIsOrderedAroundDefault) {
    EXPECT_EQ(SortingLayers::value("Default"), 0);
    const auto& names = SortingLayers::names();
    for (size_t i = 1; i < names.size(); ++i)
        EXPECT_LT(SortingLayers::value(names[i - 1]), SortingLayers::value(names[i])) << names[i];
    for (const auto& n : names) EXPECT_EQ(SortingLayers::name(SortingLayers::value(n)), n);
    EXPECT_EQ(SortingLayers::name(999), "Default");
}

TEST_F(RenderDrawOrderTest, SpriteIsPlacedThroughTheCamera) {
    camera->transform()->setPosition({1, 1, -10});
    SpriteRenderer* s = sprite("hero_fire");
    s->transform()->setPosition({2, 1, 0});
    s->transform()->setLocalScale({-2, 1, 1});
    s->transform()->setLocalEulerZ(30);
    s->setSize({0.5f, 1});
    s->setFlipY(true);
    s->setDrawMode(SpriteRenderer::DrawMode::Sliced);
    s->setFillAmount(0.25f);
    const DrawCommand& c = only();
    EXPECT_EQ(c.kind, DrawCommand::Kind::Sprite);
    EXPECT_NEAR(c.rect.center().x, 540 + 192, 1e-3f);
    EXPECT_NEAR(c.rect.center().y, 960, 1e-3f);
    EXPECT_NEAR(c.rect.width, 192, 1e-3f);
    EXPECT_NEAR(c.rect.height, 192, 1e-3f);
    EXPECT_NEAR(c.rotation, 30, 1e-3f);
    EXPECT_TRUE(c.flipX); // from the negative scale
    EXPECT_TRUE(c.flipY);
    EXPECT_TRUE(c.sliced);
    EXPECT_FLOAT_EQ(c.fill, 0.25f);
}

// The screen is 5.625 x 10 units at 192 pixels a unit: sprites wholly past an edge are not
// drawn, one reaching in is, and one off-screen only while rotated counts its corners.
TEST_F(RenderDrawOrderTest, SpritesOffTheScreenAreNotDrawn) {
    auto at = [&](const char* name, Vec3 where, float degrees = 0) {
        SpriteRenderer* s = sprite(name);
        s->setSize({1, 1});
        s->transform()->setPosition(where);
        s->transform()->setLocalEulerZ(degrees);
    };
    at("right", {4, 0, 0});
    at("edge", {3, 0, 0});
    at("below", {0, -6, 0});
    at("left", {-3.6f, 2, 0});
    at("corner", {3.42f, 0, 0}, 45); // upright it would miss the screen; turned, its corner is on it
    EXPECT_EQ(drawn(), (Names{"edge", "corner"}));
}

// A sprite keeps where it lands on the screen between frames: every change of it, of an
// object above it or of the camera draws it where a fresh placement does, and one moved off
// the screen and back is drawn again.
TEST_F(RenderDrawOrderTest, KeptPlacementFollowsEveryChange) {
    GameObject* rig = world.create("rig");
    SpriteRenderer* s = sprite("kept");
    s->gameObject()->setParent(rig, false);
    s->transform()->setLocalPosition({1, 0.5f, 0});
    s->setSize({0.5f, 1});
    // Where a sprite is drawn, from its transform's and the camera's values read afresh.
    auto expected = [&] {
        const Transform& t = *s->transform();
        Vec3 scale = t.lossyScale();
        float ppu = camera->pixelsPerUnit();
        float w = s->size().x * std::abs(scale.x) * ppu, h = s->size().y * std::abs(scale.y) * ppu;
        Vec2 c = camera->worldToScreen(t.position());
        DrawCommand d;
        d.rect = {c.x - w / 2, c.y - h / 2, w, h};
        d.rotation = t.rotation().zAngle() + camera->screenRotation();
        d.flipX = scale.x < 0;
        d.flipY = scale.y < 0;
        return d;
    };
    struct Change {
        const char* what;
        std::function<void()> apply;
        bool shown;
    } changes[] = {
        {"first frame", [] {}, true},
        {"unchanged", [] {}, true},
        {"the rig moved", [&] { rig->transform()->setLocalPosition({-1, 2, 0}); }, true},
        {"the rig turned", [&] { rig->transform()->setLocalEulerZ(40); }, true},
        {"the rig mirrored", [&] { rig->transform()->setLocalScale({-2, 1, 1}); }, true},
        {"the sprite resized", [&] { s->setSize({2, 0.25f}); }, true},
        {"the sprite turned", [&] { s->transform()->setLocalEulerZ(-15); }, true},
        {"the camera moved it off the screen", [&] { camera->transform()->setPosition({40, 0, -10}); }, false},
        {"the camera came back", [&] { camera->transform()->setPosition({-2.5f, 1, -10}); }, true},
        {"the camera zoomed", [&] { camera->setOrthographicSize(2); }, true},
        {"the camera turned", [&] { camera->transform()->setLocalEulerZ(20); }, true},
        {"the rig switched off and on", [&] { rig->setActive(false); rig->setActive(true); }, true},
        {"the rig moved it off the screen", [&] { rig->transform()->setLocalPosition({0, -30, 0}); }, false},
        {"the sprite moved to another parent", [&] { s->gameObject()->setParent(nullptr, false); }, false},
        {"the camera followed it", [&] { camera->transform()->setPosition({1, 0.5f, -10}); }, true},
    };
    for (const Change& c : changes) {
        c.apply();
        world.step();
        const auto& cmds = world.engine().drawList().commands();
        if (!c.shown) {
            EXPECT_TRUE(cmds.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(cmds.size(), 1u) << c.what;
        const DrawCommand e = expected();
        EXPECT_EQ(cmds[0].rect, e.rect) << c.what;
        EXPECT_EQ(cmds[0].rotation, e.rotation) << c.what;
        EXPECT_EQ(cmds[0].flipX, e.flipX) << c.what;
        EXPECT_EQ(cmds[0].flipY, e.flipY) << c.what;
        EXPECT_EQ(cmds[0].text, "kept") << c.what;
    }

    // A copy is placed at its own transform, not where the original was.
    GameObject* copy = GameObject::instantiate(*s->gameObject());
    copy->transform()->setLocalPosition({1.5f, 0, 0});
    s->gameObject()->setActive(false);
    s = copy->getComponent<SpriteRenderer>();
    world.step();
    const auto& cmds = world.engine().drawList().commands();
    ASSERT_EQ(cmds.size(), 1u);
    EXPECT_EQ(cmds[0].rect, expected().rect);
}

// Sort keys a sprite is told of are read again when set, even while it is switched off.
TEST_F(RenderDrawOrderTest, SortKeysSetAtAnyTimeReorder) {
    SpriteRenderer* a = sprite("a", "Default", 1);
    SpriteRenderer* b = sprite("b", "Default", 2);
    EXPECT_EQ(drawn(), (Names{"a", "b"}));
    a->setSortingOrder(3);
    EXPECT_EQ(drawn(), (Names{"b", "a"}));
    b->gameObject()->setActive(false);
    b->setSortingOrder(5);
    b->gameObject()->setActive(true);
    EXPECT_EQ(drawn(), (Names{"a", "b"})) << "the order set while switched off";
    b->setSortingLayerName("Background");
    EXPECT_EQ(drawn(), (Names{"b", "a"}));
    a->setSortingOrder(-100);
    a->setSortingLayerName("Background");
    EXPECT_EQ(drawn(), (Names{"a", "b"})) << "both keys changed in one frame";
}

TEST_F(RenderDrawOrderTest, TintPropertiesChangeTheDrawnColour) {
    SpriteRenderer* s = sprite("enemy_12");
    s->setColor({0.5f, 0.5f, 0.5f, 0.8f});
    EXPECT_EQ(s->colorProperty(RenderComponent::kTintColor), Color::white());
    EXPECT_EQ(only().color, (Color{0.5f, 0.5f, 0.5f, 0.8f}));

    s->setColorProperty(RenderComponent::kTintColor, {1, 64 / 255.f, 64 / 255.f, 1});
    Color hit = only().color;
    EXPECT_FLOAT_EQ(hit.r, 0.5f);
    EXPECT_FLOAT_EQ(hit.g, 0.5f * 64 / 255.f);
    EXPECT_FLOAT_EQ(hit.a, 0.8f);

    s->setColorProperty(RenderComponent::kTintColor, Color::white());
    s->setColorProperty(RenderComponent::kTintBlack, {0.6f, 0.1f, 0, 1});
    Color lifted = only().color;
    EXPECT_FLOAT_EQ(lifted.r, 1);
    EXPECT_FLOAT_EQ(lifted.g, 0.6f);
    EXPECT_FLOAT_EQ(lifted.b, 0.5f);
    EXPECT_FLOAT_EQ(lifted.a, 0.8f);

    s->setColorProperty("_Glow", Color::red());
    EXPECT_TRUE(s->hasColorProperty("_Glow"));
    EXPECT_EQ(s->colorProperty("_Glow"), Color::red());
    EXPECT_FALSE(s->hasColorProperty("_Other"));
    EXPECT_EQ(s->colorProperty("_Other"), Color::clear());
    EXPECT_EQ(only().color, lifted);
}

TEST_F(RenderDrawOrderTest, LineAndTextAreDrawnInScreenUnits) {
    auto* line = world.create("line")->addComponent<LineRenderer>();
    line->transform()->setPosition({1, 0, 0});
    line->setPositions({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    line->setWidth(0.25f);
    line->setUseWorldSpace(false);
    line->setSortingOrder(1);
    auto* text = world.create("text")->addComponent<WorldText>();
    text->setText("123");
    text->setFontSize(0.5f);
    text->setAlignment(WorldText::Alignment::Left);
    text->transform()->setPosition({0, 2, 0});
    world.step();
    const auto& cmds = world.engine().drawList().commands();
    ASSERT_EQ(cmds.size(), 3u);
    EXPECT_EQ(cmds[0].kind, DrawCommand::Kind::Text);
    EXPECT_EQ(cmds[0].text, "123");
    EXPECT_FLOAT_EQ(cmds[0].fontSize, 96);
    EXPECT_EQ(cmds[0].align, 0);
    EXPECT_FALSE(cmds[0].wrap);
    EXPECT_NEAR(cmds[0].rect.x, 540, 1e-3f); // a left-aligned run starts at its position
    EXPECT_NEAR(cmds[0].rect.center().y, 960 + 384, 1e-3f);
    EXPECT_EQ(cmds[1].kind, DrawCommand::Kind::Line);
    EXPECT_EQ(cmds[1].from, (Vec2{540 + 192, 960}));
    EXPECT_EQ(cmds[1].to, (Vec2{540 + 384, 960}));
    EXPECT_FLOAT_EQ(cmds[1].thickness, 48);
    EXPECT_EQ(cmds[2].from, (Vec2{540 + 384, 960}));
    EXPECT_EQ(cmds[2].to, (Vec2{540 + 384, 960 + 192}));

    ExpectError outside(world, "line 'line': position 7 is outside its 3 points");
    line->setPosition(7, {});
}

bool sameCommand(const DrawCommand& a, const DrawCommand& b) {
    return a.kind == b.kind && a.rect == b.rect && a.color == b.color && a.text == b.text && a.fontSize == b.fontSize &&
           a.align == b.align && a.from == b.from && a.to == b.to && a.thickness == b.thickness &&
           a.rotation == b.rotation && a.fill == b.fill && a.clip == b.clip && a.fillMethod == b.fillMethod &&
           a.flipX == b.flipX && a.flipY == b.flipY && a.sliced == b.sliced && a.wrap == b.wrap &&
           a.textureOffset == b.textureOffset && a.valign == b.valign;
}

// Kept commands added again frame after frame, their texts long and short, come out as they
// went in, whatever the commands of the frame before held; so do commands built in place.
TEST(RenderDrawListTest, CommandsAddedAgainAfterAClearAreTheSame) {
    DrawList kept;
    kept.pushClip({5, 5, 100, 100});
    kept.text({0, 0, 50, 20}, "a text far too long to be held inline", Color::red(), 40, 2);
    kept.sprite({1, 2, 3, 4}, "ui/short", Color::white());
    kept.popClip();
    DrawCommand& turned = kept.emplace(DrawCommand::Kind::Sprite, {9, 8, 7, 6}, Color::blue());
    turned.text.assign("hero/fire/kingmane_with_a_long_name");
    turned.rotation = 33;
    turned.fill = 0.5f;
    turned.flipY = true;
    turned.textureOffset = {0.25f, 0};
    kept.line({0, 0}, {10, 10}, Color::green(), 3);
    kept.frameRect({0, 0, 10, 10}, Color::black(), 4);

    DrawList frame;
    const std::vector<std::string> before[] = {
        {},
        {"x", "another text far too long to be held inline, longer still than the first", "y"},
        {"short"},
    };
    for (const auto& texts : before) {
        frame.clear();
        for (const std::string& t : texts) frame.text({}, t, Color::white());
        frame.clear();
        frame.pushClip({0, 0, 20, 20}); // a kept command keeps its own clip
        for (const DrawCommand& c : kept.commands()) frame.append(c);
        frame.popClip();
        DrawCommand& built = frame.emplace(DrawCommand::Kind::Text, {1, 1, 1, 1}, Color::white());
        EXPECT_TRUE(built.text.empty()) << "a reused text starts empty";
        built.text.assign("built in place, long enough for storage of its own");
        ASSERT_EQ(frame.size(), kept.size() + 1);
        for (size_t i = 0; i < kept.size(); ++i)
            EXPECT_TRUE(sameCommand(frame.commands()[i], kept.commands()[i])) << "command " << i;
        EXPECT_EQ(frame.commands().back().text, "built in place, long enough for storage of its own");
        EXPECT_EQ(frame.commands().back().clip, (Rect{0, 0, 0, 0}));
    }
}

TEST(RenderDrawListTest, ClipsNestAndNarrow) {
    DrawList dl;
    dl.pushClip({0, 0, 100, 100});
    dl.fillRect({0, 0, 10, 10}, Color::red());
    dl.pushClip({50, 50, 100, 100});
    dl.fillRect({0, 0, 10, 10}, Color::red());
    dl.pushClip({500, 500, 10, 10});
    dl.fillRect({0, 0, 10, 10}, Color::red());
    dl.popClip();
    dl.popClip();
    dl.popClip();
    dl.popClip(); // one too many is harmless
    dl.fillRect({0, 0, 10, 10}, Color::red());
    const auto& c = dl.commands();
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[0].clip, (Rect{0, 0, 100, 100}));
    EXPECT_EQ(c[1].clip, (Rect{50, 50, 50, 50}));
    EXPECT_GT(c[2].clip.width, 0); // an empty overlap still clips everything away
    EXPECT_FALSE(c[2].clip.overlaps({0, 0, kDesignWidth, kDesignHeight}));
    EXPECT_EQ(c[3].clip.width, 0);
}

} // namespace
