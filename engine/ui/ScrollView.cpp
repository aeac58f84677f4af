/*
 * Scrolls by changing the content's anchored position, from drag events, from the late update or
 * from a normalized position. updateBounds() measures view and content in the view's local space
 * into view_ and contentBounds_, and calculateOffset() works from those two, so they must be fresh
 * before it is called. While a drag runs, the late update derives a velocity from the content's
 * movement; once it ends, the same update spends that velocity and springs the content back. It
 * finishes by comparing with the previous state to decide whether listeners are told.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace Keldo::Engine {

namespace {

// Turns a pull past the end into a smaller one that approaches viewSize but never exceeds it: 100
// past the end of a 400 view gives about 48. The sign of the pull is kept, and an empty view gives
// 0 instead of dividing by zero.
float rubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    float sign = overStretching < 0 ? -1.f : 1.f;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * sign;
}

// One step of a critically damped spring, with e approximating exp(-x). From rest, with a
// smoothTime of 0.1, a step of 0.05 s covers about 26 of 100 units. The lower limit on smoothTime
// keeps omega finite.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    target = current - change;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float output = target + (change + temp) * e;
    // The step went beyond the target, so it ends exactly there and the spring does not swing
    // back.
    if ((originalTo - current > 0) == (output > originalTo)) {
        output = originalTo;
        velocity = dt > 0 ? (output - originalTo) / dt : 0;
    }
    return output;
}

float& at(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float at(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

} // namespace

RectTransform* ScrollView::content() const { return content_.get(); }
void ScrollView::setContent(RectTransform* r) { content_ = r; }
RectTransform* ScrollView::viewport() const { return viewport_.get(); }
void ScrollView::setViewport(RectTransform* r) { viewport_ = r; }

RectTransform* ScrollView::viewRect() const {
    if (RectTransform* v = viewport_.get()) return v;
    return RectTransform::of(transform());
}

void ScrollView::updateBounds() const {
    RectTransform* view = viewRect();
    RectTransform* c = content_.get();
    // Without a view the bounds of the last measurement stay.
    if (!view) return;
    Rect vr = view->rect();
    view_ = {vr.min(), vr.max()};
    if (!c) {
        contentBounds_ = {};
        return;
    }
    // worldCorners() brings the content's parent chain up to date first, the view included when
    // the content lies below it. Taking the extremes in view space accounts for content that is
    // scaled or turned.
    auto corners = c->worldCorners();
    Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}, hi = -lo;
    for (const Vec3& w : corners) {
        Vec2 p = view->inverseTransformPoint(w).xy();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Content smaller than the view is treated as view-sized about its pivot.
    Vec2 size = hi - lo, centre = (lo + hi) * 0.5f, pivot = c->pivot();
    Vec2 excess = view_.size() - size;
    for (int a = 0; a < 2; ++a)
        if (at(excess, a) > 0) {
            // With a view 400 high, content 100 high and a pivot y of 1, the excess is 300 and the
            // centre drops by 150, so the top edge stays where it was and the added space lies
            // below.
            at(centre, a) -= at(excess, a) * (at(pivot, a) - 0.5f);
            at(size, a) = at(view_.size(), a);
        }
    contentBounds_ = {centre - size * 0.5f, centre + size * 0.5f};
}

// The correction that brings the content back to its end after a move by `delta`, or zero while it
// still covers the view. With the view at 0 to 400 and the content at 0 to 1000, a move of +50
// leaves a gap of 50 on the left and returns -50. Gaps up to 0.001 are ignored as rounding.
Vec2 ScrollView::calculateOffset(Vec2 delta) const {
    Vec2 offset{};
    if (movementType == MovementType::Unrestricted) return offset;
    Vec2 min = contentBounds_.min + delta, max = contentBounds_.max + delta;
    if (horizontal) {
        float minOffset = view_.min.x - min.x, maxOffset = view_.max.x - max.x;
        if (minOffset < -0.001f) offset.x = minOffset;
        else if (maxOffset > 0.001f) offset.x = maxOffset;
    }
    if (vertical) {
        float minOffset = view_.min.y - min.y, maxOffset = view_.max.y - max.y;
        if (maxOffset > 0.001f) offset.y = maxOffset;
        else if (minOffset < -0.001f) offset.y = minOffset;
    }
    return offset;
}

void ScrollView::setContentAnchoredPosition(Vec2 position) {
    RectTransform* c = content_.get();
    if (!c) return;
    Vec2 now = c->anchoredPosition();
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    if (position != now) {
        c->setAnchoredPosition(position);
        // The cached bounds were measured at the old position.
        updateBounds();
    }
}

void ScrollView::onInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollView::onBeginDrag(PointerEventData& e) {
    RectTransform* view = viewRect();
    if (!isActiveAndEnabled() || !content_.get() || !view) return;
    updateBounds();
    // onDrag() measures from these two starting points, not from the last event, so errors do not
    // add up and the elastic pull follows the whole distance dragged.
    pointerStart_ = screenToLocalPoint(*view, e.position);
    contentStart_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollView::onDrag(PointerEventData& e) {
    RectTransform* view = viewRect();
    if (!dragging_ || !isActiveAndEnabled() || !content_.get() || !view) return;
    Vec2 cursor = screenToLocalPoint(*view, e.position);
    updateBounds();
    Vec2 position = contentStart_ + (cursor - pointerStart_);
    // The move is given relative to the current position, because that is where the bounds were
    // measured.
    Vec2 offset = calculateOffset(position - content_->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        // Adding the offset has put the content at its end; this lets it out again by the damped
        // amount. Pulled 100 too far in a 400 view, the offset is -100 and the content rests about
        // 48 past the end.
        if (offset.x != 0) position.x -= rubberDelta(offset.x, view_.size().x);
        if (offset.y != 0) position.y -= rubberDelta(offset.y, view_.size().y);
    }
    setContentAnchoredPosition(position);
}

// The velocity is kept, for lateUpdate() to carry on with.
void ScrollView::onEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollView::lateUpdate(float) {
    RectTransform* c = content_.get();
    if (!c) return;
    updateBounds();
    float dt = Time::unscaledDeltaTime();
    Vec2 offset = calculateOffset({});
    // The velocity below is a division by dt, so a frame without elapsed time moves nothing.
    if (dt > 0) {
        if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
            Vec2 position = c->anchoredPosition();
            for (int a = 0; a < 2; ++a) {
                if (movementType == MovementType::Elastic && at(offset, a) != 0) {
                    float speed = at(velocity_, a);
                    at(position, a) = smoothDamp(at(c->anchoredPosition(), a), at(c->anchoredPosition(), a) + at(offset, a), speed,
                                                 elasticity, dt);
                    if (std::fabs(speed) < 1) speed = 0;
                    at(velocity_, a) = speed;
                } else if (inertia) {
                    // The power makes the slowdown independent of the frame rate: at a rate of
                    // 0.135, a speed of 1000 falls to about 367 after half a second, in one step
                    // or in many.
                    at(velocity_, a) *= std::pow(decelerationRate, dt);
                    if (std::fabs(at(velocity_, a)) < 1) at(velocity_, a) = 0;
                    at(position, a) += at(velocity_, a) * dt;
                } else {
                    at(velocity_, a) = 0;
                }
            }
            if (movementType == MovementType::Clamped) {
                // The step may have carried the content past its end, so the new position is
                // checked before it is applied.
                offset = calculateOffset(position - c->anchoredPosition());
                position += offset;
            }
            setContentAnchoredPosition(position);
        }
        if (dragging_ && inertia) {
            Vec2 fresh = (c->anchoredPosition() - prevPosition_) / dt;
            // Blending evens out jerky pointer movement: at dt = 0.02 the fresh speed counts for
            // 20 percent, from 0.1 s on entirely. Holding the pointer still feeds in zeros, so the
            // speed fades before release.
            velocity_ = Vec2::lerp(velocity_, fresh, std::min(dt * 10, 1.f));
        }
    }
    if (!hasPrevious_ || view_ != prevView_ || contentBounds_ != prevContent_ || c->anchoredPosition() != prevPosition_) {
        bool first = !hasPrevious_;
        // Recorded before the listeners run, so that a move made by one of them still counts as a
        // change in the next late update. The first pass after enabling only records.
        updatePrevious();
        if (!first) onValueChanged.invoke(normalizedPosition());
    }
}

void ScrollView::updatePrevious() {
    if (RectTransform* c = content_.get()) prevPosition_ = c->anchoredPosition();
    prevView_ = view_;
    prevContent_ = contentBounds_;
    hasPrevious_ = true;
}

float ScrollView::normalizedAlong(int axis) const {
    updateBounds();
    float contentSize = at(contentBounds_.size(), axis), viewSize = at(view_.size(), axis);
    float viewMin = at(view_.min, axis), contentMin = at(contentBounds_.min, axis);
    // Nothing is hidden here, and dividing by the difference would blow up.
    if (contentSize <= viewSize || std::fabs(contentSize - viewSize) < 1e-3f) return viewMin > contentMin ? 1.f : 0.f;
    // With the view at 0 to 400 and the content at -300 to 700, this is 300 / 600 = 0.5.
    return (viewMin - contentMin) / (contentSize - viewSize);
}

// The inverse of normalizedAlong(): 0.5 with 1000 of content in a 400 view puts the content's
// lower edge 300 below the view's. `value` is not clamped, and the axis moves even when dragging
// along it is switched off.
void ScrollView::setNormalizedAlong(float value, int axis) {
    RectTransform* c = content_.get();
    if (!c) return;
    // A pending layout could still change the content's size, and the target depends on it.
    if (UiSystem::layoutDirty()) layoutNow(viewRect());
    updateBounds();
    float hidden = at(contentBounds_.size(), axis) - at(view_.size(), axis);
    float targetMin = at(view_.min, axis) - value * hidden;
    float delta = targetMin - at(contentBounds_.min, axis);
    if (std::fabs(delta) > 0.01f) {
        Vec2 ap = c->anchoredPosition();
        at(ap, axis) += delta;
        c->setAnchoredPosition(ap);
        // Otherwise leftover speed would carry the content away from the position just set.
        at(velocity_, axis) = 0;
        updateBounds();
    }
}

Vec2 ScrollView::normalizedPosition() const { return {normalizedAlong(0), normalizedAlong(1)}; }
void ScrollView::setNormalizedPosition(Vec2 p) {
    setNormalizedAlong(p.x, 0);
    setNormalizedAlong(p.y, 1);
}
float ScrollView::horizontalNormalizedPosition() const { return normalizedAlong(0); }
void ScrollView::setHorizontalNormalizedPosition(float v) { setNormalizedAlong(v, 0); }
float ScrollView::verticalNormalizedPosition() const { return normalizedAlong(1); }
void ScrollView::setVerticalNormalizedPosition(float v) { setNormalizedAlong(v, 1); }

// Whatever moved while this was off becomes the starting state and is not reported.
void ScrollView::onEnable() { hasPrevious_ = false; }

// A drag cut off here needs a new onBeginDrag() before onDrag() moves anything again.
void ScrollView::onDisable() {
    dragging_ = false;
    velocity_ = {};
}

// Leads a clone to its own content and viewport where those were cloned with it.
void ScrollView::remapReferences(const CloneMap& map) {
    content_ = map.map(content_);
    viewport_ = map.map(viewport_);
    onValueChanged.remap(map);
}

} // namespace Keldo::Engine
