#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/PlaceholderArt.h"

namespace Keldo::Engine {

// The picture a sprite name is drawn as: glyphs of the colour picture font, over an optional
// background shape, the glyph `scale` times the sprite's smaller side.
struct SpritePicture {
    std::string glyph;      // UTF-8, one glyph or a short sequence; empty: the background alone
    float scale = 0.86f;
    bool facesLeft = false; // a figure's glyph looks to the left: mirrored to face right
    bool hasBackground = false;
    PlaceholderPicture::Shape shape = PlaceholderPicture::Shape::RoundedBox;
    Color fill{}, border{};  // from the entry's colour word (a grade, an element, a colour)
};

// data/sprites.json: an object of sprite name -> entry, each entry an object with
//   "glyph": string (required; "" only with a background),
//   "background": shape name as PlaceholderArt::shapeName gives it ("Circle", "RoundedBox"...),
//   "color": a palette word PlaceholderArt knows ("epic", "fire", "gold", "enemy"...), the
//            background's fill and its frame,
//   "scale": number in (0, 3],
//   "facesLeft": true for a figure whose glyph looks left.
// Loaded once, lazily, from the game's data folder; a fault names the file, the entry and the
// field, is logged once, and leaves every sprite on its placeholder.
class SpriteTable {
public:
    // Null for a name without an entry (logged once per name).
    static const SpritePicture* find(const std::string& spriteName);
    // Parses a table; throws std::runtime_error naming `path`, the entry and the field.
    static std::unordered_map<std::string, SpritePicture> parse(const std::string& text, const std::string& path);
    static std::unordered_map<std::string, SpritePicture> loadFile(const std::string& path);
    // The loaded table (loading it on first use).
    static const std::unordered_map<std::string, SpritePicture>& entries();
    // Tests: replace the table, or forget it so the next use loads the file again.
    static void set(std::unordered_map<std::string, SpritePicture> table);
    static void reset();
    // Moves on whenever the table is loaded, replaced or forgotten: a pointer find() gave stays
    // good while this stays the same.
    static uint64_t version() { return version_; }

private:
    static inline uint64_t version_ = 1;
};

// find() of one name, kept while the name and the table stay the same: a figure drawn every
// frame hashes its picture's name only when either changes.
class SpriteLookup {
public:
    const SpritePicture* find(const std::string& spriteName) {
        if (version_ == SpriteTable::version() && name_ == spriteName) return picture_;
        return findAgain(spriteName);
    }

private:
    const SpritePicture* findAgain(const std::string& spriteName);

    std::string name_;
    const SpritePicture* picture_ = nullptr;
    uint64_t version_ = 0; // 0: nothing kept yet (the table's versions start at 1)
};

// The Unicode code points of a UTF-8 string, without the joiners and presentation selectors
// that only shape a sequence (U+200D, U+FE0E, U+FE0F).
std::vector<char32_t> pictureCodePoints(const std::string& utf8);

} // namespace Keldo::Engine
