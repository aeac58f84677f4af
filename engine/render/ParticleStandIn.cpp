/*
 * Works out a dot effect afresh from a clock instead of storing dots. forEachParticle derives the
 * live dots from time_, the settings and a seeded hash, and particles, isAlive and render all go
 * through it. update moves the clock, while play, stop, clear and simulate change only the clock,
 * the playing flag and two marks that filter dots by birth time. Since no dot is stored, a changed
 * setting also changes dots already in flight.
 */
#include "engine/render/ParticleStandIn.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace Keldo::Engine {

namespace {
// Birth times are products of float steps; a stop or clear at a birth time includes it.
constexpr float kEpsilon = 1e-4f;

// A stable pseudo-random value in [0, 1) for dot `k`, channel `channel`.
float noise(uint32_t seed, int64_t k, uint32_t channel) {
    uint64_t x = (uint64_t(seed) << 32) ^ uint64_t(k) * 0x9E3779B97F4A7C15ull ^ (uint64_t(channel) << 56);
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdull;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ull;
    x ^= x >> 33;
    // 24 bits fit a float exactly, so the result cannot round up to 1.
    return float(x >> 40) / float(1ull << 24);
}
} // namespace

void ParticleStandIn::onEnable() {
    RenderComponent::onEnable();
    // Only the first enable may start the effect; a later one leaves it as it was.
    if (!awoken_) {
        awoken_ = true;
        if (playOnAwake_) play();
    }
}

void ParticleStandIn::update(float dt) {
    if (!playing_) {
        // Stopped dots fly on until they die; a paused (simulated) effect stands still.
        if (emitUntil_ >= 0 && isAlive()) time_ += dt * simulationSpeed_;
        return;
    }
    time_ += dt * simulationSpeed_;
    if (!loop_ && time_ >= duration_ + startLifetime_) playing_ = false;
}

void ParticleStandIn::play() {
    if (playing_) return;
    bool finished = !loop_ && time_ >= duration_ + startLifetime_;
    // A stopped or finished effect starts over. After simulate neither holds, unless the time
    // given was past the end, so play goes on from the simulated time.
    if (emitUntil_ >= 0 || finished) {
        time_ = 0;
        clearedAt_ = -1;
    }
    emitUntil_ = -1;
    playing_ = true;
}

void ParticleStandIn::stop() {
    // A second stop keeps the first mark. The clock still runs while dots fly on, so a later mark
    // would bring in dots born after the first stop.
    if (emitUntil_ < 0) emitUntil_ = time_;
    playing_ = false;
}

void ParticleStandIn::clear() { clearedAt_ = time_; }

void ParticleStandIn::simulate(float t) {
    time_ = t < 0 ? 0 : t;
    emitUntil_ = -1;
    clearedAt_ = -1;
    playing_ = false;
}

template <typename Visit> void ParticleStandIn::forEachParticle(Visit&& visit) const {
    const float interval = duration_ / float(maxParticles_);
    // Only dots young enough to be alive are visited. With duration 1, 8 dots and lifetime 0.6 the
    // interval is 0.125, so at time 1 first is floor(3.2) + 1 = 4 and last is 8. When looping, k
    // counts on through the cycles, so each dot keeps its own noise.
    int64_t first = int64_t(std::floor((time_ - startLifetime_) / interval)) + 1;
    int64_t last = int64_t(std::floor(time_ / interval));
    if (first < 0) first = 0;
    if (!loop_ && last > maxParticles_ - 1) last = maxParticles_ - 1;
    const Vec3 origin = transform() ? transform()->position() : Vec3{};
    for (int64_t k = first; k <= last; ++k) {
        const float born = float(k) * interval;
        const float age = time_ - born;
        if (age < 0 || age >= startLifetime_) continue;
        if (emitUntil_ >= 0 && born > emitUntil_ + kEpsilon) continue;
        if (clearedAt_ >= 0 && born <= clearedAt_ + kEpsilon) continue;
        const float angle = noise(seed_, k, 0) * 2 * Mathf::PI;
        const float speed = startSpeed_ * (0.7f + 0.6f * noise(seed_, k, 1));
        const float life = age / startLifetime_;
        Color c = Color::lerp(startColor_, Color::white(), 0.5f * noise(seed_, k, 2));
        c.a = startColor_.a * (1 - life);
        if (!visit(Particle{origin + Vec3{std::cos(angle), std::sin(angle), 0} * (speed * age), c,
                            startSize_ * (1 - 0.5f * life)}))
            return;
    }
}

std::vector<ParticleStandIn::Particle> ParticleStandIn::particles() const {
    std::vector<Particle> out;
    forEachParticle([&](const Particle& p) {
        out.push_back(p);
        return true;
    });
    return out;
}

bool ParticleStandIn::isAlive() const {
    bool alive = false;
    forEachParticle([&](const Particle&) {
        alive = true;
        return false;
    });
    return alive;
}

void ParticleStandIn::render(DrawList& out, const Camera* camera) {
    if (!camera) return;
    const float ppu = camera->pixelsPerUnit();
    forEachParticle([&](const Particle& p) {
        Vec2 c = camera->worldToScreen(p.position);
        float s = p.size * ppu;
        out.sprite({c.x - s / 2, c.y - s / 2, s, s}, "white_dot", tinted(p.color));
        return true;
    });
}

} // namespace Keldo::Engine
