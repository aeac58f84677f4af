#include "engine/ui/Layout.h"

#include <cstddef>
#include <typeinfo>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace Keldo::Engine {

namespace {

// Each axis of each layoutNow is one pass; an element's sizes of the pass live in its scratch.
uint64_t gPass = 0;

// Child lists of the groups being laid out, one per tree depth, reused from pass to pass.
std::vector<std::vector<LayoutChild>> gChildLists;

template <typename T> T* enabledComponent(const GameObject* g, uint16_t trait) {
    if (!g->mayHave(trait)) return nullptr;
    for (const auto& c : g->components())
        if ((c->traits() & trait) && !c->isDestroyed() && c->enabled()) return static_cast<T*>(c.get());
    return nullptr;
}

bool ignored(const GameObject* g) {
    auto* e = enabledComponent<LayoutElement>(g, kTraitLayoutElement);
    return e && e->ignoreLayout;
}

RectTransform* rectOf(const GameObject* g) { return RectTransform::of(g->transform()); }

const ContentSizeFitter* fitterOn(const GameObject* g, int axis) {
    auto* f = enabledComponent<ContentSizeFitter>(g, kTraitContentSizeFitter);
    return f && f->fit(axis) != ContentSizeFitter::Fit::Unconstrained ? f : nullptr;
}

float fittedSize(const ContentSizeFitter& f, int axis, const LayoutSizes& s) {
    return f.fit(axis) == ContentSizeFitter::Fit::MinSize ? s.min : s.preferred;
}

bool sizesOf(const RectTransform* rt, LayoutSizes& out) {
    const RectTransform::LayoutScratch& s = rt->layoutScratch();
    if (s.pass != gPass) return false;
    out = {s.min, s.preferred, s.flexible};
    return true;
}

const std::vector<LayoutChild>& childrenOf(const GameObject* g, int axis, size_t depth) {
    if (gChildLists.size() <= depth) gChildLists.resize(depth + 1);
    std::vector<LayoutChild>& out = gChildLists[depth];
    out.clear();
    for (const auto& c : g->children()) {
        if (!c->activeSelf() || ignored(c.get())) continue;
        RectTransform* rt = rectOf(c.get());
        if (!rt) continue;
        LayoutChild lc;
        lc.rect = rt;
        Vec2 size = rt->size();
        lc.current[0] = size.x;
        lc.current[1] = size.y;
        sizesOf(rt, lc.sizes[axis]);
        if (const ContentSizeFitter* f = fitterOn(c.get(), axis)) lc.current[axis] = fittedSize(*f, axis, lc.sizes[axis]);
        out.push_back(lc);
    }
    return out;
}

// A component's sizes source, found by a cast once per component type: within any object of one
// type the interface sits at the same offset, so later lookups cost a scan of the types seen
// (a few) in place of a cross cast per component per pass.
const ILayoutSource* asSource(const Component* comp) {
    struct Known {
        const std::type_info* type;
        bool source;
        std::ptrdiff_t offset; // from the component to its interface, either way
    };
    static std::vector<Known> known;
    const std::type_info* type = &typeid(*comp);
    for (const Known& k : known)
        if (k.type == type)
            return k.source ? reinterpret_cast<const ILayoutSource*>(reinterpret_cast<const char*>(comp) + k.offset)
                            : nullptr;
    const ILayoutSource* src = dynamic_cast<const ILayoutSource*>(comp);
    known.push_back({type, src != nullptr,
                     src ? reinterpret_cast<const char*>(src) - reinterpret_cast<const char*>(comp) : 0});
    return src;
}

const ILayoutSource* sourceOn(const GameObject* g) {
    for (const auto& comp : g->components())
        if (comp->enabled() && comp.get() != g->transform())
            if (const ILayoutSource* src = asSource(comp.get())) return src;
    return nullptr;
}

// Whether anything under `g` (itself included) sizes or places rectangles: without a group or a
// fitter a layout pass over it changes no rectangle.
bool holdsLayout(const GameObject* g) {
    if (!g->activeSelf()) return false;
    if (g->mayHave(kTraitLayoutGroup | kTraitContentSizeFitter)) return true;
    for (const auto& c : g->children())
        if (holdsLayout(c.get())) return true;
    return false;
}

void gather(GameObject* g, int axis, size_t depth) {
    if (!g->activeSelf()) return;
    for (const auto& c : g->children()) gather(c.get(), axis, depth + 1);
    RectTransform* rt = rectOf(g);
    if (!rt) return;
    LayoutSizes s;
    if (LayoutGroup* group = enabledComponent<LayoutGroup>(g, kTraitLayoutGroup)) {
        s = group->computeSizes(axis, childrenOf(g, axis, depth));
    } else if (const ILayoutSource* src = sourceOn(g)) {
        s = src->layoutSizes(axis);
    }
    if (auto* e = enabledComponent<LayoutElement>(g, kTraitLayoutElement)) s = e->apply(axis, s);
    rt->layoutScratch() = {s.min, s.preferred, s.flexible, gPass};
}

void apply(GameObject* g, int axis, size_t depth) {
    if (!g->activeSelf()) return;
    RectTransform* rt = rectOf(g);
    if (rt) {
        if (const ContentSizeFitter* f = fitterOn(g, axis)) {
            LayoutSizes s;
            if (sizesOf(rt, s)) rt->setSizeWithCurrentAnchors(RectAxis(axis), fittedSize(*f, axis, s));
        }
        if (LayoutGroup* group = enabledComponent<LayoutGroup>(g, kTraitLayoutGroup))
            group->place(axis, childrenOf(g, axis, depth));
    }
    for (size_t i = 0; i < g->children().size(); ++i) apply(g->children()[i].get(), axis, depth + 1);
}

} // namespace

void layoutNow(RectTransform* root) {
    if (!root) return;
    bool outer = !UiSystem::layoutRunning();
    UiSystem::setLayoutRunning(true);
    GameObject* g = root->gameObject();
    if (!holdsLayout(g)) {
        // A slider's fill or a label outside any group: only the positions follow the sizes.
        root->syncTree();
        if (outer) UiSystem::setLayoutRunning(false);
        return;
    }
    for (int axis = 0; axis < 2; ++axis) {
        ++gPass;
        gather(g, axis, 0);
        apply(g, axis, 0);
    }
    root->syncTree();
    if (outer) UiSystem::setLayoutRunning(false);
}

void layoutNow() {
    for (Canvas* c : UiSystem::canvases()) layoutNow(c->rectTransform());
}

} // namespace Keldo::Engine
