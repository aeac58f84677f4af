/*
 * Gives a cell one MarkerSetter to talk to, while the badges stay separate components on the same
 * object. The manager has no fields of its own, so it needs no remapReferences override.
 */
#pragma once
#include "ZorvFoundation/Ui/MarkerSetter.h"
#include "engine/scene/Component.h"

namespace Keldo {

// Forwards a cell's badge requests to the badge components on its own object.
class MarkerManager : public Engine::Component, public MarkerSetter {
public:
    KELDO_CLONEABLE(MarkerManager)
    MarkerManager() = default;

    // The returned reference is the manager itself, so setMarkerLocked(true).setMarkerAlarm(false)
    // addresses two badges in one statement.
    MarkerSetter& setMarkerIcon(const std::string& icon) override;
    MarkerSetter& initMarkerLevel(MarkerLevelFormat type, const std::string& format) override;
    MarkerSetter& setMarkerLevel(int level, MarkerLevelFormat markerType) override;
    MarkerSetter& setMarkerLocked(bool isLocked) override;
    MarkerSetter& initLockedContent(const std::string& lockedContent) override;
    MarkerSetter& setMarkerAlarm(bool hasAlarm) override;

protected:
    MarkerManager(const MarkerManager&) = default;
};

} // namespace Keldo
