#pragma once
#include "ZorvFoundation/Utility/SingletonBehaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/VirtualJoystick.h"

namespace Keldo {

// The front of a player-moved arena: the on-screen stick, or (while the UI is being dragged)
// a drag receiver, and the main camera following the moved target.
class JoystickMainPlayer : public SingletonBehaviour<JoystickMainPlayer> {
public:
    KELDO_CLONEABLE(JoystickMainPlayer)
    JoystickMainPlayer() = default;

    Engine::Ref<Engine::VirtualJoystick> joystick;
    Engine::Ref<Engine::GameObject> dragReceiver;

    void displayJoystick();
    // Shows the stick, hides the drag receiver and makes the main camera follow `target`.
    void init(Engine::Transform* target);
    // The stick's direction at unit length; zero within 0.00001.
    Engine::Vec2 getDirectionNomalized() const;
    // Hides the stick, shows the drag receiver and stops the camera following.
    void setUiDragging();
    void remapReferences(const Engine::CloneMap& map) override {
        joystick = map.map(joystick);
        dragReceiver = map.map(dragReceiver);
    }

protected:
    JoystickMainPlayer(const JoystickMainPlayer&) = default;
};

} // namespace Keldo
