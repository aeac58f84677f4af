#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/Backend.h"
#include "engine/render/DrawList.h"
#include "engine/render/ImageFile.h"
#include "engine/render/SpriteImages.h"

namespace Keldo::Engine {

namespace {

// A 2x2 picture: red top left, green top right, blue bottom left, white bottom right.
ImageFile quarters() {
    ImageFile p;
    p.width = 2;
    p.height = 2;
    p.rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    return p;
}

} // namespace

// A sprite's texture offset scrolls its picture inside its rect, wrapping round, and draws
// nothing outside the rect or its clip; whole offsets draw the picture unmoved.
TEST(TextureOffset, ScrollsThePictureInsideItsRectAndWrapsRound) {
    SpriteImages::set("test/quarters", quarters());
    constexpr uint32_t red = 0xFF0000FFu, green = 0x00FF00FFu, blue = 0x0000FFFFu, white = 0xFFFFFFFFu;
    // Quarter centres of the rect (200..600 across, 400..800 up): top left, top right, bottom
    // left, bottom right.
    struct Case {
        Vec2 offset;
        uint32_t tl, tr, bl, br;
    } cases[] = {
        {{0, 0}, red, green, blue, white},
        {{0.5f, 0}, green, red, white, blue},   // half across: the right half comes in from the left
        {{0, 0.5f}, blue, white, red, green},   // half down: the bottom comes in on top
        {{0.5f, 0.5f}, white, blue, green, red},
        {{1.5f, -1.f}, green, red, white, blue}, // wraps: as (0.5, 0)
        {{2.f, 3.f}, red, green, blue, white},
    };
    const std::string path =
        (std::filesystem::temp_directory_path() / ("keldo-textureoffset-" + std::to_string(::getpid()) + ".png")).string();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset.x << "," << c.offset.y);
        DrawList frame;
        frame.fillRect({0, 0, 1080, 1920}, Color::black());
        DrawCommand& s = frame.emplace(DrawCommand::Kind::Sprite, {200, 400, 400, 400}, Color::white());
        s.text.assign("test/quarters");
        s.textureOffset = c.offset;
        ASSERT_TRUE(renderToPng(frame, path, 1080, 1920));
        ImageFile shot;
        ASSERT_TRUE(readImageFile(path, shot));
        EXPECT_EQ(shot.pixel(300, 700), c.tl);
        EXPECT_EQ(shot.pixel(500, 700), c.tr);
        EXPECT_EQ(shot.pixel(300, 500), c.bl);
        EXPECT_EQ(shot.pixel(500, 500), c.br);
        for (const auto& [x, y] : {std::pair{190, 600}, {610, 600}, {400, 390}, {400, 810}})
            EXPECT_EQ(shot.pixel(x, y), 0x000000FFu) << "nothing outside the rect at " << x << "," << y;
    }
    // Inside a clip, the scrolled copies keep to the clip too.
    DrawList frame;
    frame.fillRect({0, 0, 1080, 1920}, Color::black());
    frame.pushClip({200, 400, 200, 400});
    DrawCommand& s = frame.emplace(DrawCommand::Kind::Sprite, {200, 400, 400, 400}, Color::white());
    s.text.assign("test/quarters");
    s.textureOffset = {0.5f, 0};
    frame.popClip();
    ASSERT_TRUE(renderToPng(frame, path, 1080, 1920));
    ImageFile shot;
    ASSERT_TRUE(readImageFile(path, shot));
    EXPECT_EQ(shot.pixel(300, 700), green);
    EXPECT_EQ(shot.pixel(500, 700), 0x000000FFu) << "clipped away";
    std::filesystem::remove(path);
    SpriteImages::remove("test/quarters");
}

// A window shows a frame again only when its commands differ from the shown ones: a change of
// any one field, a picture's scroll among them, makes them differ.
TEST(TextureOffset, AFrameThatOnlyScrollsAPictureIsNotTheFrameShown) {
    DrawCommand shown;
    shown.kind = DrawCommand::Kind::Sprite;
    shown.rect = {10, 20, 30, 40};
    shown.text = "water";
    const std::vector<void (*)(DrawCommand&)> changes = {
        [](DrawCommand& c) { c.textureOffset = {0.25f, 0}; },
        [](DrawCommand& c) { c.textureOffset = {0, 0.5f}; },
        [](DrawCommand& c) { c.rect.x += 1; },
        [](DrawCommand& c) { c.text = "sand"; },
        [](DrawCommand& c) { c.fill = 0.5f; },
        [](DrawCommand& c) { c.flipY = true; },
        [](DrawCommand& c) { c.valign = 2; },
    };
    const std::vector<DrawCommand> frame{shown, shown};
    EXPECT_EQ(std::vector<DrawCommand>(frame), frame);
    for (size_t i = 0; i < changes.size(); ++i) {
        std::vector<DrawCommand> next = frame;
        changes[i](next[1]);
        EXPECT_NE(next, frame) << "change " << i;
    }
}

} // namespace Keldo::Engine
