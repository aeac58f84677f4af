#pragma once
#include "engine/scene/Component.h"

namespace Keldo {

// Switches its own object off `time` seconds after each enabling; switching it off earlier
// cancels the pending switch.
class AutoInactiveTimer : public Engine::Component {
public:
    KELDO_CLONEABLE(AutoInactiveTimer)
    AutoInactiveTimer() = default;

    float time = 0.f; // seconds of scaled time

    void onEnable() override;

protected:
    AutoInactiveTimer(const AutoInactiveTimer&) = default;
};

} // namespace Keldo
