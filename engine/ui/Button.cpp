/*
 * Pointer and scripted clicks share one gate, so onClick runs only while the button is active,
 * enabled and interactable.
 */
#include "engine/ui/Button.h"

namespace Keldo::Engine {

void Button::onPointerClick(PointerEventData&) { click(); }

void Button::click() {
    if (isActiveAndEnabled() && isInteractable()) onClick.invoke();
}

void Button::remapReferences(const CloneMap& map) {
    Selectable::remapReferences(map);
    onClick.remap(map);
}

} // namespace Keldo::Engine
