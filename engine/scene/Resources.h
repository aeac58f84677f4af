#pragma once
#include <string>

#include "engine/scene/GameObject.h"

namespace Keldo::Engine {

// Templates loaded by resource path ("folder/name"; the path is the template's registered name).
// A loaded template is one live, detached object kept for the engine's lifetime: changes made
// to it show in every copy made afterwards. Unknown paths give null without a log line.
class Resources {
public:
    static GameObject* load(const std::string& path);
    template <typename T> static T* load(const std::string& path) {
        GameObject* g = load(path);
        return g ? g->getComponent<T>() : nullptr;
    }
    static bool exists(const std::string& path);
    static void unloadAll(); // the engine calls it when it shuts down
};

} // namespace Keldo::Engine
