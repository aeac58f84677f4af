/*
 * Pins down how a sprite name alone is turned into a placeholder picture: a shape, a palette with
 * its colours, and a short label. The tests go from the full result for a table of names, through
 * repeatability and the spread of colours, to the two helpers, the word splitter and the outline
 * builder. Everything is a plain function of its arguments, so no world or renderer is set up and
 * the tests do not depend on each other.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/PlaceholderArt.h"

using namespace Keldo::Engine;
using Shape = PlaceholderPicture::Shape;

namespace {

TEST(RenderPlaceholderArtTest, NamesPickShapePaletteAndLabel) {
    // In these rows one remaining word gives its first three letters, or all of them if it has
    // four, as in COIN and RARE. Several words give their initials, while digits are kept:
    // hero_fire_12 becomes HF12. Four characters is the limit, so Boss1001 ends as B100. Leading
    // words such as icon, btn, frame and bg decide the shape but stay out of the label. A number
    // after grade or tier picks the palette: 2 is rare, 3 epic, 4 legendary.
    struct Case {
        const char* name;
        Shape shape;
        const char* palette;
        const char* label;
    } cases[] = {
        {"IconCoin", Shape::Circle, "coin", "COIN"},
        {"icon_gem", Shape::Diamond, "gem", "GEM"},
        {"Daimond", Shape::Diamond, "daimond", "DAI"},
        {"btn_green", Shape::RoundedBox, "green", "GRE"},
        {"ButtonRed", Shape::RoundedBox, "red", "RED"},
        {"btn_coin", Shape::RoundedBox, "coin", "COIN"},   // the container wins the shape
        {"frame_hero_epic", Shape::Frame, "epic", "HE"},
        {"bg_lobby", Shape::Box, "hash", "LOB"},
        {"hero_fire_12", Shape::Figure, "fire", "HF12"},
        {"enemy_water", Shape::Figure, "water", "EW"},
        {"Boss1001", Shape::Figure, "boss", "B100"},
        {"icon_element_electro", Shape::Circle, "electro", "EE"},
        {"icon_earth", Shape::Circle, "earth", "EAR"},
        {"wind_orb", Shape::Circle, "wind", "WO"},
        {"light_tile", Shape::Hexagon, "light", "LT"},
        {"shadow_banner", Shape::Banner, "shadow", "SB"},
        {"card_dark", Shape::RoundedBox, "dark", "CD"},
        {"frame_common", Shape::Frame, "common", "COM"},
        {"frame_rare", Shape::Frame, "rare", "RARE"},
        {"frame_legendary", Shape::Frame, "legendary", "LEG"},
        {"frame_mythic", Shape::Frame, "mythic", "MYT"},
        {"frame_grade_2", Shape::Frame, "rare", "G2"},
        {"slotGrade4", Shape::Frame, "legendary", "SG4"},
        {"tier3_badge", Shape::Hexagon, "epic", "T3B"},
        {"btn_fire_blue", Shape::RoundedBox, "blue", "FB"}, // colour words come first
        {"HPBar", Shape::Box, "hp", "HB"},
        {"white", Shape::Box, "plain", ""},
        {"UISprite", Shape::Box, "plain", ""},
        {"", Shape::Box, "plain", ""},
    };
    for (const Case& c : cases) {
        PlaceholderPicture p = PlaceholderArt::picture(c.name);
        // Comparing the names as strings makes a failure print readable shapes, and turning one
        // side into std::string compares text rather than pointers.
        EXPECT_EQ(PlaceholderArt::shapeName(p.shape), std::string(PlaceholderArt::shapeName(c.shape))) << c.name;
        EXPECT_EQ(p.palette, c.palette) << c.name;
        EXPECT_EQ(p.label, c.label) << c.name;
    }
}

TEST(RenderPlaceholderArtTest, SameNameSamePictureAndPalettesDiffer) {
    const char* names[] = {"zorv_unknown_thing", "Qx", "hero_7", "popup_reward"};
    for (const char* n : names) {
        PlaceholderPicture a = PlaceholderArt::picture(n), b = PlaceholderArt::picture(n);
        EXPECT_EQ(a.shape, b.shape) << n;
        EXPECT_EQ(a.fill, b.fill) << n;
        EXPECT_EQ(a.border, b.border) << n;
        EXPECT_EQ(a.label, b.label) << n;
        EXPECT_FALSE(a.label.empty()) << n;
        EXPECT_LE(a.label.size(), 4u) << n;
    }
    // Each element and grade has a palette of its own.
    const char* distinct[] = {"fire", "water", "electro", "earth", "wind", "light", "shadow",
                              "common", "rare", "epic", "legendary", "mythic"};
    std::vector<Color> fills;
    for (const char* d : distinct) {
        Color f = PlaceholderArt::picture(std::string("icon_") + d).fill;
        // Each fill is checked against all earlier ones, so every pair is covered once and the
        // message names the later of the two.
        for (const Color& seen : fills) EXPECT_NE(f, seen) << d;
        fills.push_back(f);
    }
    // Unknown names still spread over several shapes and hues.
    std::vector<Shape> shapes;
    std::vector<Color> hues;
    // The names run from thinga to thingx, differing only in the last letter, so one changed
    // character must be enough to alter the result.
    for (int i = 0; i < 24; ++i) {
        PlaceholderPicture p = PlaceholderArt::picture("thing" + std::string(1, char('a' + i)));
        EXPECT_EQ(p.palette, "hash");
        if (std::find(shapes.begin(), shapes.end(), p.shape) == shapes.end()) shapes.push_back(p.shape);
        if (std::find(hues.begin(), hues.end(), p.fill) == hues.end()) hues.push_back(p.fill);
    }
    // The limits leave room for chance collisions: 24 names need only reach 3 shapes and 12 fills.
    EXPECT_GE(shapes.size(), 3u);
    EXPECT_GE(hues.size(), 12u);
}

TEST(RenderPlaceholderArtTest, WordsSplitAtHumpsDigitsAndSeparators) {
    using W = std::vector<std::string>;
    EXPECT_EQ(PlaceholderArt::words("IconCoin"), (W{"icon", "coin"}));
    // A run of capitals stays together until the one that starts the next word, so HPBar splits
    // into hp and bar. A change from digit to letter splits too, giving 2 and x.
    EXPECT_EQ(PlaceholderArt::words("HPBar_fill-2x"), (W{"hp", "bar", "fill", "2", "x"}));
    EXPECT_EQ(PlaceholderArt::words("grade3"), (W{"grade", "3"}));
    // Separators alone yield no words at all, not empty ones.
    EXPECT_EQ(PlaceholderArt::words("__"), W{});
}

TEST(RenderPlaceholderArtTest, OutlinesStayInsideTheirRect) {
    const Rect r{100, 200, 300, 80};
    for (Shape s : {Shape::Box, Shape::RoundedBox, Shape::Circle, Shape::Diamond, Shape::Hexagon, Shape::Banner,
                    Shape::Frame, Shape::Figure}) {
        for (bool sliced : {false, true}) {
            auto parts = PlaceholderArt::outline(s, r, sliced);
            ASSERT_FALSE(parts.empty());
            for (const auto& part : parts) {
                // Fewer than three points enclose no area, so the sum below would mean nothing.
                ASSERT_GE(part.size(), 3u) << PlaceholderArt::shapeName(s);
                float area = 0;
                for (size_t i = 0; i < part.size(); ++i) {
                    // The modulo joins the last point back to the first, closing the outline.
                    Vec2 a = part[i], b = part[(i + 1) % part.size()];
                    // The rect is widened by 0.01 on every side to absorb rounding. Its origin
                    // moves back by 0.01, so the size has to grow by 0.02.
                    EXPECT_TRUE((Rect{r.x - 0.01f, r.y - 0.01f, r.width + 0.02f, r.height + 0.02f}).contains(a))
                        << PlaceholderArt::shapeName(s);
                    // This sums the cross products of neighbouring points, which gives twice the
                    // signed area. The unit square (0,0), (1,0), (1,1), (0,1) yields 0 + 1 + 1 + 0
                    // = 2, and the reverse order yields -2.
                    area += a.x * b.y - b.x * a.y;
                }
                EXPECT_GT(area, 0) << PlaceholderArt::shapeName(s) << " must wind counter-clockwise";
            }
        }
    }
}

} // namespace
