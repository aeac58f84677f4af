#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Keldo::Engine {

// A control that runs its click listeners when the pointer is pressed and released on it while
// it is interactable. A non-interactable button still takes the pointer (what lies behind it
// gets nothing); it only does not click.
class Button : public Selectable, public IPointerClickHandler {
public:
    KELDO_CLONEABLE(Button)
    Button() = default;

    UiEvent<> onClick;

    void onPointerClick(PointerEventData& e) override;
    // Clicks as the pointer would: only when active and interactable.
    void click();
    void remapReferences(const CloneMap& map) override;

protected:
    Button(const Button&) = default;
};

} // namespace Keldo::Engine
