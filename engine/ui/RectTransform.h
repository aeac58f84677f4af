#pragma once
#include <array>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/scene/Transform.h"

namespace Keldo::Engine {

enum class RectAxis { Horizontal = 0, Vertical = 1 };

// A transform with a rectangle, placed against its parent's rectangle. Design coordinates:
// origin bottom-left, y up; a canvas's root rectangle is the design screen.
//  - anchorMin / anchorMax: corners of the anchor box as fractions of the parent's rectangle;
//  - pivot: the point of this rectangle (fractions of its size) that the position refers to
//    and that it scales and turns about;
//  - anchoredPosition: the pivot's offset from the anchor reference point (the anchor box
//    point at the pivot's fractions);
//  - sizeDelta: the size minus the anchor box's size (equals the size when both anchors meet).
// The local position of the transform follows from these and the parent's rectangle; a
// setLocalPosition (also the one a re-parent that keeps the world position makes) is turned
// back into an anchored position. Without a rectangle parent the anchor box is the point (0, 0).
class RectTransform : public Transform {
public:
    RectTransform() { isRect_ = true; }
    KELDO_CLONEABLE(RectTransform)

    // `t` as a RectTransform, or null when it is a plain Transform (or null).
    static RectTransform* of(Transform* t) { return t && t->isRectTransform() ? static_cast<RectTransform*>(t) : nullptr; }

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setAnchorMin(Vec2 v);
    void setAnchorMax(Vec2 v);
    void setAnchors(Vec2 min, Vec2 max);
    void setPivot(Vec2 v);
    void setAnchoredPosition(Vec2 v);
    void setSizeDelta(Vec2 v);
    // The edges' offsets from the anchor box corners (min: bottom-left, max: top-right).
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void setOffsetMin(Vec2 v);
    void setOffsetMax(Vec2 v);
    // Stretches over the whole parent rectangle, inset by `inset` on every side.
    void stretch(float inset = 0);

    // The rectangle in local space (the pivot at the origin).
    Rect rect() const;
    Vec2 size() const { return rect().size(); }
    // Changes sizeDelta so that the size along `axis` becomes `size`, anchors unchanged.
    void setSizeWithCurrentAnchors(RectAxis axis, float size);

    // Corners in world (design) coordinates: bottom-left, top-left, top-right, bottom-right.
    std::array<Vec3, 4> worldCorners() const;
    // The same without first bringing the parent chain up to date with its anchored positions:
    // for drawing, which comes right after the layout phase has synced every tree.
    std::array<Vec3, 4> syncedWorldCorners() const;
    // The bounds of the world corners.
    Rect worldRect() const;
    bool containsScreenPoint(Vec2 p) const;

    void setLocalPosition(Vec3 p) override;
    RectTransform* parentRect() const;

    // Recomputes the local positions of this rectangle and every one below it from their
    // anchored positions; done when a rectangle's size or parent changes and after a layout.
    void syncTree();

    void onEnable() override;
    void onDisable() override;

    // Scratch of the layout pass (Layout.cpp): this element's sizes along the axis being laid
    // out, valid when `pass` is the running pass.
    struct LayoutScratch {
        float min = 0, preferred = 0, flexible = 0;
        uint64_t pass = 0;
    };
    LayoutScratch& layoutScratch() const { return layoutScratch_; }

    // Changes whenever rect() is recomputed.
    uint32_t rectVersion() const {
        rect();
        return rectCache_.version;
    }
    // The bounds of this rectangle in the space of `root` (an ancestor), kept by the drawing
    // pass with the versions it was computed from; a copy starts without it.
    struct ScreenRect {
        Rect rect{};
        const RectTransform* root = nullptr;
        uint32_t world = 0, rect_ = 0, rootWorld = 0, rootRect = 0;
        bool valid = false;
        ScreenRect() = default;
        ScreenRect(const ScreenRect&) {}
        ScreenRect& operator=(const ScreenRect&) {
            valid = false;
            return *this;
        }
    };
    ScreenRect& screenRectCache() const { return screenRect_; }
    // What this element and those below it drew, kept by the UI drawing pass (Canvas.cpp), and
    // the state it was drawn from, in the element itself: a visit of the pass reads and writes
    // nothing else of its own. A copy starts without it.
    struct DrawState {
        uint32_t rect_ = 0, rootRect = 0, rootWorld = 0;
        Rect screen{}, clip{};
        Quat rotation{}, rootRotation{};
        Vec3 scale{}, rootScale{};
        float alpha = -1;
        bool clipped = false; // its mask clips what lies below it
    };
    struct KeptDraw {
        std::vector<DrawCommand> commands;
        const RectTransform* root = nullptr;
        bool valid = false;
        DrawState state;
        KeptDraw() = default;
        KeptDraw(const KeptDraw&) {}
        KeptDraw& operator=(const KeptDraw&) {
            commands.clear();
            root = nullptr;
            valid = false;
            state = {};
            return *this;
        }
    };
    KeptDraw& keptDraw() const { return keptDraw_; }

protected:
    RectTransform(const RectTransform&) = default;
    void parentChanged() override;

private:
    // The rectangle, kept until its anchors, pivot or size, its parent's rectangle or its
    // parent change; a copy starts without it.
    struct RectCache {
        Rect rect{};
        bool valid = false;
        uint32_t version = 0;
        RectCache() = default;
        RectCache(const RectCache&) {}
        RectCache& operator=(const RectCache&) {
            valid = false;
            return *this;
        }
    };
    void invalidateRect();
    void invalidateRectBelow();
    Vec2 referencePoint() const; // in the parent's local space
    void applyLocalPosition();
    void syncChildren();
    void syncAncestors() const;
    void sizeChanged();

    mutable KeptDraw keptDraw_; // first: next to the transform's own fields a kept subtree reads
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{};
    Vec2 sizeDelta_{100, 100};
    mutable RectCache rectCache_;
    mutable ScreenRect screenRect_;
    mutable LayoutScratch layoutScratch_;
};

} // namespace Keldo::Engine
