/*
 * Looks sprite sizes up in one process-wide map and answers an unregistered name with the default
 * square.
 */
#include "engine/render/SpriteSizes.h"

#include <unordered_map>

namespace Keldo::Engine {
namespace {
std::unordered_map<std::string, Vec2>& sizes() {
    static std::unordered_map<std::string, Vec2> s;
    return s;
}
} // namespace

void SpriteSizes::set(const std::string& sprite, Vec2 size) { sizes()[sprite] = size; }

// Uses find() because operator[] would insert the name and make has() true for it.
Vec2 SpriteSizes::get(const std::string& sprite) {
    auto it = sizes().find(sprite);
    return it == sizes().end() ? Vec2{kDefaultSize, kDefaultSize} : it->second;
}

bool SpriteSizes::has(const std::string& sprite) { return sizes().count(sprite) > 0; }

void SpriteSizes::clear() { sizes().clear(); }

} // namespace Keldo::Engine
