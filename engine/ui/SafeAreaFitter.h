#pragma once
#include "engine/scene/Component.h"

namespace Keldo::Engine {

// Keeps its rectangle on the screen's safe area: anchors at the safe area's fractions of the
// screen, no offsets. For a direct child of a canvas.
class SafeAreaFitter : public Component {
public:
    KELDO_CLONEABLE(SafeAreaFitter)
    SafeAreaFitter() = default;
    void apply();
    void onEnable() override { apply(); }

protected:
    SafeAreaFitter(const SafeAreaFitter&) = default;
};

} // namespace Keldo::Engine
