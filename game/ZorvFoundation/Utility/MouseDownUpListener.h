#pragma once
#include "engine/input/PointerRouter.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiEvent.h"

namespace Keldo {

// Relays a press on the object's collider, and the release that follows it, to scene-bound calls.
class MouseDownUpListener : public Engine::Component, public Engine::IPointerTarget {
public:
    KELDO_CLONEABLE(MouseDownUpListener)
    MouseDownUpListener() = default;

    Engine::UiEvent<> onMouseDown;
    Engine::UiEvent<> onMouseUp;

    void onPointerPress(const Engine::PointerEventData& e) override { onMouseDown.invoke(); }
    void onPointerRelease(const Engine::PointerEventData& e) override { onMouseUp.invoke(); }
    void remapReferences(const Engine::CloneMap& map) override {
        onMouseDown.remap(map);
        onMouseUp.remap(map);
    }

protected:
    MouseDownUpListener(const MouseDownUpListener&) = default;
};

} // namespace Keldo
