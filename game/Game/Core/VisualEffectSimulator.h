#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/time/Sequence.h"

namespace Keldo::Engine {
class ParticleStandIn;
}

namespace Keldo {

// An effect driven by the run's game clock: `play` re-simulates it from its start up to the game
// time played so far on every frame the run is not paused, so it freezes with a pause and speeds
// up with the game speed. It ends with its object.
class VisualEffectSimulator : public Engine::Component {
public:
    KELDO_CLONEABLE(VisualEffectSimulator)
    VisualEffectSimulator() = default;

    virtual void simulate(float) {}
    void play();
    float playedTime() const { return t_; }

protected:
    VisualEffectSimulator(const VisualEffectSimulator&) = default;

private:
    Engine::Sequence playback();
    float t_ = 0.f;
};

class ParticleEffectSimulator : public VisualEffectSimulator {
public:
    KELDO_CLONEABLE(ParticleEffectSimulator)
    ParticleEffectSimulator() = default;

    std::vector<Engine::Ref<Engine::ParticleStandIn>> listParticle;
    void simulate(float time) override;

protected:
    ParticleEffectSimulator(const ParticleEffectSimulator&) = default;
};

// Plays its particle effects at the game speed in force when it is enabled.
class TimedParticle : public Engine::Component {
public:
    KELDO_CLONEABLE(TimedParticle)
    TimedParticle() = default;

    std::vector<Engine::Ref<Engine::ParticleStandIn>> listParticle;

    void onEnable() override;
    void updateTimeScale();
    float timeScale() const { return timeScale_; }

protected:
    TimedParticle(const TimedParticle&) = default;

private:
    float timeScale_ = 0.f;
};

} // namespace Keldo
