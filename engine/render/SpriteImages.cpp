/*
 * Keeps one process-wide map from sprite name to picture and stamps each stored picture with a
 * number from a shared counter.
 */
#include "engine/render/SpriteImages.h"

#include <unordered_map>

namespace Keldo::Engine {

namespace {
struct Entry {
    ImageFile picture;
    uint64_t revision = 0;
};
std::unordered_map<std::string, Entry>& entries() {
    static std::unordered_map<std::string, Entry> e;
    return e;
}
// Starts at 1 because revision() answers 0 for a name without a picture. clear() doesn't reset it,
// so a name set again gets a new number.
uint64_t nextRevision = 1;
} // namespace

void SpriteImages::set(const std::string& spriteName, ImageFile picture) {
    entries()[spriteName] = Entry{std::move(picture), nextRevision++};
}

void SpriteImages::remove(const std::string& spriteName) { entries().erase(spriteName); }

// The pointer leads into the map: remove() or clear() leaves it dangling.
const ImageFile* SpriteImages::find(const std::string& spriteName) {
    auto it = entries().find(spriteName);
    return it == entries().end() ? nullptr : &it->second.picture;
}

uint64_t SpriteImages::revision(const std::string& spriteName) {
    auto it = entries().find(spriteName);
    return it == entries().end() ? 0 : it->second.revision;
}

void SpriteImages::clear() { entries().clear(); }

} // namespace Keldo::Engine
