#pragma once
#include "engine/core/Math.h"
#include "engine/input/PointerRouter.h"
#include "engine/scene/Component.h"

namespace Keldo::Engine {

class Graphic;

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

// The colours of a control's states, a multiplier applied to all four channels, and how long
// the change to a new state's colour takes (seconds, unscaled).
struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor = {0.9608f, 0.9608f, 0.9608f, 1};
    Color pressedColor = {0.7843f, 0.7843f, 0.7843f, 1};
    Color selectedColor = {0.9608f, 0.9608f, 0.9608f, 1};
    Color disabledColor = {0.7843f, 0.7843f, 0.7843f, 0.502f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;

    static ColorBlock defaultColorBlock() { return {}; }
    // The state's colour times the multiplier; opaque black times it for an unknown state.
    Color colorFor(SelectionState state) const;
    bool operator==(const ColorBlock&) const = default;
};

// Base of the controls (Button, Slider): interactable (its own flag and every canvas group above
// it), a visual state (Disabled when not interactable, Pressed while the pointer is held on it,
// else Normal), and a colour tint of its target graphic on each state change. Subclasses may
// extend the transition (doStateTransition / instantClearState): it runs at once (instant) when
// the control is switched on, and is cleared to white when it is switched off.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    enum class Transition { None, ColorTint };

    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    bool isInteractable() const;

    Graphic* targetGraphic() const;
    void setTargetGraphic(Graphic* g);
    Transition transition() const { return transition_; }
    void setTransition(Transition t) { transition_ = t; }
    const ColorBlock& colors() const { return colors_; }
    void setColors(const ColorBlock& c);

    SelectionState currentSelectionState() const;
    bool isPressed() const { return pressed_; }

    void onPointerDown(PointerEventData& e) override;
    void onPointerUp(PointerEventData& e) override;
    void onEnable() override;
    void onDisable() override;
    void update(float dt) override;
    void remapReferences(const CloneMap& map) override;

protected:
    Selectable() = default;
    Selectable(const Selectable& o);
    virtual void doStateTransition(SelectionState state, bool instant);
    virtual void instantClearState();
    // Re-evaluates the state and runs the transition when it changed.
    void refreshState(bool instant = false);

private:
    bool interactable_ = true;
    bool pressed_ = false;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    Ref<Graphic> targetGraphic_;
    SelectionState shown_ = SelectionState::Normal;
    bool hasShown_ = false;
    uint64_t seenGroups_ = 0, seenTree_ = 0; // the generations the groups above were asked in
};

} // namespace Keldo::Engine
