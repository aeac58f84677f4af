#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Keldo::Engine {

class Image;
class RectTransform;

// A value between minValue and maxValue shown by a fill rectangle (its anchors stretch to the
// value, or a Filled image's fill amount follows it) and a handle (anchored at the value).
// Pressing or dragging on it while interactable sets the value from the pointer.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    KELDO_CLONEABLE(Slider)
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
    Slider() = default;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void setRange(float min, float max);
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool on);
    Direction direction() const { return direction_; }
    void setDirection(Direction d);

    float value() const { return value_; }
    // Clamped to the range (and rounded with wholeNumbers); listeners are told when it changes.
    void setValue(float v);
    void setValueWithoutNotify(float v);
    float normalizedValue() const;
    void setNormalizedValue(float n);

    RectTransform* fillRect() const;
    void setFillRect(RectTransform* r);
    RectTransform* handleRect() const;
    void setHandleRect(RectTransform* r);

    UiEvent<float> onValueChanged;

    void onPointerDown(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;
    void onInitializePotentialDrag(PointerEventData& e) override {}
    void onEnable() override;
    void remapReferences(const CloneMap& map) override;

protected:
    Slider(const Slider&) = default;

private:
    void set(float v, bool notify);
    void updateVisuals();
    Image* fillImage(RectTransform& fill);
    void updateDrag(Vec2 screenPoint);
    float clampValue(float v) const;
    int axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
    bool reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

    float min_ = 0, max_ = 1, value_ = 0;
    bool wholeNumbers_ = false;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> fill_, handle_;
    Ref<Image> fillImage_; // the fill's first image, while it is that
    Vec2 offset_{};
};

} // namespace Keldo::Engine
