/*
 * Simulates haptics by writing log lines, behind one process-wide switch that both play calls
 * check first; the continuous-support flag is only stored here for callers to ask about.
 */
#include "engine/platform/Haptics.h"

#include "engine/core/Log.h"

namespace Keldo::Engine {

namespace {
bool enabled_ = true;
bool continuousSupported_ = true;

const char* impactName(HapticImpact impact) {
    switch (impact) {
    case HapticImpact::Light: return "light";
    case HapticImpact::Medium: return "medium";
    case HapticImpact::Heavy: return "heavy";
    }
    // Reached only by a value outside the enum, such as one made by a cast; the three named
    // impacts return above.
    return "unknown";
}
} // namespace

void Haptics::setEnabled(bool enabled) {
    enabled_ = enabled;
    Log::info(str("Haptics: ", enabled ? "on" : "off"));
}

bool Haptics::enabled() { return enabled_; }

void Haptics::setContinuousSupported(bool supported) { continuousSupported_ = supported; }

bool Haptics::continuousSupported() { return continuousSupported_; }

void Haptics::playImpact(HapticImpact impact) {
    if (!enabled_) return;
    Log::info(str("Haptics: ", impactName(impact), " impact"));
}

void Haptics::playContinuous(float intensity, float sharpness, float duration) {
    if (!enabled_) return;
    Log::info(str("Haptics: continuous intensity ", intensity, " sharpness ", sharpness, " for ", duration, " s"));
}

} // namespace Keldo::Engine
