/*
 * Checks what ends up in the draw list and in which order. The fixture's world has one camera; a
 * test makes sprites, lines, texts or screen-space probes, runs a frame and reads the commands,
 * telling sprites apart by their text. The sorting tests cover layer, order and time of
 * registration; the placement tests compare rectangles with values worked out afresh from
 * transform and camera, since results are kept between frames. The tests of DrawList need no
 * world: they check clips, and that reused storage gives the same commands as a new list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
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
    // Starts as an address that is neither null nor a camera and is not dereferenced, so finding
    // null after a frame proves that render ran and was given no camera.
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
        // A static empty command lets this return a reference even when the list is empty; the
        // failed EXPECT has reported it by then. The reference into the list is good until the
        // next frame is drawn, so a caller that steps again copies what it needs first.
        static const DrawCommand none;
        return cmds.empty() ? none : cmds[0];
    }
    TestWorld world;
    Camera* camera = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(RenderDrawOrderTest, WorldSortsByLayerThenOrderThenRegistration) {
    // The layer outweighs the order: bg comes first despite its 100 and fxLow last despite its -5.
    // In the Character layer charFirst leads with 1, and charB precedes charA, equal in both keys,
    // because it was made earlier.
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
    // Made first, a would lead at equal keys; off and on again it registers after b. An order of
    // -1 then outweighs the registration.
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

    // With order -10 the switcher is drawn before b at 2, so b goes off while still waiting its
    // turn and is skipped. late, at -20, would belong ahead of the switcher; it joins from the
    // next frame instead of being squeezed into the one under way.
    auto* switcher = world.create("switcher")->addComponent<Switcher>();
    switcher->setSprite("switcher");
    switcher->setSortingOrder(-10);
    SpriteRenderer* late = sprite("late", "Default", -20);
    late->gameObject()->setActive(false);
    switcher->switchOff = b->gameObject();
    switcher->switchOn = late->gameObject();
    EXPECT_EQ(drawn(), (Names{"switcher", "a"})) << "one switched off while drawing is skipped; one switched on waits";
    // Both switches are cleared to leave the next frame undisturbed; b stays off, and late now
    // takes its place in front.
    switcher->switchOff = switcher->switchOn = nullptr;
    EXPECT_EQ(drawn(), (Names{"late", "switcher", "a"}));
}

TEST_F(RenderDrawOrderTest, ScreenSpaceComesAfterTheWorldByItsOwnOrder) {
    // Screen-space orders are compared among themselves: even -100 comes after a world sprite at
    // 1000. The two at 10 keep the order in which they were made.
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
    // The name is kept as given while its value falls back to Default's, so odd and odd2 sort
    // between Background and Character by their orders 0 and 1.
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
    // Strictly increasing values mean that no two layers share one, which the way back from value
    // to name relies on. An unlisted value, 999, reads as Default.
    for (size_t i = 1; i < names.size(); ++i)
        EXPECT_LT(SortingLayers::value(names[i - 1]), SortingLayers::value(names[i])) << names[i];
    for (const auto& n : names) EXPECT_EQ(SortingLayers::name(SortingLayers::value(n)), n);
    EXPECT_EQ(SortingLayers::name(999), "Default");
}

TEST_F(RenderDrawOrderTest, SpriteIsPlacedThroughTheCamera) {
    // The sprite is one unit right of the camera, so its centre is at 540 + 192. Its width is 0.5
    // times the scale's magnitude 2 times 192 = 192 pixels; the minus sign becomes flipX instead
    // of a negative width.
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
    // The half width of the view is 2.8125 units. At x 4 a sprite one unit wide begins at 3.5 and
    // is out; at 3 it begins at 2.5 and is drawn. Turned by 45 degrees its corner reaches 0.707
    // from the centre, so the one at 3.42 comes in as far as 2.713.
    at("right", {4, 0, 0});
    at("edge", {3, 0, 0});
    at("below", {0, -6, 0});
    at("left", {-3.6f, 2, 0});
    at("corner", {3.42f, 0, 0}, 45); // upright it would miss the screen; turned, its corner is on it
    EXPECT_EQ(drawn(), (Names{"edge", "corner"}));
}

// Whether a sprite is drawn is what the full test of its half diagonal against the screen says,
// for sprites all over and around the screen, of every size and turn (a centre on the screen
// skips that test: it must never hide nor show one that the test would not).
TEST_F(RenderDrawOrderTest, OnlySpritesTheScreenReachesAreDrawn) {
    std::mt19937 random(5);
    auto value = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    std::vector<SpriteRenderer*> sprites;
    for (int i = 0; i < 400; ++i) {
        SpriteRenderer* s = sprite(std::to_string(i));
        // Centres from well off the screen (5.625 x 10 units about the camera) to well inside,
        // sizes from specks to wider than the screen; every eighth one on each edge, give or
        // take a few pixels.
        const int edge = i % 8;
        const float jitter = value(-0.02f, 0.02f);
        // Remainders 0 to 3 pin the sprite to the right, left, top or bottom edge, within 0.02
        // units, about 4 pixels; the other four spread it over the whole range.
        const float x = edge == 0 ? 2.8125f + jitter : edge == 1 ? -2.8125f + jitter : value(-8, 8);
        const float y = edge == 2 ? 5.f + jitter : edge == 3 ? -5.f + jitter : value(-12, 12);
        s->transform()->setPosition({x, y, 0});
        s->transform()->setLocalEulerZ(i % 3 == 0 ? 0 : value(0, 360));
        // Alternates by whole groups of eight, so specks and large sprites both occur at each of
        // the four edges.
        const bool speck = i / 8 % 2 == 0;
        s->setSize({speck ? value(0.001f, 0.01f) : value(0.1f, 3), speck ? value(0.001f, 0.01f) : value(0.1f, 3)});
        sprites.push_back(s);
    }
    auto expected = [&] {
        std::vector<std::string> names;
        for (SpriteRenderer* s : sprites) {
            const Vec3 scale = s->transform()->lossyScale();
            const float ppu = camera->pixelsPerUnit();
            const float w = s->size().x * std::abs(scale.x) * ppu, h = s->size().y * std::abs(scale.y) * ppu;
            const Vec2 c = camera->worldToScreen(s->transform()->position());
            // Half the diagonal is the farthest a corner gets from the centre at any turn, so the
            // turn needs no look. A sprite is left out when this circle lies wholly past an edge;
            // touching the edge counts as reached.
            const float reach = 0.5f * std::sqrt(w * w + h * h);
            if (!(c.x + reach < 0 || c.x - reach > kDesignWidth || c.y + reach < 0 || c.y - reach > kDesignHeight))
                names.push_back(s->sprite());
        }
        return names;
    };
    const std::vector<std::string> first = expected();
    // Makes sure the sample has plenty of both kinds; with 400 sprites all shown or all hidden the
    // comparison would prove little. The names come out in creation order, as layer and order are
    // equal.
    EXPECT_GT(first.size(), 50u);
    EXPECT_LT(first.size(), 350u);
    EXPECT_EQ(drawn(), first);
    camera->transform()->setPosition({1.3f, -2.2f, -10});
    camera->setOrthographicSize(3);
    EXPECT_EQ(drawn(), expected()) << "the camera moved and zoomed";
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
        // Compared with exact equality below, so the arithmetic has to follow the renderer's own
        // steps and order.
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
    // The changes add up: a step starts from where the one before left rig, sprite and camera.
    // shown tells whether the sprite is then on the screen; it is false for two steps in a row
    // near the end, so a sprite that changes parent while out of view is covered as well.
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
    // The copy gets a place of its own and the original is switched off, so a single command
    // remains. expected() holds s by reference, so pointing s at the copy makes it work out the
    // copy's placement.
    copy->transform()->setLocalPosition({1.5f, 0, 0});
    s->gameObject()->setActive(false);
    s = copy->getComponent<SpriteRenderer>();
    world.step();
    const auto& cmds = world.engine().drawList().commands();
    ASSERT_EQ(cmds.size(), 1u);
    EXPECT_EQ(cmds[0].rect, expected().rect);
}

// Through frames of a few changes (put back in place one by one) and of many (sorted whole),
// new sprites, sprites switched off and on, and destroyed ones, the drawing order is the one
// sorted afresh from every sprite's keys and the time it was last switched on.
TEST_F(RenderDrawOrderTest, OrderAfterEveryChangeIsTheOneSortedAfresh) {
    std::mt19937 random(13);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    const char* layers[] = {"Background", "Default", "Character", "Effect"};
    // The model kept beside the renderer: registered is the time from clock at which the sprite
    // was last switched on, which settles ties between equal layer and order.
    struct Probe {
        SpriteRenderer* sprite;
        uint64_t registered;
    };
    std::vector<Probe> all;
    uint64_t clock = 0;
    int made = 0;
    auto make = [&] {
        SpriteRenderer* s = sprite(std::to_string(made++), layers[pick(0, 3)], pick(-3, 3));
        all.push_back({s, clock++});
    };
    auto expected = [&] {
        std::vector<const Probe*> on;
        for (const Probe& p : all)
            if (p.sprite->gameObject()->activeSelf()) on.push_back(&p);
        std::sort(on.begin(), on.end(), [](const Probe* a, const Probe* b) {
            const int la = a->sprite->sortingLayerValue(), lb = b->sprite->sortingLayerValue();
            if (la != lb) return la < lb;
            if (a->sprite->sortingOrder() != b->sprite->sortingOrder()) return a->sprite->sortingOrder() < b->sprite->sortingOrder();
            return a->registered < b->registered;
        });
        Names names;
        for (const Probe* p : on) names.push_back(p->sprite->sprite());
        return names;
    };
    for (int i = 0; i < 60; ++i) make();
    for (int step = 0; step < 300; ++step) {
        // Steps 0, 40, 80 and on to 280 make 50 changes, the others one to three, so that both
        // ways of sorting named above get their turn.
        const int changes = step % 40 == 0 ? 50 : pick(1, 3);
        for (int c = 0; c < changes; ++c) {
            // A reference into all: make() may move the vector's storage and erase_if shifts its
            // elements, so p is not touched after either.
            Probe& p = all[size_t(pick(0, int(all.size()) - 1))];
            GameObject* g = p.sprite->gameObject();
            switch (pick(0, 5)) {
            case 0:
            case 1: p.sprite->setSortingOrder(pick(-3, 3)); break;
            case 2: p.sprite->setSortingLayerName(layers[pick(0, 3)]); break;
            case 3:
                g->setActive(!g->activeSelf());
                // Switching off leaves the time alone; switching on takes a new one, which puts
                // the sprite behind its equals.
                if (g->activeSelf()) p.registered = clock++;
                break;
            case 4: make(); break;
            default:
                // Keeps a floor of 20 sprites so there is an order left to check. The probe is
                // dropped at once, before the next frame, since expected() would otherwise read a
                // destroyed sprite; g is compared because p no longer names the same element
                // during the erase.
                if (all.size() > 20) {
                    destroy(g);
                    std::erase_if(all, [&](const Probe& q) { return q.sprite->gameObject() == g; });
                }
            }
        }
        ASSERT_EQ(drawn(), expected()) << "step " << step;
    }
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

    // The tint multiplies: green becomes 0.5 * 64 / 255, about 0.125, while red and alpha keep
    // their values.
    s->setColorProperty(RenderComponent::kTintColor, {1, 64 / 255.f, 64 / 255.f, 1});
    Color hit = only().color;
    EXPECT_FLOAT_EQ(hit.r, 0.5f);
    EXPECT_FLOAT_EQ(hit.g, 0.5f * 64 / 255.f);
    EXPECT_FLOAT_EQ(hit.a, 0.8f);

    s->setColorProperty(RenderComponent::kTintColor, Color::white());
    // The black tint is added and the sum capped at 1: red 0.5 + 0.6 gives 1, green 0.5 + 0.1
    // gives 0.6. Its alpha takes no part, the sprite's 0.8 stays.
    s->setColorProperty(RenderComponent::kTintBlack, {0.6f, 0.1f, 0, 1});
    Color lifted = only().color;
    EXPECT_FLOAT_EQ(lifted.r, 1);
    EXPECT_FLOAT_EQ(lifted.g, 0.6f);
    EXPECT_FLOAT_EQ(lifted.b, 0.5f);
    EXPECT_FLOAT_EQ(lifted.a, 0.8f);

    // A property the renderer has no use for is stored and read back but leaves the drawn colour
    // alone; one that was not set reads as clear, unlike the tint's white.
    s->setColorProperty("_Glow", Color::red());
    EXPECT_TRUE(s->hasColorProperty("_Glow"));
    EXPECT_EQ(s->colorProperty("_Glow"), Color::red());
    EXPECT_FALSE(s->hasColorProperty("_Other"));
    EXPECT_EQ(s->colorProperty("_Other"), Color::clear());
    EXPECT_EQ(only().color, lifted);
}

TEST_F(RenderDrawOrderTest, LineAndTextAreDrawnInScreenUnits) {
    // Made first but with order 1, the line is drawn after the text at the default order. Its
    // local points shift by the object's x of 1, so at 192 pixels a unit they land at x 732, 924
    // and 924; three points make two segments.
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
    // Lists the fields by hand. A field added to DrawCommand has to be added here too, or a stale
    // value in it goes unnoticed by the two tests below.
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
    // emplace hands back the command inside the list; the fields are filled in before the next
    // command is added, which could move it.
    DrawCommand& turned = kept.emplace(DrawCommand::Kind::Sprite, {9, 8, 7, 6}, Color::blue());
    turned.text.assign("hero/fire/kingmane_with_a_long_name");
    turned.rotation = 33;
    turned.fill = 0.5f;
    turned.flipY = true;
    turned.textureOffset = {0.25f, 0};
    kept.line({0, 0}, {10, 10}, Color::green(), 3);
    kept.frameRect({0, 0, 10, 10}, Color::black(), 4);

    DrawList frame;
    // What the cleared list held before: nothing, a long text between two short ones, or a single
    // short one. The kept texts then meet slots whose old text was longer, shorter or absent.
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
        // Built after popClip, so it has the zero rectangle that stands for no clip.
        EXPECT_EQ(frame.commands().back().clip, (Rect{0, 0, 0, 0}));
    }
}

// A cleared list writes the next frame over the commands of the last: whatever those held,
// every command built, added or appended comes out as the same command in a new list.
TEST(RenderDrawListTest, ACommandWrittenOverAnOldOneIsAsIfNew) {
    // An earlier frame whose every field is off its default.
    DrawCommand odd;
    odd.kind = DrawCommand::Kind::Text;
    odd.rect = {1, 2, 3, 4};
    odd.color = Color::red();
    odd.text = "an old text, long enough for storage of its own";
    odd.fontSize = 7;
    odd.align = 2;
    odd.from = {3, 3};
    odd.to = {4, 4};
    odd.thickness = 9;
    odd.rotation = 45;
    odd.fill = 0.25f;
    odd.clip = {0, 0, 5, 5};
    odd.fillMethod = DrawCommand::FillMethod::Radial;
    odd.flipX = odd.flipY = odd.sliced = true;
    odd.wrap = false;
    odd.textureOffset = {0.5f, 0.5f};
    odd.valign = 0;
    DrawCommand kept = DrawList::make(DrawCommand::Kind::Sprite, {9, 9, 9, 9}, Color::blue());
    kept.text = "ui/kept";
    // kept is made outside a list with a clip of its own, so the comparison shows that append
    // leaves it alone.
    kept.clip = {1, 1, 50, 50};
    const std::vector<DrawCommand> keptRun(3, kept);
    // One frame, every builder in turn, some under a clip.
    auto build = [&](DrawList& list) {
        list.fillRect({0, 0, 10, 10}, Color::black());
        list.pushClip({2, 2, 30, 30});
        list.frameRect({0, 0, 10, 10}, Color::green(), 3);
        list.text({0, 0, 40, 20}, "a text", Color::white(), 20, 0);
        list.line({0, 0}, {5, 5}, Color::white());
        list.sprite({0, 0, 8, 8}, "hero/fire/kingmane", Color::white());
        list.emplace(DrawCommand::Kind::Sprite, {1, 1, 2, 2}, Color::gray()).text.assign("x");
        list.add(DrawList::make(DrawCommand::Kind::FillRect, {4, 4, 4, 4}, Color::red()));
        list.popClip();
        list.append(kept);
        list.append(keptRun);
        list.emplace(DrawCommand::Kind::FillRect, {6, 6, 6, 6}, Color::white());
    };
    DrawList fresh;
    build(fresh);
    // Old frames ending before the frame's kept run, inside it, at its end and past it.
    for (size_t oldFrame : {size_t(0), size_t(3), size_t(9), fresh.size() - 1, fresh.size(), fresh.size() + 5}) {
        DrawList reused;
        // Fills the list with oldFrame commands whose fields are off their defaults; a field the
        // builders forget to reset would carry such a value into the next frame.
        for (size_t i = 0; i < oldFrame; ++i) reused.add(odd);
        reused.clear();
        EXPECT_TRUE(reused.empty());
        build(reused);
        ASSERT_EQ(reused.size(), fresh.size()) << "after " << oldFrame;
        for (size_t i = 0; i < fresh.size(); ++i)
            EXPECT_TRUE(sameCommand(reused.commands()[i], fresh.commands()[i])) << "command " << i << " after " << oldFrame;
    }
}

TEST(RenderDrawListTest, ClipsNestAndNarrow) {
    DrawList dl;
    dl.pushClip({0, 0, 100, 100});
    dl.fillRect({0, 0, 10, 10}, Color::red());
    // Overlap of 50 to 150 with the outer 0 to 100 is 50 to 100, hence the clip {50, 50, 50, 50}
    // expected below.
    dl.pushClip({50, 50, 100, 100});
    dl.fillRect({0, 0, 10, 10}, Color::red());
    // Misses the clip around it entirely. A width of 0 means unclipped, as the last command shows,
    // so an empty overlap has to keep a positive width and lie off the screen instead; otherwise
    // hidden drawing would appear in full.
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
