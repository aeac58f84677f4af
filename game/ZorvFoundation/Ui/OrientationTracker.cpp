/*
 * Runs one endless sequence, started by onStart, that polls the reported orientation and passes a
 * change on to the screen and the event bus.
 */
#include "ZorvFoundation/Ui/OrientationTracker.h"

#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/MetaEvents.h"

namespace Keldo {

void OrientationTracker::onStart() { startSequence(trackOrientation()); }

Engine::Sequence OrientationTracker::trackOrientation() {
    // Seeded from the screen itself, so a first reading equal to it raises no event.
    currentOrientation = Device::screenOrientation();
    while (true) {
        co_await Engine::waitSeconds(kPollInterval);
        const DisplayOrientation read = readOrientation();
        if (read != currentOrientation) {
            // Stored before the call, because onOrientationChanged reads the field.
            currentOrientation = read;
            onOrientationChanged();
        }
    }
}

DisplayOrientation OrientationTracker::readOrientation() const {
    if (runningInEditor && debugEditorOrientation) return simulateOrientation;
    switch (deviceOrientation) {
    case DeviceOrientation::Portrait:
    case DeviceOrientation::PortraitUpsideDown:
    case DeviceOrientation::LandscapeLeft:
    // The number is carried over unchanged, so DisplayOrientation must number these four as
    // DeviceOrientation does.
    case DeviceOrientation::LandscapeRight: return DisplayOrientation(int(deviceOrientation));
    default: return currentOrientation;
    }
}

void OrientationTracker::onOrientationChanged() {
    if (!onlyTriggerEvent) Device::setScreenOrientation(currentOrientation);
    EventBus::TriggerEvent(ScreenOrientationChangedEvent{currentOrientation});
}

} // namespace Keldo
