#pragma once
#include "engine/core/Object.h"
#include "engine/input/PointerRouter.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

#include <functional>

namespace Keldo {

// A touch catcher on an interface image: every press on the object runs onTouchDown.
class TouchDownOneTime : public Engine::Component, public Engine::IPointerDownHandler {
public:
    KELDO_CLONEABLE(TouchDownOneTime)
    TouchDownOneTime() = default;

    std::function<void()> onTouchDown;
    Engine::Ref<Engine::Image> image;

    void onPointerDown(Engine::PointerEventData& e) override;
    // Whether the image catches presses; when it does not, they reach what lies below it.
    void setInteractable(bool isInteractable);

    void remapReferences(const Engine::CloneMap& map) override { image = map.map(image); }

protected:
    TouchDownOneTime(const TouchDownOneTime&) = default;
};

} // namespace Keldo
