/*
 * Holds the scene references behind each kind of badge and implements the matching setter
 * interface. A request arrives through the interface and acts on the referenced objects;
 * remapReferences passes those references through the clone map. MarkerLocking carries the text
 * part shared by both lock badges and leaves the locked look to its two subclasses.
 */
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ZorvFoundation/Ui/MarkerSetter.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Keldo {

// The badges a list cell may carry, each wired in its template. MarkerManager reaches them.

class MarkerAlarm : public Engine::Component, public AlarmMarkerSetter {
public:
    KELDO_CLONEABLE(MarkerAlarm)
    MarkerAlarm() = default;
    Engine::Ref<Engine::GameObject> alarm;
    void setAlarm(bool hasAlarm) override;
    // A new reference field must be mapped here too, since the defaulted copy constructor takes
    // over the source's reference as it stands.
    void remapReferences(const Engine::CloneMap& map) override { alarm = map.map(alarm); }

protected:
    MarkerAlarm(const MarkerAlarm&) = default;
};

class MarkerIcon : public Engine::Component, public IconMarkerSetter {
public:
    KELDO_CLONEABLE(MarkerIcon)
    MarkerIcon() = default;
    // setIcon hands its string to this image as the sprite; while unset, the request is ignored.
    Engine::Ref<Engine::Image> markerIcon;
    void setIcon(const std::string& icon) override;
    void remapReferences(const Engine::CloneMap& map) override { markerIcon = map.map(markerIcon); }

protected:
    MarkerIcon(const MarkerIcon&) = default;
};

// Formats set by initFormat replace the built-in one of their kind for every later setLevel.
class MarkerLevel : public Engine::Component, public LevelMarkerSetter {
public:
    KELDO_CLONEABLE(MarkerLevel)
    MarkerLevel() = default;
    // {0} is replaced by the level, so a custom format needs the same placeholder to show it.
    static constexpr const char* kNumberOnlyFormat = "{0}";
    static constexpr const char* kShortTextFormat = "Lv.{0}";
    static constexpr const char* kLongTextFormat = "Level {0}";

    Engine::Ref<Engine::Text> textLevel;
    // Empty until the first initFormat. The copy constructor copies the map, so a copy made
    // afterwards starts with the same custom formats.
    std::optional<std::map<MarkerLevelFormat, std::string>> customFormats;

    void initFormat(MarkerLevelFormat type, const std::string& format) override;
    void setLevel(int level, MarkerLevelFormat type) override;
    void remapReferences(const Engine::CloneMap& map) override { textLevel = map.map(textLevel); }

protected:
    MarkerLevel(const MarkerLevel&) = default;
};

// A lock badge; an empty locked-content text keeps the label's previous text.
class MarkerLocking : public Engine::Component, public LockMarkerSetter {
public:
    Engine::Ref<Engine::Text> textLockedContent;
    void initLockedContent(const std::string& lockedContent) override;
    void remapReferences(const Engine::CloneMap& map) override { textLockedContent = map.map(textLockedContent); }

protected:
    // Protected, as the class leaves setLocked unimplemented and serves only as a base.
    MarkerLocking() = default;
    MarkerLocking(const MarkerLocking&) = default;
};

// Shows one object while locked and hides it otherwise; nothing takes its place when unlocked.
class MarkerLockingSingle : public MarkerLocking {
public:
    KELDO_CLONEABLE(MarkerLockingSingle)
    MarkerLockingSingle() = default;
    Engine::Ref<Engine::GameObject> markerLocked;
    void setLocked(bool isLocked) override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    MarkerLockingSingle(const MarkerLockingSingle&) = default;
};

// Swaps an unlocked look for a locked one.
class MarkerLockingDouble : public MarkerLocking {
public:
    KELDO_CLONEABLE(MarkerLockingDouble)
    MarkerLockingDouble() = default;
    // The lists may differ in length and either may be empty; setLocked runs through each on its
    // own.
    std::vector<Engine::Ref<Engine::GameObject>> listUnlocked, listLocked;
    void setLocked(bool isLocked) override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    MarkerLockingDouble(const MarkerLockingDouble&) = default;
};

} // namespace Keldo
