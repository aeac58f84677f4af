#pragma once

namespace Keldo::Engine {

enum class HapticImpact { Light, Medium, Heavy };

// The device's haptics, simulated: each effect that would play is written to the log instead.
// While switched off as a whole nothing plays and nothing is logged.
class Haptics {
public:
    static void setEnabled(bool enabled);
    static bool enabled();
    // Devices without continuous haptics; on by default.
    static void setContinuousSupported(bool supported);
    static bool continuousSupported();

    static void playImpact(HapticImpact impact);
    // Intensity and sharpness in [0, 1]; duration in seconds.
    static void playContinuous(float intensity, float sharpness, float duration);
};

} // namespace Keldo::Engine
