#pragma once
#include "ZorvFoundation/Utility/InstanceStack.h"
#include "engine/core/Object.h"

namespace Keldo::Engine {
class Canvas;
class GameObject;
class Transform;
} // namespace Keldo::Engine

namespace Keldo {

// A scene's own UI root, beside the global canvas. The newest enabled one is current; the popup
// framework switches its raycast blocker while popups are open. On its first frame the blocker is
// switched off and the run's coin counter shown.
class CanvasLocal : public InstanceStack<CanvasLocal> {
public:
    KELDO_CLONEABLE(CanvasLocal)
    CanvasLocal() = default;

    Engine::Ref<Engine::Canvas> canvas;             // default: the canvas on the same object
    Engine::Ref<Engine::GameObject> raycastBlocker; // full screen; while active, catches the scene's touches
    Engine::Ref<Engine::Component> uiIngameCoin;    // the run's coin counter (UiIngameCoin), on the board scene's canvas

    // The current local canvas's canvas transform; null when there is none.
    static Engine::Transform* instanceTransform();

    // Does nothing without a blocker.
    void setRaycastBlockerEnabled(bool isEnabled);
    bool isRaycastBlockerEnabled() const;
    // Shows or hides the run's coin counter; nothing without one.
    void setActiveUIResourcesInGame(bool isActive);

    void onCreate() override;
    void onStart() override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    CanvasLocal(const CanvasLocal&) = default;
};

} // namespace Keldo
