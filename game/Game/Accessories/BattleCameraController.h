#pragma once
#include "ZorvFoundation/Utility/SingletonBehaviour.h"
#include "engine/core/Object.h"
#include "engine/time/Sequence.h"

namespace Keldo::Engine {
class Camera;
}

namespace Keldo {

// Slides the battle camera along x toward the middle between the front hero and the front
// enemy. From 1 s of engine time after it starts: a move to the centre, then a pause of 0.5 game
// seconds, again and again. A move covers the distance at 0.6 units per game second in one step
// a frame, with the game clock's tick delta taken once when the move starts (so it may overshoot
// by less than one step); it waits while the run is paused, and a fight with no hero or no enemy
// leaves the camera where it is. Whatever the tracking does, after each frame's moves the camera
// keeps the front hero and the front enemy at least kFrontLineMargin inside its view (their
// middle when the two are farther apart than the view), and the rear hero's whole figure
// kRearMargin inside its left edge as far as that allows.
class BattleCameraController : public SingletonBehaviour<BattleCameraController> {
public:
    KELDO_CLONEABLE(BattleCameraController)
    BattleCameraController() = default;

    static constexpr float kSpeed = 0.6f;
    static constexpr float kTrackingPause = 0.5f;
    static constexpr float kFrontLineMargin = 1.2f;
    static constexpr float kRearMargin = 1.0f;

    void onStart() override;
    void lateUpdate(float dt) override;
    // Stops its sequences and starts the tracking anew.
    void resetCenterTracking();

protected:
    BattleCameraController(const BattleCameraController&) = default;

private:
    Engine::Sequence centerTracking();
    Engine::Ref<Engine::Camera> camera_;
    Engine::Sequence moveToCenter();
};

} // namespace Keldo
