#pragma once
#include "ZorvFoundation/Utility/Device.h"
#include "engine/scene/Component.h"

namespace Keldo {

// How the device is held, as its sensors report it. Only the four upright values turn the screen.
enum class DeviceOrientation { Unknown = 0, Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4, FaceUp = 5, FaceDown = 6 };

// Follows the device's orientation for as long as it lives: every 0.5 s of scaled time it reads
// the orientation and, on a change, turns the screen (unless onlyTriggerEvent) and raises
// ScreenOrientationChangedEvent. Face-up, face-down and unknown readings keep the current one.
class OrientationTracker : public Engine::Component {
public:
    KELDO_CLONEABLE(OrientationTracker)
    OrientationTracker() = default;

    static constexpr float kPollInterval = 0.5f;

    bool debugEditorOrientation = false;
    DisplayOrientation simulateOrientation = DisplayOrientation::Portrait;
    bool onlyTriggerEvent = false;
    DisplayOrientation currentOrientation = DisplayOrientation::Portrait;

    // What the platform reports; a desktop window stays upright.
    inline static DeviceOrientation deviceOrientation = DeviceOrientation::Portrait;
    // The editor's simulation: set only by development tools.
    inline static bool runningInEditor = false;

    void onStart() override;

protected:
    OrientationTracker(const OrientationTracker&) = default;

private:
    Engine::Sequence trackOrientation();
    DisplayOrientation readOrientation() const;
    void onOrientationChanged();
};

} // namespace Keldo
