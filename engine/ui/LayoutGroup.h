#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextAnchor.h"

namespace Keldo::Engine {

class RectTransform;

// What an element asks of a layout along one axis. Flexible: its share of the space left over
// beyond the preferred sizes (0: none).
struct LayoutSizes {
    float min = 0, preferred = 0, flexible = 0;
};

// Implemented by components whose content has a natural size (Text).
class ILayoutSource {
public:
    virtual ~ILayoutSource() = default;
    virtual LayoutSizes layoutSizes(int axis) const = 0;
};

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    constexpr float horizontal() const { return left + right; }
    constexpr float vertical() const { return top + bottom; }
    static constexpr Padding all(float p) { return {p, p, p, p}; }
};

// A child of a layout group as the layout pass sees it.
struct LayoutChild {
    RectTransform* rect = nullptr;
    LayoutSizes sizes[2];
    float current[2] = {0, 0}; // its size now, or the size its own content-size fitter gives it
};

// Base of the layout groups: places its active children (not those whose LayoutElement says
// ignoreLayout) in its rectangle, in sibling order, once per layout pass (Layout.h). A placed
// child is anchored at the group's top-left corner.
class LayoutGroup : public Component {
public:
    Padding padding() const { return padding_; }
    void setPadding(Padding p);
    TextAnchor childAlignment() const { return childAlignment_; }
    void setChildAlignment(TextAnchor a);

    // A layout pass sizes in two passes per axis, horizontal first. computeSizes runs bottom-up
    // (children before parents), so a group's wanted size is known from its content before
    // anything is placed; place then runs top-down, so a group places its children only once its
    // own rectangle is final. Heights come after widths because a wrapped text's height, or a
    // grid's row count, depends on the width it was given.
    // The group's own sizes along `axis`, from its children.
    virtual LayoutSizes computeSizes(int axis, const std::vector<LayoutChild>& children) const = 0;
    // Sets the children's sizes and positions along `axis`.
    virtual void place(int axis, const std::vector<LayoutChild>& children) = 0;

    void onEnable() override;
    void onDisable() override;

    // Pass bookkeeping: whether the active children changed since the last pass.
    bool childrenChanged();

protected:
    LayoutGroup() { addTraits(kTraitLayoutGroup); }
    LayoutGroup(const LayoutGroup& o) : Component(o), padding_(o.padding_), childAlignment_(o.childAlignment_) {}
    void changed();
    RectTransform* rect() const;
    float startOffset(int axis, float requiredSpaceWithoutPadding) const;
    static void setChildAlongAxis(RectTransform* child, int axis, float pos, float size);
    static void setChildAlongAxis(RectTransform* child, int axis, float pos);

    Padding padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;

private:
    std::vector<const void*> lastChildren_;
};

// A row (horizontal) or a column (vertical) with `spacing` between children. With
// childControlWidth/Height the group sets the children's sizes from their min / preferred /
// flexible sizes; without, it keeps their sizes and only places them. childForceExpand gives
// every child a flexible share of at least 1. Off-axis, children are aligned by childAlignment.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void setSpacing(float s);
    bool childControlWidth() const { return control_[0]; }
    bool childControlHeight() const { return control_[1]; }
    void setChildControl(bool width, bool height);
    bool childForceExpandWidth() const { return expand_[0]; }
    bool childForceExpandHeight() const { return expand_[1]; }
    void setChildForceExpand(bool width, bool height);

    LayoutSizes computeSizes(int axis, const std::vector<LayoutChild>& children) const override;
    void place(int axis, const std::vector<LayoutChild>& children) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;

private:
    LayoutSizes childSizes(const LayoutChild& c, int axis) const;
    bool vertical_;
    float spacing_ = 0;
    bool control_[2] = {false, false};
    bool expand_[2] = {false, false};
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    KELDO_CLONEABLE(HorizontalLayoutGroup)
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}

protected:
    HorizontalLayoutGroup(const HorizontalLayoutGroup&) = default;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    KELDO_CLONEABLE(VerticalLayoutGroup)
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}

protected:
    VerticalLayoutGroup(const VerticalLayoutGroup&) = default;
};

// Cells of `cellSize` with `spacing`, filled from `startCorner` along `startAxis`. The number of
// columns (or rows) is fixed by the constraint, or as many as fit the rectangle (Flexible).
class GridLayoutGroup : public LayoutGroup {
public:
    KELDO_CLONEABLE(GridLayoutGroup)
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    GridLayoutGroup() = default;

    Vec2 cellSize() const { return cellSize_; }
    void setCellSize(Vec2 s);
    Vec2 spacing() const { return spacing_; }
    void setSpacing(Vec2 s);
    Corner startCorner() const { return startCorner_; }
    void setStartCorner(Corner c);
    Axis startAxis() const { return startAxis_; }
    void setStartAxis(Axis a);
    Constraint constraint() const { return constraint_; }
    int constraintCount() const { return constraintCount_; }
    // A count below 1 is taken as 1.
    void setConstraint(Constraint c, int count = 2);

    LayoutSizes computeSizes(int axis, const std::vector<LayoutChild>& children) const override;
    void place(int axis, const std::vector<LayoutChild>& children) override;

protected:
    GridLayoutGroup(const GridLayoutGroup&) = default;

private:
    Vec2 cellSize_{100, 100};
    Vec2 spacing_{};
    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

// Overrides what the layout reads of its object; a value below 0 leaves that one alone.
class LayoutElement : public Component {
public:
    KELDO_CLONEABLE(LayoutElement)
    LayoutElement() { addTraits(kTraitLayoutElement); }

    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;

    // Call after changing the fields.
    void setDirty();
    void onEnable() override { setDirty(); }
    void onDisable() override { setDirty(); }
    LayoutSizes apply(int axis, LayoutSizes s) const;

protected:
    LayoutElement(const LayoutElement&) = default;
};

// Sizes its own rectangle to its content: its layout group's, or its text's, min or preferred
// size, per axis.
class ContentSizeFitter : public Component {
public:
    KELDO_CLONEABLE(ContentSizeFitter)
    enum class Fit { Unconstrained, MinSize, PreferredSize };
    ContentSizeFitter() { addTraits(kTraitContentSizeFitter); }

    Fit horizontalFit() const { return fit_[0]; }
    Fit verticalFit() const { return fit_[1]; }
    void setHorizontalFit(Fit f);
    void setVerticalFit(Fit f);
    Fit fit(int axis) const { return fit_[axis]; }

    void onEnable() override;
    void onDisable() override;

protected:
    ContentSizeFitter(const ContentSizeFitter&) = default;

private:
    Fit fit_[2] = {Fit::Unconstrained, Fit::Unconstrained};
};

} // namespace Keldo::Engine
