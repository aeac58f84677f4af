#pragma once
#include "engine/time/Time.h"

namespace Keldo {

// The clock every sound delay is counted on: the engine's scaled time, which the engine's own
// time scale slows or stops. The run's time scale is applied on top by the manager only.
class SoundClock {
public:
    static const Engine::Clock& clock() { return Engine::Time::scaled(); }
};

} // namespace Keldo
