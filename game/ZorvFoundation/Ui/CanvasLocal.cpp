/*
 * Serves as the scene's local canvas: it offers a parent transform and switches a raycast blocker
 * and a coin display, skipping whichever of those two is not set.
 */
#include "ZorvFoundation/Ui/CanvasLocal.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Keldo {

Engine::Transform* CanvasLocal::instanceTransform() {
    CanvasLocal* current = instance();
    if (!current) return nullptr;
    return current->canvas ? current->canvas->transform() : current->transform();
}

void CanvasLocal::setRaycastBlockerEnabled(bool isEnabled) {
    if (Engine::GameObject* blocker = raycastBlocker.get()) blocker->setActive(isEnabled);
}

bool CanvasLocal::isRaycastBlockerEnabled() const {
    Engine::GameObject* blocker = raycastBlocker.get();
    return blocker && blocker->activeSelf();
}

void CanvasLocal::onCreate() {
    // A canvas that is already set is kept; the lookup only fills an empty reference.
    if (!canvas) canvas = getComponent<Engine::Canvas>();
}

void CanvasLocal::setActiveUIResourcesInGame(bool isActive) {
    if (Engine::Component* coin = uiIngameCoin.get()) coin->gameObject()->setActive(isActive);
}

void CanvasLocal::onStart() {
    setRaycastBlockerEnabled(false);
    setActiveUIResourcesInGame(true);
}

void CanvasLocal::remapReferences(const Engine::CloneMap& map) {
    // Without this remapping, a clone could go on switching the blocker and coin display of the
    // object it was copied from.
    canvas = map.map(canvas);
    raycastBlocker = map.map(raycastBlocker);
    uiIngameCoin = map.map(uiIngameCoin);
}

} // namespace Keldo
