/*
 * Computes what rows, columns and grids need along an axis, and sets their children's anchors,
 * sizes and positions to match. Setters do no layout themselves; they store the value and mark the
 * rectangle dirty for a later pass. In that pass computeSizes() reports min, preferred and
 * flexible sizes upward, and place() then divides the group's actual rectangle using the same
 * per-child figures. Both group kinds finally position children through setChildAlongAxis(), which
 * measures from the top-left corner. Elements and fitters only supply overrides and settings to
 * the pass.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace Keldo::Engine {

void LayoutGroup::changed() { UiSystem::markLayoutDirty(rect()); }

void LayoutGroup::setPadding(Padding p) {
    padding_ = p;
    changed();
}

void LayoutGroup::setChildAlignment(TextAnchor a) {
    childAlignment_ = a;
    changed();
}

void LayoutGroup::onEnable() {
    UiSystem::addLayoutGroup(this);
    changed();
}

void LayoutGroup::onDisable() {
    UiSystem::removeLayoutGroup(this);
    changed();
}

// Compares the active children, by address and in order, with the list stored by the last call
// that found a change, and stores the new list when they differ. A second call right after a
// change therefore returns false.
bool LayoutGroup::childrenChanged() {
    // Compared in place: this runs for every group every frame.
    size_t n = 0;
    bool same = true;
    for (const auto& c : gameObject()->children()) {
        if (!c->activeSelf()) continue;
        if (same && (n >= lastChildren_.size() || lastChildren_[n] != c.get())) same = false;
        ++n;
    }
    // The count check catches children removed from the end, where each remaining entry still
    // matches.
    if (same && n == lastChildren_.size()) return false;
    lastChildren_.clear();
    for (const auto& c : gameObject()->children())
        if (c->activeSelf()) lastChildren_.push_back(c.get());
    return true;
}

RectTransform* LayoutGroup::rect() const { return RectTransform::of(transform()); }

// Where the content begins, measured from the left or top edge, once alignment has shared out the
// spare room. With a width of 200, padding of 10 on both sides, content of 100 and a fraction of
// 0.5, the surplus is 80 and the result 10 + 40 = 50. Content that is too large gives a negative
// surplus, so with a fraction above 0 it starts before the padding edge.
float LayoutGroup::startOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + (axis == 0 ? padding_.horizontal() : padding_.vertical());
    float available = axis == 0 ? rect()->rect().width : rect()->rect().height;
    float surplus = available - required;
    float fraction = axis == 0 ? horizontalFraction(childAlignment_) : verticalFractionFromTop(childAlignment_);
    return (axis == 0 ? padding_.left : padding_.top) + surplus * fraction;
}

// Pins the child to the left or top edge on this axis only; the other axis keeps its anchors and
// size. With both anchors together, sizeDelta is the size itself.
void LayoutGroup::setChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    Vec2 sd = child->sizeDelta();
    Vec2 amin = child->anchorMin(), amax = child->anchorMax();
    if (axis == 0) {
        amin.x = amax.x = 0;
        sd.x = size;
    } else {
        amin.y = amax.y = 1;
        sd.y = size;
    }
    child->setAnchors(amin, amax);
    child->setSizeDelta(sd);
    Vec2 ap = child->anchoredPosition();
    // The anchored position is that of the pivot, and y grows upward, so distances from the top
    // are negated. For pos 10, size 40 and a pivot of 0.5, x becomes 30 and y becomes -30.
    if (axis == 0) ap.x = pos + size * child->pivot().x;
    else ap.y = -pos - size * (1 - child->pivot().y);
    child->setAnchoredPosition(ap);
}

void LayoutGroup::setChildAlongAxis(RectTransform* child, int axis, float pos) {
    float size = axis == 0 ? child->rect().width : child->rect().height;
    setChildAlongAxis(child, axis, pos, size);
}

void HorizontalOrVerticalLayoutGroup::setSpacing(float s) {
    spacing_ = s;
    changed();
}

void HorizontalOrVerticalLayoutGroup::setChildControl(bool width, bool height) {
    control_[0] = width;
    control_[1] = height;
    changed();
}

void HorizontalOrVerticalLayoutGroup::setChildForceExpand(bool width, bool height) {
    expand_[0] = width;
    expand_[1] = height;
    changed();
}

// The one source of a child's figures for both measuring and placing, which keeps the two in
// agreement. An uncontrolled child asks for exactly its current size, as min and preferred alike.
LayoutSizes HorizontalOrVerticalLayoutGroup::childSizes(const LayoutChild& c, int axis) const {
    LayoutSizes s;
    if (control_[axis]) {
        s = c.sizes[axis];
    } else {
        s.min = s.preferred = c.current[axis];
        s.flexible = 0;
    }
    if (expand_[axis]) s.flexible = std::max(s.flexible, 1.f);
    return s;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::computeSizes(int axis, const std::vector<LayoutChild>& children) const {
    float pad = axis == 0 ? padding_.horizontal() : padding_.vertical();
    // True when the axis runs across the group: the height of a row or the width of a column.
    // There the largest child decides; along the group the children add up.
    bool alongOther = vertical_ != (axis == 1);
    LayoutSizes total{pad, pad, 0};
    for (const LayoutChild& c : children) {
        LayoutSizes s = childSizes(c, axis);
        if (alongOther) {
            total.min = std::max(s.min + pad, total.min);
            total.preferred = std::max(s.preferred + pad, total.preferred);
            total.flexible = std::max(s.flexible, total.flexible);
        } else {
            total.min += s.min + spacing_;
            total.preferred += s.preferred + spacing_;
            total.flexible += s.flexible;
        }
    }
    if (!alongOther && !children.empty()) {
        // Spacing was added once per child but lies only between them, so one is taken off. Three
        // children of 50 with spacing 10 and padding 20 give 20 + 180 - 10 = 190.
        total.min -= spacing_;
        total.preferred -= spacing_;
    }
    total.preferred = std::max(total.min, total.preferred);
    return total;
}

void HorizontalOrVerticalLayoutGroup::place(int axis, const std::vector<LayoutChild>& children) {
    Rect r = rect()->rect();
    float size = axis == 0 ? r.width : r.height;
    float pad = axis == 0 ? padding_.horizontal() : padding_.vertical();
    float fraction = axis == 0 ? horizontalFraction(childAlignment_) : verticalFractionFromTop(childAlignment_);
    bool alongOther = vertical_ != (axis == 1);
    float inner = size - pad;
    if (alongOther) {
        for (const LayoutChild& c : children) {
            LayoutSizes s = childSizes(c, axis);
            // Across the group a child gets the inner size, held between its min and its preferred
            // size, or up to the full size if flexible. With 180 inside, min 50 and preferred 120,
            // it gets 120, or 180 when flexible.
            float hi = s.flexible > 0 ? size : s.preferred;
            float required = inner < s.min ? s.min : (inner > hi ? hi : inner);
            float start = startOffset(axis, required);
            // An uncontrolled child keeps its size and is aligned within the slot it would have
            // filled.
            if (control_[axis]) setChildAlongAxis(c.rect, axis, start, required);
            else setChildAlongAxis(c.rect, axis, start + (required - c.current[axis]) * fraction, c.current[axis]);
        }
        return;
    }
    LayoutSizes total = computeSizes(axis, children);
    float pos = axis == 0 ? padding_.left : padding_.top;
    float perFlexible = 0;
    float surplus = size - total.preferred;
    if (surplus > 0) {
        // Surplus goes to alignment only when no child is flexible; otherwise the children absorb
        // it. A surplus of 60 over a flexible total of 2 gives 30 per unit. The padding is
        // subtracted here because startOffset() adds it again.
        if (total.flexible == 0) pos = startOffset(axis, total.preferred - pad);
        else perFlexible = surplus / total.flexible;
    }
    float lerp = 0;
    // How far children grow from min towards preferred when space is short: min 100, preferred 200
    // and size 150 give 0.5. The check avoids dividing by zero.
    if (total.min != total.preferred) lerp = Mathf::clamp01((size - total.min) / (total.preferred - total.min));
    for (const LayoutChild& c : children) {
        LayoutSizes s = childSizes(c, axis);
        float childSize = Mathf::lerpUnclamped(s.min, s.preferred, lerp) + s.flexible * perFlexible;
        if (control_[axis]) setChildAlongAxis(c.rect, axis, pos, childSize);
        else setChildAlongAxis(c.rect, axis, pos + (childSize - c.current[axis]) * fraction, c.current[axis]);
        // Advances by the slot, not by the child's own size, so an uncontrolled child in an
        // expanded slot still leaves the slot's full room before the next one.
        pos += childSize + spacing_;
    }
}

void GridLayoutGroup::setCellSize(Vec2 s) {
    cellSize_ = s;
    changed();
}

void GridLayoutGroup::setSpacing(Vec2 s) {
    spacing_ = s;
    changed();
}

void GridLayoutGroup::setStartCorner(Corner c) {
    startCorner_ = c;
    changed();
}

void GridLayoutGroup::setStartAxis(Axis a) {
    startAxis_ = a;
    changed();
}

void GridLayoutGroup::setConstraint(Constraint c, int count) {
    constraint_ = c;
    // place() divides by this count when it splits the index into row and column, so it must not
    // be 0.
    constraintCount_ = std::max(1, count);
    changed();
}

namespace {
// Rounds up, so a partly filled line counts: 7 cells in lines of 3 need 3 lines.
int ceilDiv(int a, int b) { return b <= 0 ? a : (a + b - 1) / b; }
int fitCount(float available, float cell, float spacing) {
    if (cell + spacing <= 0) return INT_MAX;
    // A line of k cells has k - 1 gaps, so one spacing is added to the room before dividing: 320
    // with cells of 100 and spacing 10 gives 330 / 110 = 3. The small extra keeps an exact fit
    // from being rounded down, and one cell is the least.
    return std::max(1, int(std::floor((available + spacing + 0.001f) / (cell + spacing))));
}
} // namespace

LayoutSizes GridLayoutGroup::computeSizes(int axis, const std::vector<LayoutChild>& children) const {
    int n = int(children.size());
    int minCount = 1, preferredCount = 1;
    if (axis == 0) {
        if (constraint_ == Constraint::FixedColumnCount) minCount = preferredCount = constraintCount_;
        else if (constraint_ == Constraint::FixedRowCount) minCount = preferredCount = ceilDiv(n, constraintCount_);
        else preferredCount = int(std::ceil(std::sqrt(float(n))));
        auto width = [&](int k) { return padding_.horizontal() + cellSize_.x * float(k) + spacing_.x * float(k - 1); };
        return {width(minCount), width(std::max(minCount, preferredCount)), 0};
    }
    if (constraint_ == Constraint::FixedColumnCount) minCount = ceilDiv(n, constraintCount_);
    else if (constraint_ == Constraint::FixedRowCount) minCount = constraintCount_;
    else minCount = ceilDiv(n, fitCount(rect()->rect().width - padding_.horizontal(), cellSize_.x, spacing_.x));
    float h = padding_.vertical() + cellSize_.y * float(minCount) + spacing_.y * float(minCount - 1);
    return {h, h, 0};
}

void GridLayoutGroup::place(int axis, const std::vector<LayoutChild>& children) {
    int n = int(children.size());
    if (n == 0) return;
    // The horizontal pass sets only the widths. Cell positions need the row and column counts
    // together, so both coordinates are set in the vertical pass, when the rectangle's height is
    // known too.
    if (axis == 0) {
        for (const LayoutChild& c : children) {
            Vec2 sd = c.rect->sizeDelta();
            c.rect->setAnchors({0, c.rect->anchorMin().y}, {0, c.rect->anchorMax().y});
            c.rect->setSizeDelta({cellSize_.x, sd.y});
        }
        return;
    }
    Rect r = rect()->rect();
    int countX = 1, countY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        countX = constraintCount_;
        countY = ceilDiv(n, countX);
    } else if (constraint_ == Constraint::FixedRowCount) {
        countY = constraintCount_;
        countX = ceilDiv(n, countY);
    } else {
        countX = fitCount(r.width - padding_.horizontal(), cellSize_.x, spacing_.x);
        countY = fitCount(r.height - padding_.vertical(), cellSize_.y, spacing_.y);
    }
    // Relies on the order of Corner: odd values are the right-hand corners, and values from 2 up
    // the lower ones.
    int cornerX = int(startCorner_) % 2, cornerY = int(startCorner_) / 2;
    int perMain, actualX, actualY;
    if (startAxis_ == Axis::Horizontal) {
        perMain = countX;
        // Counts only the columns and rows in use, so alignment works on the visible block: with
        // room for 5 columns and 3 children, the block is 3 wide. The early return for no children
        // keeps the clamp's upper bound at 1 or more.
        actualX = std::clamp(countX, 1, n);
        actualY = std::clamp(countY, 1, ceilDiv(n, perMain));
    } else {
        perMain = countY;
        actualY = std::clamp(countY, 1, n);
        actualX = std::clamp(countX, 1, ceilDiv(n, perMain));
    }
    Vec2 required{float(actualX) * cellSize_.x + float(actualX - 1) * spacing_.x,
                  float(actualY) * cellSize_.y + float(actualY - 1) * spacing_.y};
    Vec2 start{startOffset(0, required.x), startOffset(1, required.y)};
    for (int i = 0; i < n; ++i) {
        // With 3 cells per line along the horizontal axis, child 4 lands at column 1, row 1; the
        // vertical axis swaps the two roles.
        int x = startAxis_ == Axis::Horizontal ? i % perMain : i / perMain;
        int y = startAxis_ == Axis::Horizontal ? i / perMain : i % perMain;
        // Starting from the right or the bottom mirrors the index within the used block: in 3
        // columns, 0 becomes 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        setChildAlongAxis(children[size_t(i)].rect, 0, start.x + (cellSize_.x + spacing_.x) * float(x), cellSize_.x);
        setChildAlongAxis(children[size_t(i)].rect, 1, start.y + (cellSize_.y + spacing_.y) * float(y), cellSize_.y);
    }
}

void LayoutElement::setDirty() { UiSystem::markLayoutDirty(RectTransform::of(transform())); }

LayoutSizes LayoutElement::apply(int axis, LayoutSizes s) const {
    float mn = axis == 0 ? minWidth : minHeight;
    float pr = axis == 0 ? preferredWidth : preferredHeight;
    float fl = axis == 0 ? flexibleWidth : flexibleHeight;
    if (mn >= 0) s.min = mn;
    if (pr >= 0) s.preferred = pr;
    if (fl >= 0) s.flexible = fl;
    // Min wins over a smaller preferred size, whichever of them was overridden: min 80 with
    // preferred 50 gives 80 for both.
    s.preferred = std::max(s.preferred, s.min);
    return s;
}

void ContentSizeFitter::setHorizontalFit(Fit f) {
    fit_[0] = f;
    UiSystem::markLayoutDirty(RectTransform::of(transform()));
}

void ContentSizeFitter::setVerticalFit(Fit f) {
    fit_[1] = f;
    UiSystem::markLayoutDirty(RectTransform::of(transform()));
}

void ContentSizeFitter::onEnable() { UiSystem::markLayoutDirty(RectTransform::of(transform())); }
void ContentSizeFitter::onDisable() { UiSystem::markLayoutDirty(RectTransform::of(transform())); }

} // namespace Keldo::Engine
