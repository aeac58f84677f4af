/*
 * Answers what the canvas groups permit by walking from an object up through its parents, handing
 * each enabled group to a visitor that may end the walk.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"

namespace Keldo::Engine {

namespace {
template <typename F> void walkGroups(const GameObject* object, F&& visit) {
    // Asked per button per frame: the trait finds a group without casting or building a list.
    for (const GameObject* g = object; g; g = g->parent()) {
        if (!g->mayHave(kTraitCanvasGroup)) continue;
        bool stop = false;
        for (const auto& c : g->components()) {
            if (!(c->traits() & kTraitCanvasGroup) || c->isDestroyed() || !c->enabled()) continue;
            const auto& group = static_cast<const CanvasGroup&>(*c);
            if (!visit(group)) return;
            // Read after the visit, so the group's own setting still counts; the walk stops only
            // once the object's other groups were visited too.
            stop = stop || group.ignoreParentGroups();
        }
        if (stop) return;
    }
}
} // namespace

bool CanvasGroup::allowsInteraction(const GameObject* object) {
    bool allowed = true;
    // The assigned value is also the visitor's result, so the first group that refuses ends the
    // walk.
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
        // Groups of 0.5 and 0.4 on the way up give 0.2.
        a *= g.alpha();
        return true;
    });
    return a;
}

} // namespace Keldo::Engine
