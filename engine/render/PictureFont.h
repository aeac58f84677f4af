#pragma once
#include <string>

namespace Keldo::Engine {

// The colour picture font sprites' glyphs come from (Debian's fonts-noto-color-emoji), opened
// once, on first use. Without it every sprite is drawn as its placeholder, said once.
struct PictureFont {
    static const char* path();
    // False when the font cannot be opened (said once in the log).
    static bool available();
    // Whether the font holds every code point of the glyph (joiners and selectors aside).
    static bool hasGlyph(const std::string& utf8);
};

} // namespace Keldo::Engine
