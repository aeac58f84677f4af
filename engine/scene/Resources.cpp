/*
 * Builds a template on its first load and keeps it by path, so later loads return the same object
 * until unloadAll.
 */
#include "engine/scene/Resources.h"

#include <map>
#include <memory>

#include "engine/scene/Templates.h"

namespace Keldo::Engine {
namespace {
std::map<std::string, std::unique_ptr<GameObject>>& cache() {
    static std::map<std::string, std::unique_ptr<GameObject>> c;
    return c;
}
} // namespace

GameObject* Resources::load(const std::string& path) {
    auto& c = cache();
    if (auto it = c.find(path); it != c.end()) return it->second.get();
    if (!Templates::has(path)) return nullptr;
    auto built = Templates::build(path);
    GameObject* raw = built.get();
    c[path] = std::move(built);
    return raw;
}

bool Resources::exists(const std::string& path) { return cache().count(path) > 0 || Templates::has(path); }

// Frees the cached templates, so pointers that load returned earlier must not be used afterwards.
void Resources::unloadAll() { cache().clear(); }

} // namespace Keldo::Engine
