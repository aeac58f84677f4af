/*
 * Keeps two maps keyed by name, one of text styles and one of button skins, in a single object
 * that is built with its starting entries on first use. Lookups hand out references straight into
 * those maps and the setters write to the same maps, so a replaced entry shows through references
 * already held. A skin gives its label's text style as a string, so the two maps are tied by name
 * only.
 */
#include "engine/ui/UiStyles.h"

#include <map>
#include <stdexcept>

namespace Keldo::Engine {

namespace {

// tint(0.75f) gives a pressed colour of (0.75, 0.75, 0.75, 1); apart from the fade time, the
// block's other members keep their defaults.
ColorBlock tint(float pressed) {
    ColorBlock b;
    b.pressedColor = {pressed, pressed, pressed, 1};
    b.fadeDuration = 0.1f;
    return b;
}

// std::less<> lets find() take a string_view without building a std::string for each lookup.
struct Table {
    std::map<std::string, TextStyle, std::less<>> text{
        {"title", {64, Color::white(), TextAnchor::MiddleCenter, false}},
        {"heading", {48, Color::rgba8(255, 226, 140), TextAnchor::MiddleCenter, true}},
        {"body", {36, Color::rgba8(235, 235, 235), TextAnchor::MiddleCenter, true}},
        {"bodyLeft", {36, Color::rgba8(235, 235, 235), TextAnchor::MiddleLeft, true}},
        {"caption", {28, Color::rgba8(190, 190, 200), TextAnchor::MiddleCenter, true}},
        {"value", {40, Color::rgba8(255, 214, 64), TextAnchor::MiddleRight, false}},
        {"button", {40, Color::white(), TextAnchor::MiddleCenter, false}},
    };
    std::map<std::string, ButtonSkin, std::less<>> buttons{
        {"primary", {"", Color::rgba8(67, 160, 71), Image::Type::Simple, tint(0.75f), "button"}},
        {"secondary", {"", Color::rgba8(52, 120, 220), Image::Type::Simple, tint(0.75f), "button"}},
        {"danger", {"", Color::rgba8(200, 50, 50), Image::Type::Simple, tint(0.75f), "button"}},
        {"close", {"", Color::rgba8(170, 40, 40), Image::Type::Simple, tint(0.7f), "button"}},
        {"plain", {"", Color::rgba8(70, 78, 96), Image::Type::Simple, tint(0.8f), "button"}},
    };
};

Table& table() {
    static Table t;
    return t;
}

} // namespace

const TextStyle& UiStyles::textStyle(std::string_view name) {
    auto& t = table().text;
    auto it = t.find(name);
    if (it == t.end()) throw std::invalid_argument("no text style named '" + std::string(name) + "'");
    return it->second;
}

const ButtonSkin& UiStyles::buttonSkin(std::string_view name) {
    auto& t = table().buttons;
    auto it = t.find(name);
    if (it == t.end()) throw std::invalid_argument("no button skin named '" + std::string(name) + "'");
    return it->second;
}

bool UiStyles::hasTextStyle(std::string_view name) { return table().text.find(name) != table().text.end(); }
bool UiStyles::hasButtonSkin(std::string_view name) { return table().buttons.find(name) != table().buttons.end(); }
// Inserts or assigns in place. Map nodes do not move, so adding a name leaves references to the
// other entries valid.
void UiStyles::setTextStyle(const std::string& name, TextStyle style) { table().text[name] = style; }
void UiStyles::setButtonSkin(const std::string& name, ButtonSkin skin) { table().buttons[name] = std::move(skin); }

} // namespace Keldo::Engine
