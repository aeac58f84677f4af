#pragma once

namespace Keldo {

// Haptic feedback, played only while SettingsStore::isVibrationEnabled.
class VibrationHelper {
public:
    static constexpr float kContinuousIntensity = 0.9f;
    static constexpr float kContinuousSharpness = 0.9f;

    static void vibrateLight();
    static void vibrateMedium();
    static void vibrateHeavy();
    // A heavy impact on devices without continuous haptics.
    static void vibrateContinousHeavy(float duration);
    // Switches the haptics library as a whole.
    static void setHapticEnabled(bool isEnabled);
};

} // namespace Keldo
