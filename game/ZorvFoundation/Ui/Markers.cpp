/*
 * Applies badge requests to the wired scene objects: alarms and locks switch objects on and off,
 * icons swap a sprite, levels and lock texts write a label. Unset references are skipped. Apart
 * from the custom level formats no request is remembered; it acts on the scene at once.
 */
#include "ZorvFoundation/Ui/Markers.h"

#include "ZorvFoundation/Utility/StringUtils.h"
#include "engine/scene/GameObject.h"

namespace Keldo {

namespace {
void setActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* o = object.get()) o->setActive(active);
}
} // namespace

void MarkerAlarm::setAlarm(bool hasAlarm) { setActive(alarm, hasAlarm); }

void MarkerIcon::setIcon(const std::string& icon) {
    if (Engine::Image* image = markerIcon.get()) image->setSprite(icon);
}

void MarkerLevel::initFormat(MarkerLevelFormat type, const std::string& format) {
    // The map is made on the first custom format. A label already written keeps its text until the
    // next setLevel.
    if (!customFormats) customFormats.emplace();
    (*customFormats)[type] = format;
}

void MarkerLevel::setLevel(int level, MarkerLevelFormat type) {
    std::string format;
    // A custom format for the requested kind wins; otherwise level 7 gives "Level 7", "Lv.7" or
    // "7", the last also for an unlisted kind.
    if (customFormats && customFormats->contains(type))
        format = customFormats->at(type);
    else if (type == MarkerLevelFormat::LongText)
        format = kLongTextFormat;
    else if (type == MarkerLevelFormat::ShortText)
        format = kShortTextFormat;
    else
        format = kNumberOnlyFormat;
    if (Engine::Text* text = textLevel.get()) text->setText(StringUtils::FormatString(format, level));
}

void MarkerLocking::initLockedContent(const std::string& lockedContent) {
    Engine::Text* text = textLockedContent.get();
    if (text && !lockedContent.empty()) text->setText(lockedContent);
}

void MarkerLockingSingle::setLocked(bool isLocked) { setActive(markerLocked, isLocked); }

void MarkerLockingSingle::remapReferences(const Engine::CloneMap& map) {
    // Without the base call the clone's text label would not be remapped.
    MarkerLocking::remapReferences(map);
    markerLocked = map.map(markerLocked);
}

void MarkerLockingDouble::setLocked(bool isLocked) {
    for (const auto& o : listUnlocked) setActive(o, !isLocked);
    // Locked objects are set last, so one present in both lists follows isLocked.
    for (const auto& o : listLocked) setActive(o, isLocked);
}

void MarkerLockingDouble::remapReferences(const Engine::CloneMap& map) {
    MarkerLocking::remapReferences(map);
    for (auto& o : listUnlocked) o = map.map(o);
    for (auto& o : listLocked) o = map.map(o);
}

} // namespace Keldo
