/*
 * Turns vibration requests into haptic calls, with the player's setting read afresh on each
 * request, so a change applies from the next one. The long vibration also asks the device what it
 * supports before choosing an effect. Switching the library as a whole bypasses that setting.
 */
#include "Helper/VibrationHelper.h"

#include "Helper/SettingsStore.h"
#include "engine/platform/Haptics.h"

namespace Keldo {

using Engine::HapticImpact;
using Engine::Haptics;

void VibrationHelper::vibrateLight() {
    if (SettingsStore::isVibrationEnabled()) Haptics::playImpact(HapticImpact::Light);
}

void VibrationHelper::vibrateMedium() {
    if (SettingsStore::isVibrationEnabled()) Haptics::playImpact(HapticImpact::Medium);
}

void VibrationHelper::vibrateHeavy() {
    if (SettingsStore::isVibrationEnabled()) Haptics::playImpact(HapticImpact::Heavy);
}

void VibrationHelper::vibrateContinousHeavy(float duration) {
    if (!SettingsStore::isVibrationEnabled()) return;
    if (Haptics::continuousSupported())
        Haptics::playContinuous(kContinuousIntensity, kContinuousSharpness, duration);
    else
        Haptics::playImpact(HapticImpact::Heavy);
}

void VibrationHelper::setHapticEnabled(bool isEnabled) { Haptics::setEnabled(isEnabled); }

} // namespace Keldo
