/*
 * Turns anchors, pivot, size delta and anchored position into a cached local rectangle and a local
 * position, both measured against the parent's rectangle. A change of anchors, pivot or size drops
 * the cached rectangles from here down, places the subtree again and asks UiSystem for a layout,
 * while a new anchored position just moves the transform. World queries first apply the anchored
 * positions along the parent chain.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace Keldo::Engine {

RectTransform* RectTransform::parentRect() const {
    GameObject* g = gameObject();
    if (!g || !g->parent()) return nullptr;
    return of(g->parent()->transform());
}

// The size is the anchor box plus sizeDelta, shifted so that the pivot lands on the origin. In a
// parent 800 wide, anchors 0 to 1, a sizeDelta of -20 and a pivot of 0.5 give a width of 780
// starting at x = -390. Asking the parent first leaves its cache valid too, which
// invalidateRectBelow() relies on.
Rect RectTransform::rect() const {
    if (rectCache_.valid) return rectCache_.rect;
    Vec2 parentSize{};
    if (RectTransform* p = parentRect()) parentSize = p->rect().size();
    Vec2 size = Vec2::scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
    Vec2 min = -Vec2::scale(pivot_, size);
    rectCache_.rect = {min.x, min.y, size.x, size.y};
    rectCache_.valid = true;
    ++rectCache_.version;
    return rectCache_.rect;
}

// A valid rectangle has a valid parent rectangle (it was computed from it), so an invalid one
// has no valid one below it and the walk stops there.
void RectTransform::invalidateRect() {
    // Done outside the walk, which returns at once when the cache is already invalid.
    markDrawChanged();
    invalidateRectBelow();
}

void RectTransform::invalidateRectBelow() {
    if (!rectCache_.valid) return;
    rectCache_.valid = false;
    if (GameObject* g = gameObject())
        for (const auto& child : g->children())
            if (RectTransform* rt = of(child->transform())) rt->invalidateRectBelow();
}

void RectTransform::parentChanged() {
    Transform::parentChanged();
    invalidateRect();
    // The anchored positions now refer to the new parent's rectangle.
    syncTree();
}

// In a parent 800 wide with a centred pivot, anchors both at 0 give x = -400; anchors 0 to 1 with
// pivot 0.5 give 0.
Vec2 RectTransform::referencePoint() const {
    RectTransform* p = parentRect();
    if (!p) return {};
    Rect pr = p->rect();
    Vec2 a = anchorMin_ + Vec2::scale(anchorMax_ - anchorMin_, pivot_);
    return pr.min() + Vec2::scale(a, pr.size());
}

void RectTransform::applyLocalPosition() {
    Vec2 ref = referencePoint();
    Vec3 lp = localPosition();
    // The base version is called by name, since the override would work the anchored position out
    // again from the result. z is kept: anchors place only x and y.
    Transform::setLocalPosition({ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, lp.z});
}

void RectTransform::syncChildren() {
    GameObject* g = gameObject();
    if (!g) return;
    for (const auto& child : g->children())
        if (RectTransform* rt = of(child->transform())) rt->syncTree();
}

void RectTransform::syncTree() {
    applyLocalPosition();
    syncChildren();
}

// Covers at most 64 levels, this one included, and ends at the first parent without a rectangle.
void RectTransform::syncAncestors() const {
    RectTransform* chain[64];
    int n = 0;
    for (RectTransform* p = const_cast<RectTransform*>(this); p && n < 64; p = p->parentRect()) chain[n++] = p;
    for (int i = n - 1; i >= 0; --i) chain[i]->applyLocalPosition();
}

// The cache goes first because syncChildren() places the children against this rectangle's new
// size. The own position is applied again because anchors and pivot move the reference point.
void RectTransform::sizeChanged() {
    invalidateRect();
    applyLocalPosition();
    syncChildren();
    UiSystem::markLayoutDirty(this);
}

void RectTransform::setAnchorMin(Vec2 v) {
    if (v == anchorMin_) return;
    anchorMin_ = v;
    sizeChanged();
}

void RectTransform::setAnchorMax(Vec2 v) {
    if (v == anchorMax_) return;
    anchorMax_ = v;
    sizeChanged();
}

void RectTransform::setAnchors(Vec2 min, Vec2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    anchorMin_ = min;
    anchorMax_ = max;
    sizeChanged();
}

void RectTransform::setPivot(Vec2 v) {
    if (v == pivot_) return;
    pivot_ = v;
    sizeChanged();
}

// No cache is dropped: rect() is relative to the pivot, and the children's local positions do not
// depend on where it lies.
void RectTransform::setAnchoredPosition(Vec2 v) {
    anchoredPosition_ = v;
    applyLocalPosition();
}

void RectTransform::setSizeDelta(Vec2 v) {
    if (v == sizeDelta_) return;
    sizeDelta_ = v;
    sizeChanged();
}

Vec2 RectTransform::offsetMin() const { return anchoredPosition_ - Vec2::scale(sizeDelta_, pivot_); }

Vec2 RectTransform::offsetMax() const { return anchoredPosition_ + Vec2::scale(sizeDelta_, Vec2{1, 1} - pivot_); }

// Moves the bottom-left corner and leaves the top-right one. With pivot 0.5, sizeDelta 100 and
// position 0, going from -50 to -30 is an offset of 20: sizeDelta becomes 80 and position 10, so
// offsetMax() stays 50.
void RectTransform::setOffsetMin(Vec2 v) {
    Vec2 offset = v - offsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += Vec2::scale(offset, Vec2{1, 1} - pivot_);
    sizeChanged();
}

void RectTransform::setOffsetMax(Vec2 v) {
    Vec2 offset = v - offsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += Vec2::scale(offset, pivot_);
    sizeChanged();
}

void RectTransform::stretch(float inset) {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {-2 * inset, -2 * inset};
    anchoredPosition_ = {};
    sizeChanged();
}

void RectTransform::setSizeWithCurrentAnchors(RectAxis axis, float size) {
    int i = int(axis);
    Vec2 parentSize{};
    if (RectTransform* p = parentRect()) parentSize = p->rect().size();
    // The size formula of rect() solved for sizeDelta: 500 in a parent 800 wide with anchors 0.25
    // to 0.75 gives 500 - 400 = 100.
    Vec2 sd = sizeDelta_;
    if (i == 0) sd.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    else sd.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
    setSizeDelta(sd);
}

std::array<Vec3, 4> RectTransform::worldCorners() const {
    syncAncestors();
    return syncedWorldCorners();
}

// Each corner as transformPoint gives it, with the world values read once: the four are worked
// out side by side.
std::array<Vec3, 4> RectTransform::syncedWorldCorners() const {
    const Rect r = rect();
    const Vec3 p = position(), s = lossyScale();
    const Quat q = rotation();
    return {p + q.rotate(Vec3::scale(s, {r.x, r.y, 0})), p + q.rotate(Vec3::scale(s, {r.x, r.yMax(), 0})),
            p + q.rotate(Vec3::scale(s, {r.xMax(), r.yMax(), 0})), p + q.rotate(Vec3::scale(s, {r.xMax(), r.y, 0}))};
}

Rect RectTransform::worldRect() const {
    auto c = worldCorners();
    Vec2 lo{c[0].x, c[0].y}, hi = lo;
    for (const Vec3& p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect::minMax(lo, hi);
}

bool RectTransform::containsScreenPoint(Vec2 p) const {
    syncAncestors();
    return rect().contains(screenToLocalPoint(*this, p));
}

void RectTransform::setLocalPosition(Vec3 p) {
    Transform::setLocalPosition(p);
    // The inverse of applyLocalPosition(): with a reference of -400, x = -380 is stored as 20, so
    // a later sync puts it back in the same place.
    Vec2 ref = referencePoint();
    anchoredPosition_ = {p.x - ref.x, p.y - ref.y};
}

void RectTransform::onEnable() { UiSystem::markLayoutDirty(this); }

// Once it is off, only a layout group it was placed by hangs on it.
void RectTransform::onDisable() {
    RectTransform* p = parentRect();
    if (p && p->gameObject()->mayHave(kTraitLayoutGroup)) UiSystem::markLayoutDirty(p);
}

} // namespace Keldo::Engine
