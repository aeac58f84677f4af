/*
 * Turns a sprite name into a described picture, and a shape into polygons, without any image data.
 * picture splits the name with words, then takes shape, colour and label from fixed word tables,
 * with a hash of the name where no table matches. The first hit wins, so the order of the tables,
 * and of the groups within the shape table, sets the priorities. outline works apart from names:
 * it needs only a shape, a rect and the sliced flag. No state is kept between calls.
 */
#include "engine/render/PlaceholderArt.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <iterator>

namespace Keldo::Engine {

namespace {
using Shape = PlaceholderPicture::Shape;

bool isIn(const std::string& w, std::initializer_list<const char*> set) {
    return std::any_of(set.begin(), set.end(), [&](const char* s) { return w == s; });
}

// The first character is enough, because words() splits wherever digits meet letters: a word is
// all digits or has none.
bool isNumber(const std::string& w) { return !w.empty() && std::isdigit(static_cast<unsigned char>(w[0])); }

// 32-bit FNV-1a over the lower-cased characters; the multiplication wraps, as unsigned arithmetic
// does. Case does not matter but separators do: "Sword" and "sword" hash alike, "a_b" and "ab" do
// not. Changing this changes the look of names that match no table.
uint32_t hashOf(std::string_view name) {
    uint32_t h = 2166136261u;
    for (char ch : name) {
        h ^= static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(ch)));
        h *= 16777619u;
    }
    return h;
}

// The word list does not own its strings; it stays valid because the table below has static
// storage.
struct ShapeGroup {
    Shape shape;
    std::initializer_list<const char*> words;
};
// Containers first: "frame_hero" is a frame, "btn_coin" a button.
const ShapeGroup kShapeGroups[] = {
    {Shape::Frame, {"frame", "border", "outline", "slot", "cell"}},
    {Shape::Box, {"bg", "background", "panel", "board", "bar", "progress", "slider", "dim", "overlay", "popup", "window", "line"}},
    {Shape::Banner, {"banner", "ribbon", "title", "header", "tag"}},
    {Shape::RoundedBox, {"btn", "button", "card", "box", "chest", "toggle", "tab"}},
    {Shape::Figure, {"hero", "enemy", "boss", "monster", "character", "char", "minion", "elite", "npc", "pet", "unit", "toon"}},
    {Shape::Circle, {"coin", "gold", "dot", "particle", "circle", "round", "ball", "orb", "avatar", "token", "bullet", "projectile"}},
    {Shape::Diamond, {"gem", "gems", "diamond", "daimond", "crystal", "jewel"}},
    {Shape::Hexagon, {"tile", "hex", "hexagon", "badge", "shield", "emblem"}},
    {Shape::Circle, {"icon", "ico"}},
};
// Indexed by hash, so reordering or adding entries gives other shapes to names without a shape
// word.
const Shape kHashShapes[] = {Shape::RoundedBox, Shape::Circle, Shape::Diamond, Shape::Hexagon};

