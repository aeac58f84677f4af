/*
 * Switches the arena between moving by stick and dragging the UI. init and setUiDragging are
 * opposites and can follow one another; a missing stick, receiver or camera is skipped.
 */
#include "Game/Core/JoystickMainPlayer.h"

#include <cmath>

#include "Game/Core/ObjectFollower2D.h"
#include "ZorvFoundation/Utility/BehaviourExtensions.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace Keldo {

namespace {
void setActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* o = object.get()) o->setActive(active);
}
} // namespace

void JoystickMainPlayer::displayJoystick() {
    if (Engine::VirtualJoystick* stick = joystick.get()) stick->gameObject()->setActive(true);
}

void JoystickMainPlayer::init(Engine::Transform* target) {
    displayJoystick();
    setActive(dragReceiver, false);
    if (Engine::Camera* camera = Engine::Camera::main())
        BehaviourExtensions::addUniqueComponent<ObjectFollower2D>(camera->gameObject())->setTarget(target);
}

Engine::Vec2 JoystickMainPlayer::getDirectionNomalized() const {
    const Engine::VirtualJoystick* stick = joystick.get();
    if (!stick) return {};
    const Engine::Vec2 d = stick->direction();
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // Tiny lengths give zero, since dividing by a zero length would yield NaN. A stick at {3, 4}
    // has length 5 and returns {0.6, 0.8}.
    return length <= 0.00001f ? Engine::Vec2{} : d * (1.f / length);
}

void JoystickMainPlayer::setUiDragging() {
    if (Engine::VirtualJoystick* stick = joystick.get()) stick->gameObject()->setActive(false);
    setActive(dragReceiver, true);
    // A follower left in place would keep pulling the camera back to its target each frame; init
    // adds one again.
    if (Engine::Camera* camera = Engine::Camera::main())
        if (auto* follower = camera->gameObject()->getComponent<ObjectFollower2D>()) Engine::destroy(follower);
}

} // namespace Keldo
