/*
 * Renders draw lists to PNG files, reads them back and checks single pixels against colours worked
 * out by hand. The first test lets a world build its list from components and adds raw commands on
 * top; the others fill an empty list themselves. Positions are in a 1080 by 1920 design space with
 * y growing upwards, and image.pixel counts y the same way, so a design point maps to a pixel by
 * the output scale alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/ImageFile.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleStandIn.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/testing/TestWorld.h"

using namespace Keldo::Engine;
using Keldo::Engine::Testing::TestWorld;

namespace {

// A pixel packs red in the top byte, then green, blue and alpha, and the cast keeps the low byte
// after the shift: 0x1E2234FF gives 30, 34 and 52. Shifting a whole pixel right by 8 compares
// colour without alpha.
uint8_t red(uint32_t p) { return uint8_t(p >> 24); }
uint8_t green(uint32_t p) { return uint8_t(p >> 16); }
uint8_t blue(uint32_t p) { return uint8_t(p >> 8); }

// A small scene of every world drawable and a few raw commands, rendered offscreen.
TEST(RenderScreenshotTest, FixtureSceneIsWrittenAtDesignSize) {
    TestWorld world;
    GameObject* cam = world.create("Camera");
    cam->setTag("MainCamera");
    cam->addComponent<Camera>()->setBackgroundColor(Color::rgba8(30, 34, 52));

    // Uses one name for both the object and its sprite. The order defaults to 0, which puts these
    // sprites above the board at -10.
    auto sprite = [&](const char* name, Vec3 at, Vec2 size, int order = 0) {
        auto* s = world.create(name)->addComponent<SpriteRenderer>();
        s->setSprite(name);
        s->transform()->setPosition(at);
        s->setSize(size);
        s->setSortingOrder(order);
        return s;
    };
    sprite("bg_board_green", {0, 0, 0}, {5, 9}, -10);
    SpriteRenderer* hero = sprite("hero_fire", {-1.4f, 2.5f, 0}, {1.6f, 2});
    hero->setColorProperty(RenderComponent::kTintColor, {1, 64 / 255.f, 64 / 255.f, 1});
    sprite("enemy_water", {1.4f, 2.5f, 0}, {1.6f, 2})->setFlipX(true);
    sprite("IconCoin", {-1.6f, 0, 0}, {1.2f, 1.2f});
    sprite("icon_gem_rare", {0, 0, 0}, {1.2f, 1.2f})->transform()->setLocalEulerZ(20);
    sprite("tile_light", {1.6f, 0, 0}, {1.2f, 1.2f});
    SpriteRenderer* bar = sprite("HPBar_red", {0, -1.5f, 0}, {4, 0.4f});
    bar->setDrawMode(SpriteRenderer::DrawMode::Sliced);
    bar->setFillAmount(0.6f);
    SpriteRenderer* radial = sprite("frame_epic", {-1.5f, -3, 0}, {1.4f, 1.4f});
    radial->setFillAmount(0.7f);
    radial->setFillMethod(DrawCommand::FillMethod::Radial);
    sprite("banner_legendary_title", {1.2f, -3, 0}, {2.6f, 1});

    auto* text = world.create("Title")->addComponent<WorldText>();
    text->setText("Keldo render check");
    text->setFontSize(0.45f);
    text->transform()->setPosition({0, 4.2f, 0});
    text->setSortingLayerName("UI");
    auto* wrapped = world.create("Wrapped")->addComponent<WorldText>();
    wrapped->setText("A longer line of world text that wraps inside its box");
    wrapped->setFontSize(0.25f);
    wrapped->setBoxSize({4, 1});
    wrapped->setColor(Color::yellow());
    wrapped->transform()->setPosition({0, -4.3f, 0});

    auto* line = world.create("Line")->addComponent<LineRenderer>();
    line->setPositions({{-2.5f, 1, 0}, {0, 1.4f, 0}, {2.5f, 1, 0}});
    line->setWidth(0.08f);
    line->setColor(Color::rgba8(120, 230, 255));
    auto* fx = world.create("Fx")->addComponent<ParticleStandIn>();
    fx->transform()->setPosition({0, 2.5f, 0});
    fx->setStartSize(0.25f);
    fx->simulate(0.5f);

    // The step comes before the list is read, so that the world has drawn its frame. The raw
    // commands are appended after it and so lie over the world's drawables.
    world.step();
    DrawList frame = world.engine().drawList();
    frame.pushClip({0, 1820, 540, 100});
    frame.fillRect({0, 1820, 1080, 100}, Color::rgba8(255, 0, 255)); // only the left half shows
    frame.popClip();
    frame.frameRect({8, 8, 1064, 1904}, Color::white(), 6);

    const std::string path = std::string(KELDO_BUILD_DIR) + "/render_fixture.png";
    // A picture left by an earlier run would let the read below succeed even if nothing was
    // written now.
    std::filesystem::remove(path);
    ASSERT_TRUE(renderToPng(frame, path, int(kDesignWidth), int(kDesignHeight)));
    ImageFile image;
    ASSERT_TRUE(readImageFile(path, image));
    EXPECT_EQ(image.width, 1080);
    EXPECT_EQ(image.height, 1920);

    // Camera background where nothing else is drawn; the border; the clipped band.
    uint32_t bg = image.pixel(40, 1500);
    // The camera shows 192 pixels per world unit around (540, 960), so the 5 unit wide board spans
    // x from 60 to 1020 and x = 40 lies outside it.
    EXPECT_EQ(red(bg), 30);
    EXPECT_EQ(blue(bg), 52);
    EXPECT_EQ(image.pixel(10, 960) >> 8, 0xFFFFFFu);
    EXPECT_EQ(image.pixel(300, 1870) >> 8, 0xFF00FFu);
    EXPECT_EQ(image.pixel(800, 1870) >> 8, bg >> 8);
    // The green board covers the middle; the coin is gold, the gem blue.
    uint32_t board = image.pixel(100, 1300);
    EXPECT_GT(green(board), red(board));
    // The coin's centre is at x = 540 - 307 = 233 and it is about 230 pixels wide, so 60 pixels
    // left and up is still inside it.
    uint32_t coin = image.pixel(540 - int(1.6f * 192) - 60, 960 + 60);
    EXPECT_GT(red(coin), 200);
    EXPECT_LT(blue(coin), 120);
    uint32_t gem = image.pixel(540, 960 - 70);
    EXPECT_GT(blue(gem), red(gem));
    // The bar is filled to 60%: red on the left, the board on the right.
    uint32_t barLeft = image.pixel(240, 960 - 288), barRight = image.pixel(840, 960 - 288);
    // The bar is 4 units or 768 pixels wide, from x = 156 to 924, and 60% of it ends near 617. So
    // 240 lies in the filled part and 840 past it.
    EXPECT_GT(red(barLeft), 150);
    EXPECT_GT(green(barRight), red(barRight));
}

// The frame starts from its clear colour; an opaque fill replaces what is under it and a
// translucent one blends with it.
TEST(RenderScreenshotTest, ClearColourAndFillsOpaqueAndTranslucent) {
    TestWorld world;
    DrawList frame;
    frame.setClearColor(Color::rgba8(10, 20, 30));
    frame.fillRect({0, 0, 540, 1920}, Color::rgba8(200, 0, 0));
    frame.fillRect({0, 0, 1080, 960}, Color{1, 1, 1, 0.5f});
    const std::string path = std::string(KELDO_BUILD_DIR) + "/render_fills.png";
    ASSERT_TRUE(renderToPng(frame, path, 108, 192));
    ImageFile image;
    ASSERT_TRUE(readImageFile(path, image));
    EXPECT_EQ(image.pixel(80, 150) >> 8, 0x0A141Eu) << "the clear colour";
    EXPECT_EQ(image.pixel(20, 150) >> 8, 0xC80000u) << "the opaque fill";
    const uint32_t over = image.pixel(20, 40), clear = image.pixel(80, 40); // under the white band
    // The output is a tenth of the design size, so pixel (20, 40) is design point (200, 400). Half
    // white over the red gives (200 + 255) / 2 = 227.5 and 255 / 2 = 127.5; over the clear colour
    // it gives 132.5 for red and 142.5 for blue.
    EXPECT_NEAR(red(over), 228, 2);
    EXPECT_NEAR(green(over), 128, 2);
    EXPECT_NEAR(red(clear), 133, 2);
    EXPECT_NEAR(blue(clear), 143, 2);
}

// Popups stacked as the game stacks them: a dimming fill, an opaque panel, a band, another
// dimming fill and a smaller panel over it. What the top panel covers is not drawn and the fills
// under it are drawn around it; every pixel must come out as if each were drawn whole.
TEST(RenderScreenshotTest, StackedPanelsShowWhatDrawingEveryFillWholeWouldShow) {
    TestWorld world;
    DrawList frame;
    frame.setClearColor(Color::rgba8(200, 200, 200));
    const Color dim{0, 0, 0, 0.5f};
    frame.fillRect({0, 0, 1080, 1920}, dim);
    frame.fillRect({40, 400, 1000, 1000}, Color::rgba8(30, 60, 90));
    frame.fillRect({0, 500, 1080, 200}, Color{1, 1, 1, 0.5f});
    frame.text({200, 700, 600, 100}, "hidden under the top panel", Color::white(), 40);
    frame.fillRect({0, 0, 1080, 1920}, dim);
    frame.fillRect({140, 600, 800, 600}, Color::rgba8(90, 60, 30));
    const std::string path = std::string(KELDO_BUILD_DIR) + "/render_stacked.png";
    ASSERT_TRUE(renderToPng(frame, path, 1080, 1920));
    ImageFile image;
    ASSERT_TRUE(readImageFile(path, image));
    struct Spot {
        int x, y;
        int r, g, b;
        const char* what;
    };
    // Expected values follow the draw order: the clear 200 is halved twice to 50, the lower panel
    // is halved once, and the band turns the panel's red into (30 + 255) / 2 = 142.5 before the
    // dimming makes it 71. The top panel covers x 140 to 939 and y 600 to 1199, so x = 139 and x =
    // 140 lie on either side of its left edge.
    const Spot spots[] = {
        {10, 10, 50, 50, 50, "twice dimmed, outside both panels"},
        {60, 450, 15, 30, 45, "the lower panel, dimmed once"},
        {60, 600, 71, 79, 86, "the band over the lower panel, dimmed"},
        {139, 900, 15, 30, 45, "the lower panel next to the top panel's edge"},
        {941, 650, 71, 79, 86, "the band next to the top panel's edge"},
        {140, 600, 90, 60, 30, "the top panel's corner"},
        {540, 750, 90, 60, 30, "the top panel over the hidden text"},
        {939, 1199, 90, 60, 30, "the top panel's far corner"},
    };
    for (const Spot& s : spots) {
        const uint32_t p = image.pixel(s.x, s.y);
        EXPECT_NEAR(red(p), s.r, 2) << s.what;
        EXPECT_NEAR(green(p), s.g, 2) << s.what;
        EXPECT_NEAR(blue(p), s.b, 2) << s.what;
    }
}

TEST(RenderScreenshotTest, UnwritablePathFailsWithALogLine) {
    TestWorld world;
    DrawList frame;
    frame.fillRect({0, 0, 10, 10}, Color::red());
    // The errors are announced before the calls that log them, one for the write and one for the
    // read. Both functions report the failure by returning false.
    world.expectError("screenshot /nonexistent-dir/x.png could not be written");
    world.expectError("image /nonexistent-dir/x.png could not be read");
    EXPECT_FALSE(renderToPng(frame, "/nonexistent-dir/x.png", 64, 64));
    ImageFile image;
    EXPECT_FALSE(readImageFile("/nonexistent-dir/x.png", image));
}

} // namespace
