#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/Backend.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace Keldo::Engine {

namespace {

// Component look-ups of the draw and the pointer walks: by trait, in component order, with no
// list built and no cast beyond the trait's own class.
template <typename T, typename F> void eachLive(const GameObject* g, uint16_t trait, F&& f) {
    if (!g->mayHave(trait)) return;
    for (const auto& c : g->components())
        if ((c->traits() & trait) && !c->isDestroyed()) f(static_cast<T*>(c.get()));
}

float groupAlpha(const GameObject* g, float inherited) {
    float a = inherited;
    eachLive<CanvasGroup>(g, kTraitCanvasGroup, [&a](CanvasGroup* group) {
        if (group->enabled()) a = (group->ignoreParentGroups() ? 1.f : a) * group->alpha();
    });
    return a;
}

bool groupRaycasts(const GameObject* g, bool inherited) {
    bool allowed = inherited;
    eachLive<CanvasGroup>(g, kTraitCanvasGroup, [&allowed](CanvasGroup* group) {
        if (group->enabled()) allowed = (group->ignoreParentGroups() || allowed) && group->blocksRaycasts();
    });
    return allowed;
}

bool masked(const GameObject* g) {
    RectMask* first = nullptr;
    eachLive<RectMask>(g, kTraitRectMask, [&first](RectMask* m) {
        if (!first) first = m;
    });
    return first && first->enabled();
}

// Within a thousandth of a design unit: a canvas that follows its camera moves every element
// in the world, and its place on the screen comes back with the rounding of that move.
bool near(const Rect& a, const Rect& b) {
    constexpr float e = 1e-3f;
    return std::fabs(a.x - b.x) <= e && std::fabs(a.y - b.y) <= e && std::fabs(a.width - b.width) <= e &&
           std::fabs(a.height - b.height) <= e;
}

// A subtree where nothing changed (no mark on its root, GameObject::markDrawChanged) and whose
// root keeps its place, size, turn and scale on the canvas, under the same alpha and clip,
// draws the commands it drew before: what lies below it is placed through it. They are kept
// once the subtree was drawn twice in a row from the same state, so a subtree that changes
// every frame copies nothing.
// An element drawn from exactly the state it was kept with, on a canvas that did not move,
// places its unmarked children as they were placed when that state was kept (each was checked
// then), so they copy what they keep without looking at their places again: what one changed
// element costs its parent is a copy of each sibling's commands.
void drawNode(GameObject* g, DrawList& out, UiDrawContext ctx, bool steadyParent) {
    if (!g->activeSelf()) return;
    RectTransform* rt = RectTransform::of(g->transform());
    const bool changed = g->takeDrawChanged();
    if (steadyParent && !changed && rt) {
        if (const RectTransform::DrawCache* kept = rt->keptDrawCache(); kept && kept->valid && kept->root == ctx.canvasRoot) {
            out.append(kept->commands);
            return;
        }
    }
    ctx.alpha = groupAlpha(g, ctx.alpha);
    if (ctx.alpha <= 0) {
        // Hidden, its mark taken: what it keeps may no longer be what it would draw.
        if (RectTransform::DrawCache* kept = rt ? rt->keptDrawCache() : nullptr) kept->valid = false;
        return;
    }
    RectTransform::DrawCache* cache = nullptr;
    bool steady = false;
    const bool clipped = rt && masked(g);
    if (rt && ctx.synced && ctx.canvasRoot) {
        cache = &rt->drawCache();
        const RectTransform& root = *ctx.canvasRoot;
        const uint32_t rect = rt->rectVersion(), rootRect = root.rectVersion(), rootWorld = root.worldVersion();
        const Rect screen = ctx.screenRect(*rt), clip = out.currentClip();
        const Quat rotation = rt->rotation(), rootRotation = root.rotation();
        const Vec3 scale = rt->lossyScale(), rootScale = root.lossyScale();
        const bool same = cache->root == &root && cache->rect_ == rect && cache->rootRect == rootRect &&
                          near(cache->screen, screen) && near(cache->clip, clip) && cache->rotation == rotation &&
                          cache->rootRotation == rootRotation && cache->scale == scale &&
                          cache->rootScale == rootScale && cache->alpha == ctx.alpha;
        if (same && !changed && cache->valid) {
            out.append(cache->commands);
            return;
        }
        steady = same && cache->screen == screen && cache->clip == clip && cache->rootWorld == rootWorld &&
                 cache->clipped == clipped;
        if (!same || changed) {
            *cache = {std::move(cache->commands), &root, rect, rootRect, rootWorld, screen, clip, rotation, rootRotation,
                      scale, rootScale, ctx.alpha, clipped, false};
            cache = nullptr; // drawn from a new state: kept only if the next frame draws the same
        }
    }
    const size_t first = out.size();
    if (clipped) out.pushClip(ctx.screenRect(*rt));
    eachLive<Graphic>(g, kTraitGraphic, [&](Graphic* graphic) {
        if (graphic->isActiveAndEnabled()) graphic->draw(out, ctx);
    });
    for (size_t i = 0; i < g->children().size(); ++i) drawNode(g->children()[i].get(), out, ctx, steady);
    if (clipped) out.popClip();
    if (cache) {
        const auto& drawn = out.commands();
        cache->commands.resize(drawn.size() - first);
        for (size_t i = first; i < drawn.size(); ++i) cache->commands[i - first] = drawn[i];
        cache->valid = true;
    }
}

void rayNode(GameObject* g, Vec2 point, const UiDrawContext& ctx, bool allowed, Graphic*& best) {
    if (!g->activeSelf()) return;
    allowed = groupRaycasts(g, allowed);
    RectTransform* rt = RectTransform::of(g->transform());
    if (rt && masked(g) && !ctx.screenRect(*rt).contains(point)) return;
    if (allowed)
        eachLive<Graphic>(g, kTraitGraphic, [&](Graphic* graphic) {
            if (graphic->isActiveAndEnabled() && graphic->raycastTarget() && graphic->hits(point, ctx)) best = graphic;
        });
    for (size_t i = 0; i < g->children().size(); ++i) rayNode(g->children()[i].get(), point, ctx, allowed, best);
}

} // namespace

