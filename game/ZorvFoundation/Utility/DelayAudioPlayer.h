#pragma once
#include "engine/scene/Component.h"
#include "engine/time/Sequence.h"

namespace Keldo {

// Each time it is enabled, plays its object's own sound source after `delay` seconds of the
// sound clock (at once for 0).
class DelayAudioPlayer : public Engine::Component {
public:
    KELDO_CLONEABLE(DelayAudioPlayer)
    DelayAudioPlayer() = default;

    float delay = 0.f;

    void onEnable() override;

protected:
    DelayAudioPlayer(const DelayAudioPlayer&) = default;

private:
    Engine::Sequence playAfter(float seconds);
    void playOwnSource();
};

} // namespace Keldo
