/*
 * Compares the sprite names the game uses with the entries of the sprite table and words each
 * mismatch as one line. Used names come from two sources: strings in the JSON tables, found by
 * their shape alone, and names assembled here from literals and enum names. checkSprites joins
 * both after loading the table, since nothing can be compared without it. Names pass through
 * ordered sets, so a name is reported once per rule and the lines keep the same order from run to
 * run.
 */
#include "AssetData/SpriteCheck.h"

#include <filesystem>
#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>

#include "AssetData/BattleEnums.h"
#include "AssetData/EconomyEnums.h"
#include "engine/render/PictureFont.h"
#include "engine/render/SpriteTable.h"

namespace Keldo {

namespace {

// A sprite path: letters, then one or more "/segment" of letters, digits or '_'. Matched by hand:
// std::regex recurses per character and overflows the stack on the long texts hostile data holds.
bool isSpritePath(const std::string& s) {
    constexpr size_t kLongestName = 256;
    if (s.empty() || s.size() > kLongestName) return false;
    size_t i = 0;
    while (i < s.size() && std::isalpha(static_cast<unsigned char>(s[i]))) ++i;
    // A plain word such as "coin" ends here with i at the end of the text, and "/a" ends here with
    // i at 0; both lack a part that a path needs.
    if (i == 0 || i == s.size()) return false;
    // Each pass takes one slash and one segment. For "hero/fire" i starts at 4, start becomes 5
    // and the segment ends at 9, the end of the text. A space or dot stops the segment scan and is
    // then refused as a missing slash.
    while (i < s.size()) {
        if (s[i++] != '/') return false;
        const size_t start = i;
        while (i < s.size() && (std::isalnum(static_cast<unsigned char>(s[i])) || s[i] == '_')) ++i;
        // Refuses empty segments, as in "a//b" or "a/".
        if (i == start) return false;
    }
    return true;
}

// Deeper values are refused by the data reader; the walk stops there rather than recurse further.
void collect(const nlohmann::json& v, std::set<std::string>& out, int depth = 0) {
    constexpr int kDeepest = 64;
    if (depth > kDeepest) return;
    if (v.is_object() || v.is_array()) {
        // Iterating a JSON object yields its values, so keys are not tested as sprite names.
        for (const auto& item : v) collect(item, out, depth + 1);
    } else if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        if (isSpritePath(s)) out.insert(s);
    }
}

} // namespace

std::set<std::string> dataSpriteNames(const std::string& folder) {
    namespace fs = std::filesystem;
    std::set<std::string> names;
    std::error_code ec;
    // With the error code, a folder that cannot be opened or advanced ends the walk without an
    // exception, and the names found so far are returned.
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        if (it->is_directory() && p.filename() == "skeletons") {
            // Must come before the loop's increment, which would otherwise step into the folder.
            it.disable_recursion_pending();
            continue;
        }
        // sprites.json is the table being checked, so its own strings must not count as uses.
        if (p.extension() != ".json" || p.filename() == "sprites.json") continue;
        std::ifstream in(p);
        // The false argument makes a parse error yield a discarded value instead of an exception.
        const nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
        if (!root.is_discarded()) collect(root, names); // a broken table is reported by its own check
    }
    return names;
}

std::set<std::string> templateSpriteNames() {
    std::set<std::string> names{"coin", "coin icon", "diamond", "diamond icon", "gem", "gem diamond", "star", "star gold",
                                "star icon", "lock icon", "advert icon", "chest normal", "chest special",
                                "treasure chest gold", "door next round", "tile floor", "tile broken dark",
                                "dice rolling", "glow orb", "burst",
                                "rabbit white", "hero figure", "icon none", "magic card", "bonus card", "card back",
                                "slot frame", "shop icon", "hero icon", "world map icon", "relic icon",
                                "research icon"};
    for (const auto& [grade, name] : EnumNames<Grade>::entries)
        if (grade != Grade::None) names.insert("card frame " + std::string(name));
    for (const auto& [element, name] : EnumNames<ElementType>::entries)
        if (element != ElementType::None) names.insert("icon " + std::string(name));
    for (const auto& [profession, name] : EnumNames<Profession>::entries)
        if (profession != Profession::None) names.insert("icon " + std::string(name));
    for (const auto& entry : EnumNames<RewardType>::entries) names.insert("icon_" + std::string(entry.second));
    for (int stage = 1; stage <= 6; ++stage) names.insert("island " + std::to_string(stage));
    names.insert("island water");
    for (int step = 0; step < 4; ++step) names.insert("evolution " + std::to_string(step));
    // Compares by number, so this relies on the drawable kinds standing after Empty in the enum.
    for (const auto& [kind, name] : EnumNames<TileEventType>::entries)
        if (int(kind) > int(TileEventType::Empty)) names.insert("event " + std::string(name));
    for (int face = 1; face <= 6; ++face) names.insert("dice face " + std::to_string(face));
    return names;
}

std::vector<std::string> checkSprites(const std::string& folder) {
    const std::string tablePath = folder + "/sprites.json";
    std::vector<std::string> faults;
    std::unordered_map<std::string, Engine::SpritePicture> table;
    try {
        table = Engine::SpriteTable::loadFile(tablePath);
    } catch (const std::exception& e) {
        return {e.what()};
    }
    std::set<std::string> used = dataSpriteNames(folder);
    // merge leaves names that are in both sets behind in the temporary, so used holds each name
    // once.
    used.merge(templateSpriteNames());
    for (const std::string& name : used)
        if (!table.count(name)) faults.push_back(tablePath + ": no picture for the sprite '" + name + "'");
    if (Engine::PictureFont::available()) {
        std::set<std::string> sorted;
        // The table is unordered; collecting the names in a set first gives the lines a stable
        // order.
        for (const auto& [name, picture] : table)
            if (!picture.glyph.empty() && !Engine::PictureFont::hasGlyph(picture.glyph)) sorted.insert(name);
        for (const std::string& name : sorted)
            faults.push_back(tablePath + ": sprite '" + name + "': the picture font has no glyph '" + table.at(name).glyph + "'");
    }
    return faults;
}

} // namespace Keldo
