/*
 * Decides which state a control is in and fades its target graphic to that state's colour.
 * Presses, flag changes and enabling all lead to refreshState, which compares the current state
 * with the last one shown and runs doStateTransition on a difference or when told to be instant.
 * update watches two generation counters for changes above the control, which reach no setter
 * here. shown_ means something only while hasShown_ is set; enabling and disabling both reset it
 * along with the press.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Keldo::Engine {

Color ColorBlock::colorFor(SelectionState state) const {
    Color c = Color::black();
    switch (state) {
    case SelectionState::Normal: c = normalColor; break;
    case SelectionState::Highlighted: c = highlightedColor; break;
    case SelectionState::Pressed: c = pressedColor; break;
    case SelectionState::Selected: c = selectedColor; break;
    case SelectionState::Disabled: c = disabledColor; break;
    }
    // Alpha is scaled too: a multiplier of 0.5 turns the default disabled alpha of 0.502 into
    // 0.251. Nothing is clamped here.
    return {c.r * colorMultiplier, c.g * colorMultiplier, c.b * colorMultiplier, c.a * colorMultiplier};
}

// The press, the shown state and the seen generations keep their defaults, so a clone starts
// unpressed with nothing shown. Its target is the source's graphic until remapReferences runs.
Selectable::Selectable(const Selectable& o)
    : Component(o), interactable_(o.interactable_), transition_(o.transition_), colors_(o.colors_),
      targetGraphic_(o.targetGraphic_) {}

void Selectable::setInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    // A press kept here would show the control as Pressed once it is made interactable again.
    if (!on) pressed_ = false;
    refreshState();
}

bool Selectable::isInteractable() const {
    return interactable_ && gameObject() && CanvasGroup::allowsInteraction(gameObject());
}

Graphic* Selectable::targetGraphic() const { return targetGraphic_.get(); }
void Selectable::setTargetGraphic(Graphic* g) { targetGraphic_ = g; }

void Selectable::setColors(const ColorBlock& c) {
    colors_ = c;
    // Goes round refreshState, which would skip an unchanged state although its colour may be new.
    if (isActiveAndEnabled()) doStateTransition(currentSelectionState(), true);
}

SelectionState Selectable::currentSelectionState() const {
    if (!isInteractable()) return SelectionState::Disabled;
    if (pressed_) return SelectionState::Pressed;
    return SelectionState::Normal;
}

void Selectable::refreshState(bool instant) {
    if (!isActiveAndEnabled()) return;
    SelectionState now = currentSelectionState();
    if (hasShown_ && now == shown_ && !instant) return;
    shown_ = now;
    hasShown_ = true;
    doStateTransition(now, instant);
}

void Selectable::doStateTransition(SelectionState state, bool instant) {
    if (transition_ != Transition::ColorTint) return;
    if (Graphic* g = targetGraphic_.get()) g->crossFadeColor(colors_.colorFor(state), instant ? 0 : colors_.fadeDuration, TimeMode::Unscaled, true);
}

void Selectable::instantClearState() {
    if (transition_ != Transition::ColorTint) return;
    if (Graphic* g = targetGraphic_.get()) g->crossFadeColor(Color::white(), 0, TimeMode::Unscaled, true);
}

void Selectable::onPointerDown(PointerEventData&) {
    if (!isInteractable()) return;
    pressed_ = true;
    refreshState();
}

void Selectable::onPointerUp(PointerEventData&) {
    pressed_ = false;
    refreshState();
}

void Selectable::onEnable() {
    pressed_ = false;
    hasShown_ = false;
    refreshState(true);
}

void Selectable::onDisable() {
    pressed_ = false;
    hasShown_ = false;
    instantClearState();
}

void Selectable::update(float) {
    // Its own settings and presses refresh the state when they change; only the groups above it
    // can change it otherwise, and neither they nor the tree moved since it last looked.
    const uint64_t groups = CanvasGroup::interactionGeneration(), tree = GameObject::hierarchyGeneration();
    if (hasShown_ && groups == seenGroups_ && tree == seenTree_) return;
    seenGroups_ = groups;
    seenTree_ = tree;
    refreshState();
}

void Selectable::remapReferences(const CloneMap& map) { targetGraphic_ = map.map(targetGraphic_); }

} // namespace Keldo::Engine