// The word is both what is matched and what is reported as the picture's palette, so synonyms with
// equal colours still report their own names.
struct Palette {
    const char* word;
    Color fill;
};
const Palette kColourWords[] = {
    {"red", {0.86f, 0.2f, 0.2f, 1}},      {"green", {0.25f, 0.72f, 0.3f, 1}},  {"blue", {0.2f, 0.45f, 0.92f, 1}},
    {"yellow", {0.96f, 0.86f, 0.2f, 1}},  {"orange", {0.96f, 0.56f, 0.15f, 1}}, {"purple", {0.6f, 0.3f, 0.82f, 1}},
    {"violet", {0.6f, 0.3f, 0.82f, 1}},   {"pink", {0.96f, 0.5f, 0.7f, 1}},    {"white", {0.95f, 0.95f, 0.95f, 1}},
    {"black", {0.12f, 0.12f, 0.14f, 1}},  {"gray", {0.55f, 0.55f, 0.58f, 1}},  {"grey", {0.55f, 0.55f, 0.58f, 1}},
    {"cyan", {0.3f, 0.85f, 0.9f, 1}},     {"brown", {0.55f, 0.38f, 0.2f, 1}},
};
const Palette kElementWords[] = {
    {"fire", {0.94f, 0.33f, 0.13f, 1}},   {"water", {0.18f, 0.5f, 0.95f, 1}},   {"electro", {0.56f, 0.4f, 0.96f, 1}},
    {"thunder", {0.56f, 0.4f, 0.96f, 1}}, {"lightning", {0.56f, 0.4f, 0.96f, 1}}, {"earth", {0.6f, 0.42f, 0.22f, 1}},
    {"wind", {0.4f, 0.85f, 0.55f, 1}},    {"air", {0.4f, 0.85f, 0.55f, 1}},     {"light", {1.f, 0.93f, 0.55f, 1}},
    {"shadow", {0.36f, 0.2f, 0.52f, 1}},  {"dark", {0.36f, 0.2f, 0.52f, 1}},    {"ice", {0.62f, 0.9f, 1.f, 1}},
};
// Grade numbers count from Common = 1, as the grade enumeration does.
const Palette kGrades[] = {
    {"common", {0.62f, 0.64f, 0.66f, 1}}, {"rare", {0.25f, 0.55f, 0.95f, 1}},  {"epic", {0.66f, 0.3f, 0.9f, 1}},
    {"legendary", {1.f, 0.65f, 0.1f, 1}}, {"mythic", {0.95f, 0.2f, 0.36f, 1}},
};
// Looked up last, so "red_gem" is red and only a gem without a colour, element or grade word gets
// this colour.
const Palette kObjectColours[] = {
    {"coin", {0.96f, 0.76f, 0.2f, 1}},  {"gold", {0.96f, 0.76f, 0.2f, 1}},    {"gem", {0.3f, 0.85f, 0.92f, 1}},
    {"gems", {0.3f, 0.85f, 0.92f, 1}},  {"diamond", {0.3f, 0.85f, 0.92f, 1}}, {"daimond", {0.3f, 0.85f, 0.92f, 1}},
    {"crystal", {0.3f, 0.85f, 0.92f, 1}}, {"enemy", {0.6f, 0.15f, 0.15f, 1}}, {"boss", {0.5f, 0.08f, 0.12f, 1}},
    {"heart", {0.9f, 0.2f, 0.3f, 1}},   {"hp", {0.9f, 0.2f, 0.3f, 1}},        {"stamina", {0.35f, 0.8f, 0.35f, 1}},
};

// The result points into a static table and stays valid; null means the word is not there.
const Palette* find(const std::string& w, const Palette* begin, const Palette* end) {
    for (const Palette* p = begin; p != end; ++p)
        if (w == p->word) return p;
    return nullptr;
}

Color darker(Color c, float f) { return {c.r * f, c.g * f, c.b * f, 1}; }

std::string upper(std::string_view s) {
    std::string out(s);
    for (char& ch : out) ch = char(std::toupper(static_cast<unsigned char>(ch)));
    return out;
}

// For example "icon_potion" gives "POT", "btn_hero" gives "HERO" and "fire_sword" gives "FS".
std::string labelOf(const std::vector<std::string>& words) {
    std::vector<std::string> meaningful;
    for (const auto& w : words)
        if (!isIn(w, {"ui", "img", "image", "spr", "sprite", "icon", "ico", "btn", "button", "bg", "background", "frame",
                      "border", "panel", "the", "of", "and", "a", "png"}))
            meaningful.push_back(w);
    // A name made only of generic words is labelled from those: "btn_bg" gives "BB".
    if (meaningful.empty()) meaningful = words;
    if (meaningful.empty()) return "?";
    if (meaningful.size() == 1) {
        const std::string& w = meaningful[0];
        return upper(w.size() <= 4 ? std::string_view(w) : std::string_view(w).substr(0, 3));
    }
    std::string out;
    for (const auto& w : meaningful) {
        if (out.size() >= 4) break;
        // A number is cut to the room left: "wave_1234" gives "W123".
        out += isNumber(w) ? w.substr(0, 4 - out.size()) : w.substr(0, 1);
    }
    return upper(out);
}

// Pass an empty list: the square case replaces its contents, while the rounded one appends.
void roundedRect(std::vector<Vec2>& out, Rect r, float radius) {
    // More than half the shorter side would make neighbouring corner arcs overlap.
    radius = std::clamp(radius, 0.f, std::min(r.width, r.height) / 2);
    if (radius < 0.5f) {
        out = {{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}};
        return;
    }
    const int steps = 5;
    const Vec2 centres[4] = {{r.xMax() - radius, r.y + radius}, {r.xMax() - radius, r.yMax() - radius},
                             {r.x + radius, r.yMax() - radius}, {r.x + radius, r.y + radius}};
    // Corners run counter-clockwise from the bottom right, each sweeping 90 degrees from its start
    // angle. Both ends of an arc are included, 6 points per corner, and the straight sides are the
    // joins between one arc's last point and the next arc's first.
    for (int corner = 0; corner < 4; ++corner) {
        float start = -90.f + 90.f * float(corner);
        for (int i = 0; i <= steps; ++i) {
            float a = (start + 90.f * float(i) / float(steps)) * Mathf::Deg2Rad;
            out.push_back(centres[corner] + Vec2{std::cos(a), std::sin(a)} * radius);
        }
    }
}

