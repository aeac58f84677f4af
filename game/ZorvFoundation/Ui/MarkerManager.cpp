/*
 * Passes each badge request to a component on the same object that implements the matching
 * interface, then returns itself for chaining. The lookup is made on every call and the manager
 * keeps no badge pointer, so it has nothing to update when badges change.
 */
#include "ZorvFoundation/Ui/MarkerManager.h"

#include "ZorvFoundation/Utility/BehaviourExtensions.h"

namespace Keldo {

namespace {
// T cannot be deduced from the arguments, so callers name it. The callback runs before forward
// returns, which lets the lambdas capture parameters by reference.
template <typename T, typename F> void forward(const Engine::GameObject* object, F&& call) {
    T* marker = nullptr;
    if (BehaviourExtensions::tryGetInterface<T>(object, marker)) call(*marker);
}
} // namespace

MarkerSetter& MarkerManager::setMarkerIcon(const std::string& icon) {
    forward<IconMarkerSetter>(gameObject(), [&](IconMarkerSetter& m) { m.setIcon(icon); });
    return *this;
}

MarkerSetter& MarkerManager::initMarkerLevel(MarkerLevelFormat type, const std::string& format) {
    forward<LevelMarkerSetter>(gameObject(), [&](LevelMarkerSetter& m) { m.initFormat(type, format); });
    return *this;
}

MarkerSetter& MarkerManager::setMarkerLevel(int level, MarkerLevelFormat markerType) {
    forward<LevelMarkerSetter>(gameObject(), [&](LevelMarkerSetter& m) { m.setLevel(level, markerType); });
    return *this;
}

MarkerSetter& MarkerManager::setMarkerLocked(bool isLocked) {
    forward<LockMarkerSetter>(gameObject(), [&](LockMarkerSetter& m) { m.setLocked(isLocked); });
    return *this;
}

MarkerSetter& MarkerManager::initLockedContent(const std::string& lockedContent) {
    forward<LockMarkerSetter>(gameObject(), [&](LockMarkerSetter& m) { m.initLockedContent(lockedContent); });
    return *this;
}

MarkerSetter& MarkerManager::setMarkerAlarm(bool hasAlarm) {
    forward<AlarmMarkerSetter>(gameObject(), [&](AlarmMarkerSetter& m) { m.setAlarm(hasAlarm); });
    return *this;
}

} // namespace Keldo
