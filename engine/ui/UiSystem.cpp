#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <memory>

#include "engine/input/PointerRouter.h"
#include "engine/scene/Engine.h"
#include "engine/scene/EngineService.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Keldo::Engine {

namespace {

class UiRaycaster : public IPointerRaycaster {
public:
    int raycastPriority() const override { return PointerRouter::kUiPriority; }
    bool raycast(Vec2 screenPoint, PointerHit& hit) override {
        auto list = UiSystem::canvases();
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            Canvas* canvas = *it;
            if (Graphic* g = canvas->raycast(screenPoint)) {
                hit.object = g->gameObject();
                hit.worldPosition = canvas->canvasToWorld(screenPoint);
                return true;
            }
        }
        return false;
    }
};

struct UiState {
    struct CanvasEntry {
        Canvas* canvas;
        uint64_t sequence;
    };
    std::vector<CanvasEntry> canvases;
    std::vector<LayoutGroup*> groups;
    uint64_t nextSequence = 0;
    bool dirty = true;                        // every canvas
    std::vector<Ref<RectTransform>> marked;   // these elements' layout subtrees
    std::vector<RectTransform*> roots;        // scratch of the layout phase
    std::vector<Canvas*> sorted;              // scratch of the layout phase
    bool layoutRunning = false;
    uint64_t groupsSeenAt = 0;                // the tree's generation the groups' children were compared in
    UiRaycaster raycaster;
    ~UiState();
};

// The engine's system owns the state; this is a fast way to it, cleared when it is freed.
UiState* gUi = nullptr;
EngineService<UiState> gUiService;

UiState::~UiState() { gUi = nullptr; }

} // namespace

void UiSystem::ensure() {
    if (gUi || !Engine::exists()) return;
    gUi = &gUiService.getOrMake(
        Engine::Phase::Layout, Engine::Order::Layout, [] { return std::make_shared<UiState>(); },
        [](UiState&, float) { UiSystem::runLayoutPhase(); });
    PointerRouter::addRaycaster(&gUi->raycaster);
}

void UiSystem::markLayoutDirty() {
    if (gUi && !gUi->layoutRunning) gUi->dirty = true;
}

void UiSystem::markLayoutDirty(const RectTransform* element) {
    if (!element) return markLayoutDirty();
    if (!gUi || gUi->layoutRunning || gUi->dirty) return;
    // Marks come in runs from one element (a text set several times, a group's settings).
    if (!gUi->marked.empty() && gUi->marked.back().get() == element) return;
    // Past a few dozen subtrees (a screen being built) one pass over everything is cheaper.
    if (gUi->marked.size() >= 32) {
        gUi->marked.clear();
        gUi->dirty = true;
        return;
    }
    gUi->marked.emplace_back(const_cast<RectTransform*>(element));
}

bool UiSystem::layoutDirty() { return gUi && (gUi->dirty || !gUi->marked.empty()); }

bool UiSystem::layoutRunning() { return gUi && gUi->layoutRunning; }

void UiSystem::setLayoutRunning(bool running) {
    if (gUi) gUi->layoutRunning = running;
}

void UiSystem::addCanvas(Canvas* canvas) {
    ensure();
    if (!gUi) return;
    for (const auto& e : gUi->canvases)
        if (e.canvas == canvas) return;
    gUi->canvases.push_back({canvas, gUi->nextSequence++});
    gUi->dirty = true;
}

void UiSystem::removeCanvas(Canvas* canvas) {
    if (gUi) std::erase_if(gUi->canvases, [canvas](const auto& e) { return e.canvas == canvas; });
}

namespace {
void sortedRootCanvases(std::vector<Canvas*>& out) {
    out.clear();
    if (!gUi) return;
    auto& entries = gUi->canvases;
    // Kept in drawing order between calls, so this is one pass unless an order changed.
    auto before = [](const UiState::CanvasEntry& a, const UiState::CanvasEntry& b) {
        int oa = a.canvas->sortingOrder(), ob = b.canvas->sortingOrder();
        return oa != ob ? oa < ob : a.sequence < b.sequence;
    };
    if (!std::is_sorted(entries.begin(), entries.end(), before)) std::sort(entries.begin(), entries.end(), before);
    for (const auto& e : entries)
        if (e.canvas->isRootCanvas()) out.push_back(e.canvas);
}

// The highest of the unbroken line of enabled layout groups above `rt`: the sizes of each hang
// on its children's, so the layout of all of them may change with `rt`'s.
RectTransform* layoutRoot(RectTransform* rt) {
    for (;;) {
        RectTransform* parent = rt->parentRect();
        if (!parent || !parent->gameObject()->mayHave(kTraitLayoutGroup)) return rt;
        bool grouped = false;
        for (const auto& c : parent->gameObject()->components())
            if ((c->traits() & kTraitLayoutGroup) && !c->isDestroyed() && c->enabled()) grouped = true;
        if (!grouped) return rt;
        rt = parent;
    }
}

bool inside(const RectTransform* rt, const std::vector<RectTransform*>& roots) {
    for (const GameObject* g = rt->gameObject()->parent(); g; g = g->parent())
        if (std::find(roots.begin(), roots.end(), g->transform()) != roots.end()) return true;
    return false;
}
} // namespace

std::vector<Canvas*> UiSystem::canvases() {
    std::vector<Canvas*> out;
    sortedRootCanvases(out);
    return out;
}

void UiSystem::addLayoutGroup(LayoutGroup* group) {
    ensure();
    if (gUi && std::find(gUi->groups.begin(), gUi->groups.end(), group) == gUi->groups.end()) {
        gUi->groups.push_back(group);
        gUi->groupsSeenAt = 0;
    }
}

void UiSystem::removeLayoutGroup(LayoutGroup* group) {
    if (gUi) std::erase(gUi->groups, group);
}

void UiSystem::runLayoutPhase() {
    if (!gUi) return;
    std::vector<Canvas*>& list = gUi->sorted;
    sortedRootCanvases(list);
    for (Canvas* c : list) c->place();
    // A group's children change only with the tree: while it stands as it did, none changed.
    if (gUi->groupsSeenAt != GameObject::hierarchyGeneration()) {
        for (LayoutGroup* g : gUi->groups)
            if (g->childrenChanged()) markLayoutDirty(RectTransform::of(g->transform()));
        gUi->groupsSeenAt = GameObject::hierarchyGeneration();
    }
    if (gUi->dirty) {
        gUi->dirty = false;
        gUi->marked.clear();
        for (Canvas* c : list) layoutNow(c->rectTransform());
    } else if (!gUi->marked.empty()) {
        std::vector<RectTransform*>& roots = gUi->roots;
        roots.clear();
        for (const Ref<RectTransform>& ref : gUi->marked) {
            RectTransform* rt = ref.get();
            if (!rt || rt->isDestroyed() || !rt->gameObject()->activeInHierarchy()) continue;
            RectTransform* root = layoutRoot(rt);
            if (std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
        }
        gUi->marked.clear();
        for (RectTransform* root : roots)
            if (!inside(root, roots)) layoutNow(root);
    }
}

} // namespace Keldo::Engine