// 32 points, counter-clockwise from the right-hand side; the first is not repeated at the end.
std::vector<Vec2> ellipse(Vec2 c, float rx, float ry) {
    std::vector<Vec2> out;
    const int n = 32;
    for (int i = 0; i < n; ++i) {
        float a = 2 * Mathf::PI * float(i) / float(n);
        out.push_back({c.x + std::cos(a) * rx, c.y + std::sin(a) * ry});
    }
    return out;
}
} // namespace

std::vector<std::string> PlaceholderArt::words(std::string_view name) {
    std::vector<std::string> out;
    std::string cur;
    auto flush = [&] {
        if (!cur.empty()) out.push_back(std::move(cur));
        // A moved-from string has unspecified contents, so it must be cleared before the next word
        // is gathered.
        cur.clear();
    };
    // For example "HPBar2x_gold" gives "hp", "bar", "2", "x", "gold".
    for (size_t i = 0; i < name.size(); ++i) {
        // The character functions are undefined for negative values, which a plain char above 127
        // may be.
        unsigned char ch = static_cast<unsigned char>(name[i]);
        if (!std::isalnum(ch)) {
            flush();
            continue;
        }
        // A word in progress means the character before this one belongs to it, so i - 1 is in
        // range.
        if (!cur.empty()) {
            unsigned char prev = static_cast<unsigned char>(name[i - 1]);
            bool digitEdge = bool(std::isdigit(ch)) != bool(std::isdigit(prev));
            bool hump = std::isupper(ch) && std::islower(prev);
            // "HPBar": the last capital of a run starts the next word.
            bool acronymEnd = std::isupper(ch) && std::isupper(prev) && i + 1 < name.size() &&
                              std::islower(static_cast<unsigned char>(name[i + 1]));
            if (digitEdge || hump || acronymEnd) flush();
        }
        cur += char(std::tolower(ch));
    }
    flush();
    return out;
}

PlaceholderPicture PlaceholderArt::picture(std::string_view name) {
    const std::vector<std::string> ws = words(name);
    PlaceholderPicture p;

    // all_of holds for an empty list, so an empty name, or one of punctuation alone, is plain too.
    bool plain = std::all_of(ws.begin(), ws.end(), [](const std::string& w) {
        return isIn(w, {"ui", "white", "blank", "pixel", "square", "solid", "mask", "uisprite", "sprite", "fill", "rect", "none", "empty"});
    });
    if (plain) {
        p.shape = Shape::Box;
        p.palette = "plain";
        p.fill = Color::white();
        p.border = Color::clear();
        p.labelColor = Color::clear();
        return p;
    }

    const uint32_t h = hashOf(name);
    bool shaped = false;
    // The order of the groups decides, not that of the words: "coin_btn" is a rounded box, because
    // the button group comes before the coin group. "icon" is in the last group, so "icon_gem" is
    // still a diamond.
    for (const ShapeGroup& g : kShapeGroups) {
        if (std::any_of(ws.begin(), ws.end(), [&](const std::string& w) { return isIn(w, g.words); })) {
            p.shape = g.shape;
            shaped = true;
            break;
        }
    }
    if (!shaped) p.shape = kHashShapes[h % std::size(kHashShapes)];

    // Each table is tried on the whole name before the next one. Within a table the first word of
    // the name that matches wins: "red_blue" is red, but "fire_blue" is blue, since colour words
    // go before elements.
    const Palette* pick = nullptr;
    for (const auto& w : ws)
        if ((pick = find(w, std::begin(kColourWords), std::end(kColourWords)))) break;
    if (!pick)
        for (const auto& w : ws)
            if ((pick = find(w, std::begin(kElementWords), std::end(kElementWords)))) break;
    if (!pick) {
        for (size_t i = 0; i < ws.size() && !pick; ++i) {
            pick = find(ws[i], std::begin(kGrades), std::end(kGrades));
            // A number counts only right after one of these words. "grade_3" picks entry 2,
            // "epic"; numbers out of range are clamped, so "rank0" is "common" and "tier9" is
            // "mythic".
            if (!pick && i + 1 < ws.size() && isNumber(ws[i + 1]) && isIn(ws[i], {"grade", "tier", "rank", "rarity"})) {
                int n = std::atoi(ws[i + 1].c_str());
                pick = &kGrades[std::clamp(n, 1, int(std::size(kGrades))) - 1];
            }
        }
    }
    if (!pick)
        for (const auto& w : ws)
            if ((pick = find(w, std::begin(kObjectColours), std::end(kObjectColours)))) break;

    if (pick) {
        p.palette = pick->word;
        p.fill = pick->fill;
    } else {
        p.palette = "hash";
        // The shape uses the lowest two bits of the hash and the hue the bits from 8 up, so names
        // that share a shape can still differ in colour.
        p.fill = Color::hsv(float((h >> 8) % 360) / 360.f, 0.55f, 0.8f);
    }
    p.border = darker(p.fill, 0.5f);
    // Green weighs most and blue least, close to how bright they look. The yellow fill comes to
    // about 0.82 and gets dark text; the red one comes to about 0.40 and gets white.
    float luminance = 0.3f * p.fill.r + 0.59f * p.fill.g + 0.11f * p.fill.b;
    p.labelColor = luminance > 0.62f ? Color::rgba8(30, 30, 36) : Color::white();
    if (p.shape == Shape::Frame) p.fill.a = 0.25f; // a frame shows what lies under it
    p.label = labelOf(ws);
    return p;
}

