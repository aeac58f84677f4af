/*
 * Turns the giver of a reward into a start point in UI space, projecting through the main camera
 * and then the global canvas where needed.
 */
#include "Helper/RewardOrigin.h"

#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "engine/core/DesignSize.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"

namespace Keldo::RewardOrigin {

namespace {
Engine::Vec3 onUi(Engine::Vec2 screenPoint) {
    CanvasGlobal* global = CanvasGlobal::instance();
    Engine::Canvas* canvas = global ? global->getComponent<Engine::Canvas>() : nullptr;
    // Without a global canvas the screen point is passed through unconverted, with z at 0.
    return canvas ? canvas->canvasToWorld(screenPoint) : Engine::Vec3{screenPoint.x, screenPoint.y, 0};
}
} // namespace

Engine::Vec3 of(const Engine::Transform* giver) {
    const Engine::Vec2 centre{Engine::kDesignWidth / 2.f, Engine::kDesignHeight / 2.f};
    if (!giver) return onUi(centre);
    // Anything under a canvas is already in UI space, so projecting it through the camera would
    // misplace it.
    if (giver->getComponentInParent<Engine::Canvas>()) return giver->position();
    const Engine::Camera* camera = Engine::Camera::main();
    return onUi(camera ? camera->worldToScreen(giver->position()) : centre);
}

} // namespace Keldo::RewardOrigin
