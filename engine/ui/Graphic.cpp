/*
 * Works out where a graphic lies on its canvas and in which colour it is drawn. Both drawing and
 * hit tests go through screenRect, which reads and fills the cached rectangle only in a synced
 * context. A fade starts in crossFadeColor, which switches updates on; update then moves the tint
 * through applyFade until the duration is used up. Tint changes mark the graphic as changed,
 * because the canvas may otherwise repeat the draw commands it kept.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace Keldo::Engine {

namespace {
bool unturned(const Quat& q) { return q.x == 0 && q.y == 0 && q.z == 0; }

// The bounds of `rt`'s corners in `root`'s rectangle when neither is turned: the corners' two
// x and two y values, each worked out as the four corners' are (a rotation of no turn leaves a
// point as it is), so the bounds are the same to the last bit.
Rect unturnedBounds(const RectTransform& rt, const RectTransform* root) {
    const Rect r = rt.rect();
    const Vec3 lo = rt.transformPoint({r.x, r.y, 0}), hi = rt.transformPoint({r.xMax(), r.yMax(), 0});
    float x0 = lo.x, x1 = hi.x, y0 = lo.y, y1 = hi.y;
    if (root) {
        const Vec3 p = root->position(), s = root->lossyScale();
        const Rect area = root->rect();
        // With v 300, origin 100, scale 2 and min -50 this gives 100 + 50 = 150. A zero scale puts
        // the point at the root's origin instead of dividing by zero.
        auto toRoot = [](float v, float origin, float scale, float min) { return (scale != 0 ? (v - origin) / scale : 0) - min; };
        x0 = toRoot(x0, p.x, s.x, area.x);
        x1 = toRoot(x1, p.x, s.x, area.x);
        y0 = toRoot(y0, p.y, s.y, area.y);
        y1 = toRoot(y1, p.y, s.y, area.y);
    }
    // A negative scale swaps the two ends, so they are sorted again here.
    return Rect::minMax({std::min(x0, x1), std::min(y0, y1)}, {std::max(x0, x1), std::max(y0, y1)});
}
} // namespace

Rect UiDrawContext::screenRect(const RectTransform& rt) const {
    if (placed == &rt) return placedRect;
    if (canvasRoot == &rt) return {0, 0, rt.rect().width, rt.rect().height};
    // A drawn element that neither it nor the canvas moved keeps the rect of the frame before.
    RectTransform::ScreenRect* kept = nullptr;
    if (synced) {
        kept = &rt.screenRectCache();
        const uint32_t world = rt.worldVersion(), rect = rt.rectVersion();
        const uint32_t rootWorld = canvasRoot ? canvasRoot->worldVersion() : 0;
        const uint32_t rootRect = canvasRoot ? canvasRoot->rectVersion() : 0;
        // The versions of both element and root must match, since a move of either one changes the
        // result.
        if (kept->valid && kept->root == canvasRoot && kept->world == world && kept->rect_ == rect &&
            kept->rootWorld == rootWorld && kept->rootRect == rootRect)
            return kept->rect;
        *kept = {};
        kept->root = canvasRoot;
        kept->world = world;
        kept->rect_ = rect;
        kept->rootWorld = rootWorld;
        kept->rootRect = rootRect;
    }
    if (synced && unturned(rt.rotation()) && (!canvasRoot || unturned(canvasRoot->rotation()))) {
        const Rect r = unturnedBounds(rt, canvasRoot);
        // kept is not null here: this branch requires synced, which set it above.
        kept->rect = r;
        kept->valid = true;
        return r;
    }
    auto corners = synced ? rt.syncedWorldCorners() : rt.worldCorners();
    if (canvasRoot) {
        Rect root = canvasRoot->rect();
        for (Vec3& c : corners) {
            c = canvasRoot->inverseTransformPoint(c);
            // Corners are measured from the root rectangle's lower-left corner, so the pivot of
            // the root drops out.
            c = {c.x - root.x, c.y - root.y, 0};
        }
    }
    Vec2 lo{corners[0].x, corners[0].y}, hi = lo;
    for (const Vec3& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    // For a turned element this is the upright box around it: a 100 x 100 square turned by 45
    // degrees gives about 141 x 141.
    const Rect r = Rect::minMax(lo, hi);
    if (kept) {
        kept->rect = r;
        kept->valid = true;
    }
    return r;
}

RectTransform* Graphic::rectTransform() const { return RectTransform::of(transform()); }

void Graphic::setTint(Color c) {
    // Cleared before the comparison, so setting the tint it already has still ends a fade.
    fade_.running = false;
    if (c == tint_) return;
    tint_ = c;
    markDrawChanged();
}

void Graphic::setFadeFactor(float f) {
    fade_.running = false;
    if (f == tint_.a) return;
    tint_.a = f;
    markDrawChanged();
}

void Graphic::crossFadeAlpha(float alpha, float duration, TimeMode mode) {
    crossFadeColor(tint_.withAlpha(alpha), duration, mode, true, false);
}

void Graphic::crossFadeColor(Color target, float duration, TimeMode mode, bool useAlpha, bool useRgb) {
    // Reset first, so a call with both channels off still cancels a running fade and leaves the
    // tint where it stood.
    fade_ = Fade{};
    if (!useAlpha && !useRgb) return;
    fade_.from = tint_;
    fade_.to = target;
    fade_.duration = duration;
    fade_.unscaled = mode == TimeMode::Unscaled;
    fade_.rgb = useRgb;
    fade_.alpha = useAlpha;
    // Finishing here also keeps a zero duration away from the division in update.
    if (duration <= 0 || !isActiveAndEnabled()) {
        applyFade(1);
        return;
    }
    fade_.running = true;
    setUpdating(true);
}

void Graphic::applyFade(float t) {
    Color c = Color::lerp(fade_.from, fade_.to, t);
    const Color was = tint_;
    // A channel left out of the fade keeps its present value, not the one from the fade's start.
    if (fade_.rgb) tint_ = {c.r, c.g, c.b, tint_.a};
    if (fade_.alpha) tint_.a = c.a;
    if (!(tint_ == was)) markDrawChanged();
}

void Graphic::update(float) {
    // Only a fade needs the frames: without one the pass need not visit it.
    if (!fade_.running) {
        // Updates are switched off one call after a fade ends or is cancelled; crossFadeColor
        // switches them on again.
        setUpdating(false);
        return;
    }
    fade_.elapsed += fade_.unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
    // The clamp makes a long frame land on the target: 0.8 s elapsed of 0.5 s gives 1, not 1.6.
    float t = Mathf::clamp01(fade_.elapsed / fade_.duration);
    applyFade(t);
    if (t >= 1) fade_.running = false;
}

Color Graphic::drawnColor(float groupAlpha) const {
    Color c = color_ * tint_;
    c.a *= groupAlpha;
    return c;
}

bool Graphic::hits(Vec2 point, const UiDrawContext& ctx) const {
    RectTransform* rt = rectTransform();
    return rt && ctx.screenRect(*rt).contains(point);
}

} // namespace Keldo::Engine