const char* PlaceholderArt::shapeName(Shape s) {
    // With no default case, compilers can warn when a new shape is left out; the return after the
    // switch covers values outside the enumeration.
    switch (s) {
    case Shape::Box: return "Box";
    case Shape::RoundedBox: return "RoundedBox";
    case Shape::Circle: return "Circle";
    case Shape::Diamond: return "Diamond";
    case Shape::Hexagon: return "Hexagon";
    case Shape::Banner: return "Banner";
    case Shape::Frame: return "Frame";
    case Shape::Figure: return "Figure";
    }
    return "?";
}

std::vector<std::vector<Vec2>> PlaceholderArt::outline(Shape shape, Rect r, bool sliced) {
    const float small = std::min(r.width, r.height);
    // Sliced corners grow with the rect only up to 24: a 100 x 50 rect gets 20 and a 200 x 100 one
    // gets 24. Simple corners get 10 and 20.
    const float corner = sliced ? std::min(24.f, small * 0.4f) : small * 0.2f;
    const float x0 = r.x, y0 = r.y, x1 = r.xMax(), y1 = r.yMax(), cx = r.center().x, cy = r.center().y;
    std::vector<std::vector<Vec2>> parts(1);
    switch (shape) {
    case Shape::Box: parts[0] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; break;
    case Shape::RoundedBox:
    case Shape::Frame: roundedRect(parts[0], r, corner); break;
    case Shape::Circle: parts[0] = ellipse(r.center(), r.width / 2, r.height / 2); break;
    case Shape::Diamond: parts[0] = {{cx, y0}, {x1, cy}, {cx, y1}, {x0, cy}}; break;
    case Shape::Hexagon: {
        // The width is no limit here, so a simple hexagon cuts in a quarter of its width, while a
        // sliced one stops at the corner size. At 100 x 50 that is 25 against 20.
        float q = std::min(r.width * 0.25f, sliced ? corner : r.width);
        parts[0] = {{x0 + q, y0}, {x1 - q, y0}, {x1, cy}, {x1 - q, y1}, {x0 + q, y1}, {x0, cy}};
        break;
    }
    case Shape::Banner: {
        // A ribbon: the body, and a tail hanging lower at each end.
        float tail = sliced ? std::min(r.width * 0.15f, corner * 2) : r.width * 0.15f;
        // With a height of 40 at y 0 the drop is 10: the body spans 10 to 40 and the tails 0 to
        // 30. The tails are separate parts because the whole ribbon is not convex.
        float drop = r.height * 0.25f;
        parts[0] = {{x0 + tail, y0 + drop}, {x1 - tail, y0 + drop}, {x1 - tail, y1}, {x0 + tail, y1}};
        parts.push_back({{x0, y0}, {x0 + tail, y0 + drop * 0.5f}, {x0 + tail, y1 - drop}, {x0, y1 - drop}});
        parts.push_back({{x1 - tail, y0 + drop * 0.5f}, {x1, y0}, {x1, y1 - drop}, {x1 - tail, y1 - drop}});
        break;
    }
    case Shape::Figure: {
        // A head over a body: enough to tell a fighter from a box at a glance.
        float headR = std::min(r.width * 0.3f, r.height * 0.2f);
        parts[0].clear();
        // The body is 76% of the width, centred by a 12% margin on each side. In a 100 x 100 rect
        // it reaches up to 58 and the head, of radius 20, spans 58 to 98, so they just touch. A
        // narrow rect shrinks the head and leaves a gap between them.
        roundedRect(parts[0], {x0 + r.width * 0.12f, y0, r.width * 0.76f, r.height * 0.58f}, r.width * 0.2f);
        parts.push_back(ellipse({cx, y1 - headR * 1.1f}, headR, headR));
        break;
    }
    }
    return parts;
}

} // namespace Keldo::Engine
