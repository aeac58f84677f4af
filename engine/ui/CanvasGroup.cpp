#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"

namespace Keldo::Engine {

namespace {
template <typename F> void walkGroups(const GameObject* object, F&& visit) {
    for (const GameObject* g = object; g; g = g->parent()) {
        bool stop = false;
        for (CanvasGroup* group : g->getComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!visit(*group)) return;
            stop = stop || group->ignoreParentGroups();
        }
        if (stop) return;
    }
}
} // namespace

bool CanvasGroup::allowsInteraction(const GameObject* object) {
    bool allowed = true;
    walkGroups(object, [&](const CanvasGroup& g) { return allowed = g.interactable(); });
    return allowed;
}

bool CanvasGroup::allowsRaycasts(const GameObject* object) {
    bool allowed = true;
    walkGroups(object, [&](const CanvasGroup& g) { return allowed = g.blocksRaycasts(); });
    return allowed;
}

float CanvasGroup::combinedAlpha(const GameObject* object) {
    float a = 1;
    walkGroups(object, [&](const CanvasGroup& g) {
        a *= g.alpha();
        return true;
    });
    return a;
}

} // namespace Keldo::Engine