Camera* Canvas::worldCamera() const { return worldCamera_.get(); }
void Canvas::setWorldCamera(Camera* camera) {
    worldCamera_ = camera;
    place();
}

float Canvas::scaleFactor() const {
    if (!Engine::exists()) return 1;
    Vec2 screen = Engine::instance().backend().screenSize();
    return std::min(screen.x / kDesignWidth, screen.y / kDesignHeight);
}

Rect Canvas::safeArea() {
    if (!Engine::exists()) return {0, 0, kDesignWidth, kDesignHeight};
    return Engine::instance().backend().safeArea();
}

Rect Canvas::normalizedSafeArea() {
    Rect s = safeArea();
    return {s.x / kDesignWidth, s.y / kDesignHeight, s.width / kDesignWidth, s.height / kDesignHeight};
}

RectTransform* Canvas::rectTransform() const { return RectTransform::of(transform()); }

namespace {
Canvas* canvasOn(const GameObject* g) {
    Canvas* first = nullptr;
    eachLive<Canvas>(g, kTraitCanvas, [&first](Canvas* c) {
        if (!first) first = c;
    });
    return first;
}
} // namespace

bool Canvas::isRootCanvas() const {
    for (GameObject* g = gameObject()->parent(); g; g = g->parent())
        if (Canvas* c = canvasOn(g); c && c->enabled()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (GameObject* g = gameObject()->parent(); g; g = g->parent())
        if (Canvas* c = canvasOn(g); c && c->enabled()) root = c;
    return root;
}

void Canvas::place() {
    RectTransform* rt = rectTransform();
    if (!rt || rt->parentRect()) return;
    rt->setAnchors({0, 0}, {0, 0});
    rt->setPivot({0, 0});
    rt->setSizeDelta({kDesignWidth, kDesignHeight});
    if (Camera* camera = worldCamera_.get()) {
        Rect view = camera->worldView();
        float s = view.height / kDesignHeight;
        rt->setLocalScale({s, s, 1});
        rt->setRotation({});
        rt->setPosition({view.x, view.y, rt->position().z});
    } else if (!rt->parent()) {
        rt->setLocalScale({1, 1, 1});
        rt->setLocalRotation({});
        rt->setLocalPosition({0, 0, rt->localPosition().z});
    }
}

Vec2 Canvas::worldToCanvas(Vec3 world) const {
    RectTransform* rt = rectTransform();
    if (!rt) return world.xy();
    Vec3 local = rt->inverseTransformPoint(world);
    Rect r = rt->rect();
    return {local.x - r.x, local.y - r.y};
}

Vec3 Canvas::canvasToWorld(Vec2 point) const {
    RectTransform* rt = rectTransform();
    if (!rt) return point;
    Rect r = rt->rect();
    return rt->transformPoint({point.x + r.x, point.y + r.y, 0});
}

void Canvas::render(DrawList& out, const Camera*) {
    if (!isRootCanvas()) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    place();
    drawNode(gameObject(), out, UiDrawContext{rt, 1, true}, false);
}

Graphic* Canvas::raycast(Vec2 point) const {
    RectTransform* rt = rectTransform();
    if (!rt) return nullptr;
    Graphic* best = nullptr;
    rayNode(gameObject(), point, UiDrawContext{rt, 1}, true, best);
    return best;
}

void Canvas::onEnable() {
    if (!rectTransform()) Log::once(str("canvas-no-rect:", name()), str("canvas '", name(), "' has no RectTransform: nothing is drawn"));
    place();
    Renderer::add(this);
    UiSystem::addCanvas(this);
}

void Canvas::onDisable() {
    Renderer::remove(this);
    UiSystem::removeCanvas(this);
}

void Canvas::remapReferences(const CloneMap& map) { worldCamera_ = map.map(worldCamera_); }

} // namespace Keldo::Engine

namespace Keldo::Engine {
Vec2 screenToLocalPoint(const RectTransform& rt, Vec2 screenPoint) {
    Vec3 world = screenPoint;
    if (Canvas* c = rt.gameObject()->getComponentInParent<Canvas>(true)) world = c->rootCanvas()->canvasToWorld(screenPoint);
    return rt.inverseTransformPoint(world).xy();
}
} // namespace Keldo::Engine
