#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/RenderComponent.h"

namespace Keldo::Engine {

// A stand-in for a particle effect: a burst of small coloured dots flying out from the
// transform. What is shown is a pure function of the effect's time, so `simulate(t)` gives
// exactly the same picture as playing for t seconds. Emission: `maxParticles` dots spread
// evenly over `duration` (each cycle again when looping); each lives `startLifetime` seconds.
//
// Playing advances the time by the frame's scaled time x `simulationSpeed`. A non-looping
// effect stops playing once its last dot has died. `stop` ends the emission (live dots fly
// on), `clear` removes the live dots, `simulate` pauses the effect at the given time.
class ParticleStandIn : public RenderComponent {
public:
    KELDO_CLONEABLE(ParticleStandIn)

    struct Particle {
        Vec3 position; // world
        Color color;
        float size;    // world units
    };

    void onEnable() override;
    void update(float dt) override;

    void play();
    void stop();
    void clear();
    // Restarts and runs the effect from its start to `t` seconds of its own time, then pauses it.
    void simulate(float t);

    bool isPlaying() const { return playing_; }
    bool isAlive() const;
    float time() const { return time_; }

    float duration() const { return duration_; }
    void setDuration(float d) { duration_ = d > 0.01f ? d : 0.01f; }
    bool loop() const { return loop_; }
    void setLoop(bool l) { loop_ = l; }
    float simulationSpeed() const { return simulationSpeed_; }
    void setSimulationSpeed(float s) { simulationSpeed_ = s; }
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool p) { playOnAwake_ = p; }
    int maxParticles() const { return maxParticles_; }
    void setMaxParticles(int n) { maxParticles_ = n < 1 ? 1 : n; }
    float startLifetime() const { return startLifetime_; }
    void setStartLifetime(float l) { startLifetime_ = l > 0.01f ? l : 0.01f; }
    float startSpeed() const { return startSpeed_; }
    void setStartSpeed(float s) { startSpeed_ = s; }
    float startSize() const { return startSize_; }
    void setStartSize(float s) { startSize_ = s; }
    Color startColor() const { return startColor_; }
    void setStartColor(Color c) { startColor_ = c; }
    uint32_t seed() const { return seed_; }
    void setSeed(uint32_t s) { seed_ = s; }

    // The live dots at the current time.
    std::vector<Particle> particles() const;
    void render(DrawList& out, const Camera* camera) override;

private:
    // Calls `visit` with each live dot, in birth order, building no list; stops when it returns false.
    template <typename Visit> void forEachParticle(Visit&& visit) const;

    float time_ = 0;
    float emitUntil_ = -1;  // below 0: emitting as set up
    float clearedAt_ = -1;  // dots born at or before this are gone
    bool playing_ = false;
    bool awoken_ = false;
    float duration_ = 1;
    bool loop_ = true;
    float simulationSpeed_ = 1;
    bool playOnAwake_ = true;
    int maxParticles_ = 8;
    float startLifetime_ = 0.6f;
    float startSpeed_ = 2;
    float startSize_ = 0.15f;
    Color startColor_ = Color::rgba8(255, 200, 80);
    uint32_t seed_ = 0;
};

} // namespace Keldo::Engine
