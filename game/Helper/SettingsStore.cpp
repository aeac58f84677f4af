/*
 * Loads the player's settings into static members and writes each change back to its store. The
 * getters read those members, so init has to run before they reflect saved values. The tutorial
 * flag is the exception: it is read from the preference store on each call.
 */
#include "Helper/SettingsStore.h"

#include "ZorvFoundation/Utility/Saturated.h"
#include "Helper/VibrationHelper.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/MetaEvents.h"
#include "engine/core/Random.h"
#include "engine/store/PreferenceStore.h"

namespace Keldo {

using Engine::PlainSettings;
using Engine::PreferenceStore;

void SettingsStore::init() {
    soundFx_ = PlainSettings::getFloat(kSoundFxKey, 1.f);
    music_ = PlainSettings::getFloat(kMusicKey, 1.f);
    // A missing entry counts as on, and so does any stored number above 0.
    isVibrationEnabled_ = PlainSettings::getInt(kVibrationKey, 1) > 0;
    isNotificationsEnabled_ = PlainSettings::getInt(kNotificationsKey, 1) > 0;
    VibrationHelper::setHapticEnabled(isVibrationEnabled_);

    uuid_ = PreferenceStore::getInt(kUuidKey, 0);
    // 0 stands for no id yet. New ids are drawn from kUuidMin up, so a stored one is kept on later
    // starts.
    if (uuid_ == 0) {
        uuid_ = Engine::Random::range(kUuidMin, kUuidMax + 1);
        PreferenceStore::setInt(kUuidKey, uuid_);
    }
    sessionCount_ = saturatedAdd(PreferenceStore::getInt(kSessionCountKey, 0), 1);
    PreferenceStore::setInt(kSessionCountKey, sessionCount_);
    // One save covers both the id and the session count.
    PreferenceStore::save();
}

void SettingsStore::setSoundFxVolume(float value) {
    // Compared before the member is overwritten. An unchanged value is still written and saved,
    // but raises no event.
    const bool changed = value != soundFx_;
    soundFx_ = value;
    PlainSettings::setFloat(kSoundFxKey, value);
    PlainSettings::save();
    // Raised last, so a listener that calls soundFx() gets the new volume.
    if (changed) EventBus::TriggerEvent(UpdateSoundFxVolumeEvent{});
}

void SettingsStore::setMusicVolume(float value) {
    const bool changed = value != music_;
    music_ = value;
    PlainSettings::setFloat(kMusicKey, value);
    PlainSettings::save();
    if (changed) EventBus::TriggerEvent(UpdateMusicVolumeEvent{});
}

void SettingsStore::setVibration(bool isEnabled) {
    isVibrationEnabled_ = isEnabled;
    VibrationHelper::setHapticEnabled(isEnabled);
    PlainSettings::setInt(kVibrationKey, isEnabled ? 1 : 0);
    PlainSettings::save();
}

void SettingsStore::setNotification(bool isEnabled) {
    isNotificationsEnabled_ = isEnabled;
    PlainSettings::setInt(kNotificationsKey, isEnabled ? 1 : 0);
    PlainSettings::save();
}

bool SettingsStore::hasPresentedTutorial() { return PreferenceStore::getBool(kPresentedTutorialKey, false); }

void SettingsStore::setPresentedTutorial() {
    PreferenceStore::setBool(kPresentedTutorialKey, true);
    PreferenceStore::save();
}

} // namespace Keldo
