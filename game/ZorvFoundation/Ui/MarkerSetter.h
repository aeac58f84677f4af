#pragma once
#include <cstdint>
#include <string>

namespace Keldo {

// How a level badge writes its level.
enum class MarkerLevelFormat : int32_t { NumberOnly = 0, ShortText = 1, LongText = 2 };

// What each kind of badge on a list cell can be asked; a badge component implements one.
class AlarmMarkerSetter {
public:
    virtual ~AlarmMarkerSetter() = default;
    virtual void setAlarm(bool hasAlarm) = 0;
};

class IconMarkerSetter {
public:
    virtual ~IconMarkerSetter() = default;
    virtual void setIcon(const std::string& icon) = 0;
};

class LevelMarkerSetter {
public:
    virtual ~LevelMarkerSetter() = default;
    virtual void initFormat(MarkerLevelFormat type, const std::string& format) = 0;
    virtual void setLevel(int level, MarkerLevelFormat type) = 0;
};

class LockMarkerSetter {
public:
    virtual ~LockMarkerSetter() = default;
    virtual void initLockedContent(const std::string& lockedContent) = 0;
    virtual void setLocked(bool isLocked) = 0;
};

// How a cell talks to all of its badges at once. Each call goes to the badge that takes it,
// is ignored when the cell has no such badge, and returns the setter so calls chain.
class MarkerSetter {
public:
    virtual ~MarkerSetter() = default;
    virtual MarkerSetter& setMarkerIcon(const std::string& icon) = 0;
    virtual MarkerSetter& initMarkerLevel(MarkerLevelFormat type, const std::string& format) = 0;
    virtual MarkerSetter& setMarkerLevel(int level, MarkerLevelFormat markerType) = 0;
    virtual MarkerSetter& setMarkerLocked(bool isLocked) = 0;
    virtual MarkerSetter& initLockedContent(const std::string& lockedContent) = 0;
    virtual MarkerSetter& setMarkerAlarm(bool hasAlarm) = 0;
};

} // namespace Keldo
