/*
 * Reads the sprite picture table from JSON, answers lookups by name and splits glyph strings into
 * code points. Lookups go through entries(), which loads the file on first use; parse() throws at
 * the first fault it meets, and entries() catches that and goes on with an empty table. The table,
 * its loaded flag and the names that missed share one state, and each load, set() or reset() moves
 * the version on, which makes SpriteLookup drop the pointer it kept.
 */
#include "engine/render/SpriteTable.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <unordered_set>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace Keldo::Engine {

namespace {

struct State {
    bool loaded = false;
    std::unordered_map<std::string, SpritePicture> table;
    std::unordered_set<std::string> missing; // names already looked up in vain: drawn every frame
};
State& state() {
    static State s;
    return s;
}

[[noreturn]] void fail(const std::string& path, const std::string& entry, const std::string& why) {
    throw std::runtime_error(path + ": sprite '" + entry + "': " + why);
}

// Compares against the names shapeName() gives, so a shape left out of this list is reported as
// unknown.
std::optional<PlaceholderPicture::Shape> shapeNamed(const std::string& name) {
    using Shape = PlaceholderPicture::Shape;
    for (Shape s : {Shape::Box, Shape::RoundedBox, Shape::Circle, Shape::Diamond, Shape::Hexagon, Shape::Banner, Shape::Frame,
                    Shape::Figure})
        if (name == PlaceholderArt::shapeName(s)) return s;
    return std::nullopt;
}

} // namespace

std::unordered_map<std::string, SpritePicture> SpriteTable::parse(const std::string& text, const std::string& path) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(path + ": invalid JSON: " + e.what());
    }
    if (!root.is_object()) throw std::runtime_error(path + ": must be an object of sprite name -> picture");
    std::unordered_map<std::string, SpritePicture> out;
    for (const auto& [name, entry] : root.items()) {
        if (!entry.is_object()) fail(path, name, "must be an object");
        SpritePicture p;
        for (const auto& [key, value] : entry.items()) {
            if (key == "glyph") {
                if (!value.is_string()) fail(path, name, "field 'glyph' must be a string");
                p.glyph = value.get<std::string>();
            } else if (key == "background") {
                if (!value.is_string()) fail(path, name, "field 'background' must be a shape name");
                auto shape = shapeNamed(value.get<std::string>());
                if (!shape) fail(path, name, "field 'background': unknown shape '" + value.get<std::string>() + "'");
                p.shape = *shape;
                p.hasBackground = true;
            } else if (key == "color") {
                if (!value.is_string() || value.get<std::string>().empty())
                    fail(path, name, "field 'color' must be a colour, element or grade word");
                const PlaceholderPicture look = PlaceholderArt::picture(value.get<std::string>());
                // A "hash" palette is taken to mean that the word isn't a known colour word, so a
                // misspelt one is refused.
                if (look.palette == "hash") fail(path, name, "field 'color': unknown colour word '" + value.get<std::string>() + "'");
                p.fill = look.fill;
                p.border = look.border;
            } else if (key == "scale") {
                // The type is tested first: get<double>() on a string would throw a JSON error
                // that names neither file nor entry. 3 passes, 0 doesn't.
                if (!value.is_number() || value.get<double>() <= 0 || value.get<double>() > 3)
                    fail(path, name, "field 'scale' must be a number in (0, 3]");
                p.scale = value.get<float>();
            } else if (key == "facesLeft") {
                if (!value.is_boolean()) fail(path, name, "field 'facesLeft' must be true or false");
                p.facesLeft = value.get<bool>();
            } else {
                fail(path, name, "unknown field '" + key + "'");
            }
        }
        // These checks wait for the whole entry because they depend on which fields appear
        // together, in whatever order. A colour without a background passes.
        if (!entry.contains("glyph")) fail(path, name, "missing field 'glyph'");
        if (p.glyph.empty() && !p.hasBackground) fail(path, name, "an empty glyph needs a background");
        if (p.hasBackground && !entry.contains("color")) fail(path, name, "a background needs a 'color'");
        out.emplace(name, std::move(p));
    }
    return out;
}

std::unordered_map<std::string, SpritePicture> SpriteTable::loadFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    return parse(text.str(), path);
}

const std::unordered_map<std::string, SpritePicture>& SpriteTable::entries() {
    State& s = state();
    if (!s.loaded) {
        // Set before the load, so a missing or faulty file is tried once and not at every lookup;
        // reset() allows another try.
        s.loaded = true;
        ++version_;
        const std::string& folder = Application::gameDataPath();
        if (!folder.empty()) {
            try {
                s.table = loadFile(folder + "/sprites.json");
            } catch (const std::exception& e) {
                Log::once("sprite-table", str(e.what(), "; every sprite is drawn as its placeholder"));
            }
        }
    }
    return s.table;
}

const SpritePicture* SpriteTable::find(const std::string& spriteName) {
    const auto& table = entries();
    auto it = table.find(spriteName);
    if (it != table.end()) return &it->second;
    // insert() reports false for a name already in the set, so a repeated miss ends here and skips
    // the placeholder check and the log text below.
    if (!state().missing.insert(spriteName).second) return nullptr;
    // Plain names ("white", "pixel") are tinted boxes by design, not missing pictures.
    if (!spriteName.empty() && !table.empty() && PlaceholderArt::picture(spriteName).palette != "plain")
        Log::once("sprite-picture:" + spriteName, str("sprite '", spriteName, "' has no picture in sprites.json; drawn as its placeholder"));
    return nullptr;
}

void SpriteTable::set(std::unordered_map<std::string, SpritePicture> table) {
    state().table = std::move(table);
    // Forgotten with the old table, so a name the new one lacks goes through the checks in find()
    // again.
    state().missing.clear();
    state().loaded = true;
    ++version_;
}

void SpriteTable::reset() {
    state().table.clear();
    state().missing.clear();
    state().loaded = false;
    ++version_;
}

// A null result is kept like any other: a name without an entry isn't looked up again until the
// name or the table's version changes.
const SpritePicture* SpriteLookup::findAgain(const std::string& spriteName) {
    picture_ = SpriteTable::find(spriteName); // may load the table: the version is read after
    name_ = spriteName;
    version_ = SpriteTable::version();
    return picture_;
}

std::vector<char32_t> pictureCodePoints(const std::string& utf8) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        char32_t cp = 0;
        size_t n = 1;
        // The lead byte gives the sequence length and the first bits of the code point: 0xe2 >> 4
        // is 0xe, so three bytes, with 0x2 as the top bits.
        if (c < 0x80) cp = c;
        else if ((c >> 5) == 0x6) cp = c & 0x1f, n = 2;
        else if ((c >> 4) == 0xe) cp = c & 0x0f, n = 3;
        else if ((c >> 3) == 0x1e) cp = c & 0x07, n = 4;
        else {
            // A stray continuation byte or an impossible lead byte is skipped alone, and decoding
            // resumes at the next byte.
            ++i;
            continue;
        }
        // A sequence cut short by the end of the string is dropped; the code points before it are
        // still returned.
        if (i + n > utf8.size()) break;
        // Each further byte adds its low six bits: e2 9a a1 goes 0x2, 0x9a, 0x26a1.
        for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3f);
        i += n;
        if (cp == 0x200d || cp == 0xfe0e || cp == 0xfe0f) continue;
        out.push_back(cp);
    }
    return out;
}

} // namespace Keldo::Engine
