/*
 * Moves the main camera in two ways: touch drags shift it on x and y within the limits, and a
 * MoveCameraEvent leads to a delayed vertical tween toward the hero token. Both ways share follow_
 * and kill the running tween before they move the camera, so the latest move wins. The camera is
 * looked up at each use, and without one the step does nothing.
 */
#include "Meta/MetaMapDragging.h"

#include <algorithm>

#include "Game/Accessories/HeroMapController.h"
#include "Game/Accessories/TouchReceiver.h"
#include "Game/Core/GcVanto.h"
#include "Game/Core/Round.h"
#include "Game/Core/StageMap.h"
#include "Helper/BattleSession.h"
#include "engine/render/Camera.h"

namespace Keldo {

using namespace Engine;

Transform* MetaMapDragging::cameraTransform() const {
    Camera* camera = Camera::main();
    return camera ? camera->transform() : nullptr;
}

void MetaMapDragging::onStart() {
    if (TouchReceiver* receiver = TouchReceiver::instance()) {
        // The receiver keeps the listener, so it holds a Ref and checks it on each drag instead of
        // relying on this component still being there.
        Ref<MetaMapDragging> self(this);
        // Screen pixels to world units: the camera's own scale.
        receiver->addDraggingListener([self](Vec3 pixels) {
            MetaMapDragging* dragging = self.get();
            Camera* camera = Camera::main();
            if (!dragging || !camera) return;
            // At 100 pixels per unit, a drag of 50 pixels becomes 0.5 world units.
            const float unitsPerPixel = 1.f / camera->pixelsPerUnit();
            dragging->drag(pixels * unitsPerPixel);
        });
    }
}

void MetaMapDragging::onEnable() { EventListenerExtensions::StartEventListener<MoveCameraEvent>(this); }

void MetaMapDragging::onDisable() { EventListenerExtensions::StopEventListener<MoveCameraEvent>(this); }

void MetaMapDragging::setLimit(float up, float down, float left, float right) {
    limitUp_ = up;
    limitDown_ = down;
    limitLeft_ = left;
    limitRight_ = right;
}

void MetaMapDragging::setDraggable(bool isDraggable) {
    if (TouchReceiver* receiver = TouchReceiver::instance()) receiver->setColliderEnabled(isDraggable);
}

void MetaMapDragging::drag(Vec3 delta) {
    Transform* cam = cameraTransform();
    if (!cam) return;
    Vec3 p = cam->position();
    // The delta is subtracted, so the camera moves against the finger and the board appears to
    // follow it. The side limits are distances from 0: with limitLeft_ 3 and limitRight_ 5, x
    // stays within -3 to 5.
    const float x = std::clamp(p.x - delta.x * multiplier, -limitLeft_, limitRight_);
    const float y = std::clamp(p.y - delta.y * multiplier, -limitDown_, limitUp_);
    // A follow tween left running would go on writing y and undo the drag.
    follow_.kill(false);
    cam->setPosition({x, y, p.z});
}

void MetaMapDragging::OnEvent(MoveCameraEvent) {
    GcVanto* gc = GcVanto::instance();
    StageMap* map = gc ? gc->stageMap() : nullptr;
    HeroMapController* token = map ? map->heroInMap() : nullptr;
    if (!gc || !token) return;
    const Vec3 target = token->transform()->position();
    const bool boss = map->round() && map->round()->roundBoos();
    Ref<MetaMapDragging> self(this);
    // Target and boss flag are read before the wait, so the move uses the token's place at the
    // event even if the token has moved on since.
    gc->wait(0.1f, [self, target, boss] {
        if (MetaMapDragging* dragging = self.get()) dragging->moveCamera(target, boss, 0.9f);
    });
}

void MetaMapDragging::moveCamera(Vec3 targetPosition, bool isBossRound, float duration) {
    if (isBossRound) return;
    Transform* cam = cameraTransform();
    if (!cam) return;
    const float y = std::min(std::max(targetPosition.y - 4.f, limitDown_), std::min(targetPosition.y + 4.f, limitUp_));
    follow_.kill(false);
    follow_ = Tween::moveY(cam, y, duration).setLink(this);
}

} // namespace Keldo
