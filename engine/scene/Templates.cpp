/*
 * Keeps one process-wide map from template name to builder function and makes objects from it.
 * Every access goes through builders(), whose map is created on first use, so code running during
 * static initialization can already register. build runs the stored builder and returns a detached
 * root, and instantiate hands that root to GameObject::attach. Registering a name again replaces
 * its builder.
 */
#include "engine/scene/Templates.h"

#include <map>

namespace Keldo::Engine {
namespace {
std::map<std::string, Templates::Builder>& builders() {
    static std::map<std::string, Templates::Builder> b;
    return b;
}
} // namespace

void Templates::registerTemplate(const std::string& name, Builder builder) { builders()[name] = std::move(builder); }

void Templates::unregisterTemplate(const std::string& name) { builders().erase(name); }

bool Templates::has(const std::string& name) { return builders().count(name) > 0; }

std::map<std::string, Templates::Builder> Templates::snapshot() { return builders(); }

// Names registered since the snapshot stay: the game registers its templates once per process.
void Templates::restore(const std::map<std::string, Builder>& saved) {
    for (const auto& [name, builder] : saved) builders()[name] = builder;
}

std::vector<std::string> Templates::names() {
    std::vector<std::string> out;
    for (const auto& [name, b] : builders()) out.push_back(name);
    return out;
}

std::unique_ptr<GameObject> Templates::build(const std::string& name) {
    auto it = builders().find(name);
    if (it == builders().end()) throw TemplateNotFound(name);
    // Runs from a copy, so a builder that registers or unregisters templates cannot destroy the
    // function being executed.
    Builder builder = it->second;
    auto root = builder();
    if (root && root->name().empty()) root->setName(name);
    return root;
}

GameObject* Templates::instantiate(const std::string& name, Transform* parent) {
    return GameObject::attach(build(name), parent);
}

} // namespace Keldo::Engine
