/*
 * Keeps a value within a range and mirrors it in the anchors of a fill and a handle. Pointer input
 * becomes a fraction along the track in updateDrag, then a value through setNormalizedValue, and
 * every value passes clampValue in set, which redraws and notifies only on a real change. Changes
 * to range, direction or rectangles call updateVisuals themselves, since the value may stay equal
 * while its place on the track moves.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Keldo::Engine {

void Slider::setRange(float min, float max) {
    min_ = min;
    max_ = max;
    set(value_, true);
    // Needed even when set finds the value unchanged: 5 lies at 0.5 in the range 0 to 10 but at
    // 0.25 in 0 to 20.
    updateVisuals();
}

void Slider::setWholeNumbers(bool on) {
    wholeNumbers_ = on;
    set(value_, true);
    updateVisuals();
}

void Slider::setDirection(Direction d) {
    direction_ = d;
    updateVisuals();
}

float Slider::clampValue(float v) const {
    // The range may run backwards, such as 10 to 0, so the bounds are ordered before clamping.
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = Mathf::clamp(v, lo, hi);
    if (wholeNumbers_) v = std::nearbyint(v); // halves to even
    return v;
}

void Slider::set(float v, bool notify) {
    float c = clampValue(v);
    if (c == value_) return;
    value_ = c;
    updateVisuals();
    if (notify) onValueChanged.invoke(value_);
}

void Slider::setValue(float v) { set(v, true); }
void Slider::setValueWithoutNotify(float v) { set(v, false); }

// An empty range has no fraction to compute and counts as 0.
float Slider::normalizedValue() const { return min_ == max_ ? 0 : Mathf::inverseLerp(min_, max_, value_); }
void Slider::setNormalizedValue(float n) { setValue(Mathf::lerp(min_, max_, n)); }

RectTransform* Slider::fillRect() const { return fill_.get(); }
void Slider::setFillRect(RectTransform* r) {
    fill_ = r;
    updateVisuals();
}
RectTransform* Slider::handleRect() const { return handle_.get(); }
void Slider::setHandleRect(RectTransform* r) {
    handle_ = r;
    updateVisuals();
}

Image* Slider::fillImage(RectTransform& fill) {
    // The first image of an object stays its first until it is destroyed (new ones come after
    // it), so the one found is kept; where there is none, the object is asked again each time.
    Image* image = fillImage_.get();
    if (image && image->gameObject() == fill.gameObject() && !image->isDestroyed()) return image;
    image = fill.gameObject()->mayHave(kTraitGraphic) ? fill.gameObject()->getComponent<Image>() : nullptr;
    fillImage_ = image;
    return image;
}

void Slider::updateVisuals() {
    float n = normalizedValue();
    int a = axis();
    if (RectTransform* fill = fill_.get()) {
        Vec2 amin{0, 0}, amax{1, 1};
        Image* image = fillImage(*fill);
        // A filled image shows the value by its fill amount, so its anchors stay at the full 0 to
        // 1; moving them as well would apply the value twice. Otherwise one edge moves: n = 0.25
        // gives a maximum of 0.25, or a minimum of 0.75 when reversed.
        if (image && image->type() == Image::Type::Filled) {
            image->setFillAmount(n);
        } else if (reversed()) {
            (a == 0 ? amin.x : amin.y) = 1 - n;
        } else {
            (a == 0 ? amax.x : amax.y) = n;
        }
        fill->setAnchors(amin, amax);
    }
    if (RectTransform* handle = handle_.get()) {
        Vec2 amin{0, 0}, amax{1, 1};
        float p = reversed() ? 1 - n : n;
        (a == 0 ? amin.x : amin.y) = p;
        (a == 0 ? amax.x : amax.y) = p;
        handle->setAnchors(amin, amax);
    }
}

void Slider::updateDrag(Vec2 screenPoint) {
    RectTransform* area = nullptr;
    // The handle's parent is the track the anchors are relative to; the fill's parent and then the
    // slider's own rectangle stand in for it.
    if (RectTransform* h = handle_.get()) area = h->parentRect();
    else if (RectTransform* f = fill_.get()) area = f->parentRect();
    if (!area) area = RectTransform::of(transform());
    if (!area) return;
    Rect r = area->rect();
    float size = axis() == 0 ? r.width : r.height;
    if (size <= 0) return;
    Vec2 local = screenToLocalPoint(*area, screenPoint) - offset_;
    float n = Mathf::clamp01(axis() == 0 ? (local.x - r.x) / size : (local.y - r.y) / size);
    setNormalizedValue(reversed() ? 1 - n : n);
}

void Slider::onPointerDown(PointerEventData& e) {
    Selectable::onPointerDown(e);
    if (!isActiveAndEnabled() || !isInteractable()) return;
    // Cleared first, so a press beside the handle brings the handle's anchor to the pointer. A
    // press on the handle stores the distance from its centre instead, and later drags subtract
    // it, so the handle does not jump.
    offset_ = {};
    RectTransform* h = handle_.get();
    if (h && h->containsScreenPoint(e.position)) {
        Vec2 local = screenToLocalPoint(*h, e.position);
        offset_ = local - h->rect().center();
    } else {
        updateDrag(e.position);
    }
}

void Slider::onDrag(PointerEventData& e) {
    if (isActiveAndEnabled() && isInteractable()) updateDrag(e.position);
}

void Slider::onEnable() {
    Selectable::onEnable();
    updateVisuals();
}

void Slider::remapReferences(const CloneMap& map) {
    Selectable::remapReferences(map);
    fill_ = map.map(fill_);
    // The copied reference belongs to the source's fill; emptied, it is looked up again on the
    // mapped one.
    fillImage_ = {};
    handle_ = map.map(handle_);
    onValueChanged.remap(map);
}

} // namespace Keldo::Engine
