/*
 * Builds a whole screen from UiNode specs, renders it without a window and checks the PNG that
 * comes out. The spec is placed under a canvas in a TestWorld, stepped, scrolled and stepped
 * again, so the draw list handed to renderToPng holds the scrolled state. No pixels are compared:
 * the test reads the size back from the file header and weighs the file against an empty picture
 * of the same dimensions.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/Backend.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiPieces.h"
#include "tests/engine/ui/TestSupport.h"

namespace Keldo::Engine {
namespace {

using namespace UiTest;

UiNode fixtureScreen() {
    // The rows are 110 high with 12 between them and 16 of padding at each end, so twelve need 12
    // * 110 + 11 * 12 + 32 = 1484 units. The view is only 760 high, which leaves something to
    // scroll.
    UiNode rows = Ui::scroll({.id = "rows",
                              .rect = UiRect{{0, 0}, {1, 0}, {0.5f, 0}, {0, 200}, {-120, 760}},
                              .color = Color::rgba8(24, 28, 38),
                              .content = {.kind = UiLayout::Kind::Vertical, .spacing = 12, .padding = Padding::all(16),
                                          .controlWidth = true, .expandWidth = true}});
    // Ids count from 0 and the visible text from 1: i = 0 gives "row0" showing "Row 1" and +50
    // gold. The ids must stay distinct, since buildUi refuses a tree that uses one twice.
    for (int i = 0; i < 12; ++i)
        rows.children.push_back(Ui::image({.id = "row" + std::to_string(i),
                                           .rect = UiRect::center({100, 110}),
                                           .color = i % 2 ? Color::rgba8(52, 60, 80) : Color::rgba8(44, 50, 68),
                                           .children = {Ui::text({.rect = UiRect::fill(20),
                                                                  .text = "Row " + std::to_string(i + 1) + "  <color=#ffd740>+" +
                                                                          std::to_string((i + 1) * 50) + " gold</color>",
                                                                  .style = "bodyLeft"})}}));
    return Ui::image({.id = "screen",
                      .rect = UiRect::fill(),
                      .color = Color::rgba8(12, 14, 20),
                      .children = {
                          UiPieces::title("title", "Keldo UI"),
                          UiPieces::counter("coins", "icon_coin", UiRect::at({0, 1}, {40, -150}, {360, 90})),
                          Ui::image({.id = "hero", .rect = UiRect::at({1, 1}, {-40, -150}, {240, 240}), .sprite = "hero_fire_epic"}),
                          Ui::text({.id = "intro", .rect = UiRect::top(200, 420),
                                    .text = "Text, <size=56>sizes</size> and <color=#66ccff>colours</color> wrap between words "
                                            "inside their rectangle."}),
                          Ui::slider({.id = "volume", .rect = UiRect::top(60, 700), .value = 0.65f}),
                          Ui::hbox({.id = "buttons",
                                    .rect = UiRect::top(140, 820),
                                    .spacing = 40,
                                    .align = TextAnchor::MiddleCenter,
                                    .children = {UiPieces::button("play", "Play", UiRect::center({300, 120})),
                                                 UiPieces::button("shop", "Shop", UiRect::center({300, 120}), "secondary"),
                                                 Ui::button({.id = "quit", .rect = UiRect::center({220, 120}), .label = "Quit",
                                                             .skin = "danger", .interactable = false})}}),
                          rows,
                      }});
}

// Width and height from the IHDR chunk of a PNG file.
std::pair<uint32_t, uint32_t> pngSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Zeroed first, so a file that is missing or too short reads as zeros where bytes are lacking
    // and fails the size comparison instead of yielding random numbers. The 24 bytes are the
    // 8-byte signature, the chunk's length and type, then width at 16 and height at 20.
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    // PNG stores numbers with the high byte first: 00 00 04 38 gives 4 * 256 + 56 = 1080. The
    // casts come before the shifts because a byte of 128 or more, promoted to int, would not fit
    // when shifted by 24.
    auto be = [&](int at) { return uint32_t(header[at]) << 24 | uint32_t(header[at + 1]) << 16 | uint32_t(header[at + 2]) << 8 | header[at + 3]; };
    return {be(16), be(20)};
}

TEST(UiScreenshot, AFixtureScreenRendersOffscreenAtTheDesignSize) {
    Testing::TestWorld world;
    GameObject* canvas = makeCanvas();
    GameObject* screen = place(fixtureScreen(), canvas);
    world.step();
    // Set between two steps: the first lets the freshly placed tree be laid out, the second brings
    // the new scroll position into the draw list.
    UiBindings(*screen).get<ScrollView>("rows").setVerticalNormalizedPosition(0.7f);
    world.step();
    ASSERT_FALSE(world.engine().drawList().empty());

    std::filesystem::path dir = std::filesystem::path(KELDO_BUILD_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    std::string shot = (dir / "ui_fixture_screen.png").string();
    std::string blank = (dir / "ui_blank.png").string();
    ASSERT_TRUE(renderToPng(world.engine().drawList(), shot, int(kDesignWidth), int(kDesignHeight)));
    // The empty draw list gives the baseline for the last check. A picture of one flat colour
    // compresses very well, so if it took 8 KB the fixture screen would have to take more than 32
    // KB.
    ASSERT_TRUE(renderToPng(DrawList{}, blank, int(kDesignWidth), int(kDesignHeight)));
    EXPECT_EQ(pngSize(shot), (std::pair<uint32_t, uint32_t>{1080, 1920}));
    EXPECT_GT(std::filesystem::file_size(shot), 4 * std::filesystem::file_size(blank)) << "the picture is not blank";
}

} // namespace
} // namespace Keldo::Engine
