#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Keldo::Engine {

// What a sprite name is drawn as. There are no art files: every name resolves to one of these.
struct PlaceholderPicture {
    enum class Shape { Box, RoundedBox, Circle, Diamond, Hexagon, Banner, Frame, Figure };
    Shape shape = Shape::RoundedBox;
    // The palette picked: a colour, element or grade word ("red", "fire", "epic"), an object's
    // own colour ("coin", "gem", "enemy"), "plain" (a white box to be tinted) or "hash".
    std::string palette;
    Color fill, border, labelColor;
    std::string label; // 1 to 4 characters; empty for a plain picture
};

// Sprite name -> placeholder picture, from the words of the name (split at non-letters, digit
// runs and camel-case humps). The same name always gives the same picture.
//  shape:   a name made only of words like "white", "pixel", "square" is plain; else the first
//           group that has a word of the name: frame/border/slot/cell -> Frame; bg/panel/bar ->
//           Box; banner/ribbon/title -> Banner; btn/button/card -> RoundedBox; hero/enemy/boss
//           -> Figure; coin/dot/orb -> Circle; gem/diamond/crystal -> Diamond; tile/hex/badge ->
//           Hexagon; icon -> Circle; otherwise one picked by a hash of the name.
//  palette: colour words, then elements (fire, water, electro, earth, wind, light, shadow/dark,
//           ice), then grades (common, rare, epic, legendary, mythic, or "grade"/"tier"/"rank"
//           followed by 1..5), then the object's own colour, else a hue from the hash.
//  label:   from the words that are not generic (ui, icon, btn, bg, frame...): one word gives
//           itself when up to 4 long, else its first 3 letters; several give their initials
//           (numbers whole), at most 4 characters, upper case.
class PlaceholderArt {
public:
    static PlaceholderPicture picture(std::string_view spriteName);
    static std::vector<std::string> words(std::string_view spriteName);
    static const char* shapeName(PlaceholderPicture::Shape shape);

    // The shape inside `r` as convex polygons (counter-clockwise, design coordinates). Sliced
    // shapes keep corner sizes fixed; simple ones scale them with the rect.
    static std::vector<std::vector<Vec2>> outline(PlaceholderPicture::Shape shape, Rect r, bool sliced);
};

} // namespace Keldo::Engine
