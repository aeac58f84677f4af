#pragma once
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace Keldo::Engine {

class TemplateNotFound : public std::runtime_error {
public:
    explicit TemplateNotFound(const std::string& name) : std::runtime_error("no template named '" + name + "'"), name_(name) {}
    const std::string& templateName() const { return name_; }

private:
    std::string name_;
};

// Objects built in code and instantiated by name. A builder returns a detached root (made
// with GameObject::make or makeWith), which is attached, and comes alive, once complete.
class Templates {
public:
    using Builder = std::function<std::unique_ptr<GameObject>()>;
    static void registerTemplate(const std::string& name, Builder builder);
    static bool has(const std::string& name);
    // Forgets a template (tests that register throw-away fixtures).
    static void unregisterTemplate(const std::string& name);
    // Every registered builder by name, and putting such a set back: the test world uses them so
    // that a fixture standing in for a real template never outlives its test.
    static std::map<std::string, Builder> snapshot();
    static void restore(const std::map<std::string, Builder>& saved);
    static std::vector<std::string> names();

    // Builds the template under `parent` (or as a root of the active scene). Throws
    // TemplateNotFound for an unknown name.
    static GameObject* instantiate(const std::string& name, Transform* parent = nullptr);
    // Builds a detached copy (nothing runs until it is attached).
    static std::unique_ptr<GameObject> build(const std::string& name);
};

} // namespace Keldo::Engine
