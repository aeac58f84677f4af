#include "engine/ui/Layout.h"

#include <unordered_map>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace Keldo::Engine {

namespace {

using SizeCache = std::unordered_map<const RectTransform*, LayoutSizes>;

template <typename T> T* enabledComponent(const GameObject* g) {
    for (T* c : g->getComponents<T>())
        if (c->enabled()) return c;
    return nullptr;
}

bool ignored(const GameObject* g) {
    auto* e = enabledComponent<LayoutElement>(g);
    return e && e->ignoreLayout;
}

RectTransform* rectOf(const GameObject* g) { return dynamic_cast<RectTransform*>(g->transform()); }

const ContentSizeFitter* fitterOn(const GameObject* g, int axis) {
    auto* f = enabledComponent<ContentSizeFitter>(g);
    return f && f->fit(axis) != ContentSizeFitter::Fit::Unconstrained ? f : nullptr;
}

float fittedSize(const ContentSizeFitter& f, int axis, const LayoutSizes& s) {
    return f.fit(axis) == ContentSizeFitter::Fit::MinSize ? s.min : s.preferred;
}

std::vector<LayoutChild> childrenOf(const GameObject* g, int axis, const SizeCache& cache) {
    std::vector<LayoutChild> out;
    for (const auto& c : g->children()) {
        if (!c->activeSelf() || ignored(c.get())) continue;
        RectTransform* rt = rectOf(c.get());
        if (!rt) continue;
        LayoutChild lc;
        lc.rect = rt;
        Vec2 size = rt->size();
        lc.current[0] = size.x;
        lc.current[1] = size.y;
        auto it = cache.find(rt);
        if (it != cache.end()) lc.sizes[axis] = it->second;
        if (const ContentSizeFitter* f = fitterOn(c.get(), axis)) lc.current[axis] = fittedSize(*f, axis, lc.sizes[axis]);
        out.push_back(lc);
    }
    return out;
}

void gather(GameObject* g, int axis, SizeCache& cache) {
    if (!g->activeSelf()) return;
    for (const auto& c : g->children()) gather(c.get(), axis, cache);
    RectTransform* rt = rectOf(g);
    if (!rt) return;
    LayoutSizes s;
    if (LayoutGroup* group = enabledComponent<LayoutGroup>(g)) {
        s = group->computeSizes(axis, childrenOf(g, axis, cache));
    } else {
        for (const auto& comp : g->components())
            if (auto* src = dynamic_cast<ILayoutSource*>(comp.get()); src && comp->enabled()) {
                s = src->layoutSizes(axis);
                break;
            }
    }
    if (auto* e = enabledComponent<LayoutElement>(g)) s = e->apply(axis, s);
    cache[rt] = s;
}

void apply(GameObject* g, int axis, const SizeCache& cache) {
    if (!g->activeSelf()) return;
    RectTransform* rt = rectOf(g);
    if (rt) {
        if (const ContentSizeFitter* f = fitterOn(g, axis)) {
            auto it = cache.find(rt);
            if (it != cache.end()) rt->setSizeWithCurrentAnchors(RectAxis(axis), fittedSize(*f, axis, it->second));
        }
        if (LayoutGroup* group = enabledComponent<LayoutGroup>(g)) group->place(axis, childrenOf(g, axis, cache));
    }
    for (size_t i = 0; i < g->children().size(); ++i) apply(g->children()[i].get(), axis, cache);
}

} // namespace

void layoutNow(RectTransform* root) {
    if (!root) return;
    bool outer = !UiSystem::layoutRunning();
    UiSystem::setLayoutRunning(true);
    GameObject* g = root->gameObject();
    for (int axis = 0; axis < 2; ++axis) {
        SizeCache cache;
        gather(g, axis, cache);
        apply(g, axis, cache);
    }
    root->syncTree();
    if (outer) UiSystem::setLayoutRunning(false);
}

void layoutNow() {
    for (Canvas* c : UiSystem::canvases()) layoutNow(c->rectTransform());
}

} // namespace Keldo::Engine
