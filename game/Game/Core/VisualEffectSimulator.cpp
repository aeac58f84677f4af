/*
 * Runs particle effects by the game's time in two ways: one feeds them an absolute time from a
 * frame loop, the other only sets their simulation speed.
 */
#include "Game/Core/VisualEffectSimulator.h"

#include "Game/Core/GcVanto.h"
#include "Helper/BattleSession.h"
#include "engine/render/ParticleStandIn.h"

namespace Keldo {

using namespace Engine;

void VisualEffectSimulator::play() {
    if (isActiveAndEnabled()) startSequence(playback());
}

Sequence VisualEffectSimulator::playback() {
    t_ = 0.f;
    simulate(0.f);
    while (true) {
        GcVanto* gc = GcVanto::instance();
        if (gc)
            co_await gc->waitWhilePausing();
        else
            co_await nextFrame();
        // Looked up again because the controller may have changed or gone during the wait; without
        // one the time stands still.
        gc = GcVanto::instance();
        t_ += gc ? gc->deltaTime() : 0.f;
        simulate(t_);
    }
}

void ParticleEffectSimulator::simulate(float time) {
    for (const auto& p : listParticle)
        if (ParticleStandIn* particle = p.get()) particle->simulate(time);
}

void TimedParticle::onEnable() {
    // The stored scale starts at 0, so the first enabling applies any other speed; later ones skip
    // an unchanged speed.
    if (timeScale_ != BattleSession::timeScale()) updateTimeScale();
}

void TimedParticle::updateTimeScale() {
    timeScale_ = BattleSession::timeScale();
    for (const auto& p : listParticle)
        if (ParticleStandIn* particle = p.get()) particle->setSimulationSpeed(timeScale_);
}

} // namespace Keldo
