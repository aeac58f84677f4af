#pragma once
#include "engine/core/Math.h"
#include "engine/input/PointerRouter.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiEvent.h"

namespace Keldo::Engine {

class RectTransform;

// A content rectangle dragged inside a viewport (the scroll view's own rectangle when no
// viewport is set), horizontally and/or vertically. Elastic lets the content be pulled past its
// ends and springs back (elasticity: the spring's smoothing time); Clamped stops it at its ends.
// With inertia, a released drag keeps the content moving at its release velocity, slowed by
// decelerationRate per second (the fraction of speed left after one second), until it is
// below 1 unit/s. Time is unscaled.
// The normalized position is 0 at the left / bottom end and 1 at the right / top end; when the
// content fits inside the view it reads 0 (or 1 if pushed past the start). onValueChanged is
// told the normalized position in the late update of every frame in which the content or view
// moved or changed size; it is a public member, so a subclass may replace it wholesale.
// The drag handlers are virtual: a subclass overrides them to extend them (calling these) or
// to suppress dragging (not calling them).
class ScrollView : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    KELDO_CLONEABLE(ScrollView)
    enum class MovementType { Unrestricted, Elastic, Clamped };
    ScrollView() = default;

    RectTransform* content() const;
    void setContent(RectTransform* r);
    RectTransform* viewport() const;
    void setViewport(RectTransform* r);
    RectTransform* viewRect() const;

    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;

    Vec2 velocity() const { return velocity_; }
    void setVelocity(Vec2 v) { velocity_ = v; }
    void stopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }

    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 p);
    float horizontalNormalizedPosition() const;
    void setHorizontalNormalizedPosition(float v);
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float v);

    UiEvent<Vec2> onValueChanged;

    void onInitializePotentialDrag(PointerEventData& e) override;
    void onBeginDrag(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;
    void onEndDrag(PointerEventData& e) override;

    void lateUpdate(float dt) override;
    void onEnable() override;
    void onDisable() override;
    void remapReferences(const CloneMap& map) override;

protected:
    ScrollView(const ScrollView&) = default;
    // Moves the content's anchored position (only along the enabled axes).
    void setContentAnchoredPosition(Vec2 position);

private:
    struct Bounds {
        Vec2 min, max;
        Vec2 size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };
    void updateBounds() const;
    Vec2 calculateOffset(Vec2 delta) const;
    float normalizedAlong(int axis) const;
    void setNormalizedAlong(float value, int axis);
    void updatePrevious();

    Ref<RectTransform> content_, viewport_;
    Vec2 velocity_{};
    bool dragging_ = false;
    Vec2 pointerStart_{}, contentStart_{};
    Vec2 prevPosition_{};
    Bounds prevView_{}, prevContent_{};
    bool hasPrevious_ = false;
    mutable Bounds view_{}, contentBounds_{};
};

} // namespace Keldo::Engine
