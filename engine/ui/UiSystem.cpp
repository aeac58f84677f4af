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
    bool dirty = true;
    bool layoutRunning = false;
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

bool UiSystem::layoutDirty() { return gUi && gUi->dirty; }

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

std::vector<Canvas*> UiSystem::canvases() {
    std::vector<Canvas*> out;
    if (!gUi) return out;
    auto entries = gUi->canvases;
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        int oa = a.canvas->sortingOrder(), ob = b.canvas->sortingOrder();
        return oa != ob ? oa < ob : a.sequence < b.sequence;
    });
    for (const auto& e : entries)
        if (e.canvas->isRootCanvas()) out.push_back(e.canvas);
    return out;
}

void UiSystem::addLayoutGroup(LayoutGroup* group) {
    ensure();
    if (gUi && std::find(gUi->groups.begin(), gUi->groups.end(), group) == gUi->groups.end()) gUi->groups.push_back(group);
}

void UiSystem::removeLayoutGroup(LayoutGroup* group) {
    if (gUi) std::erase(gUi->groups, group);
}

void UiSystem::runLayoutPhase() {
    if (!gUi) return;
    auto list = canvases();
    for (Canvas* c : list) c->place();
    for (LayoutGroup* g : gUi->groups)
        if (g->childrenChanged()) gUi->dirty = true;
    if (gUi->dirty) {
        gUi->dirty = false;
        for (Canvas* c : list) layoutNow(c->rectTransform());
    }
    for (Canvas* c : list)
        if (RectTransform* rt = c->rectTransform()) rt->syncTree();
}

} // namespace Keldo::Engine
