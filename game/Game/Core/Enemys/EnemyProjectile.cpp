/*
 * Ages a bullet by the run clock's ticks and drives its explosion effect from the same age.
 * setOwner rewinds the effect to its start but leaves the timer alone.
 */
#include "Game/Core/Enemys/EnemyProjectile.h"

#include "Game/Core/Enemys/Enemy.h"
#include "engine/render/ParticleStandIn.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Keldo {

void EnemyProjectile::remapReferences(const Engine::CloneMap& map) { fxExplosion = map.map(fxExplosion); }

Enemy* EnemyProjectile::owner() const { return owner_.get(); }

void EnemyProjectile::setOwner(Enemy* enemy) {
    owner_ = Engine::Ref<Enemy>(enemy);
    if (Engine::ParticleStandIn* fx = fxExplosion.get()) fx->simulate(0);
}

void EnemyProjectile::onEnable() {
    // An expired bullet switched on again would otherwise keep 0 s left and never expire.
    if (lifetimeLeft_ <= 0.f) {
        lifetimeLeft_ = kLifetime;
        elapsedTime_ = 0;
    }
    RunClockMember::onEnable();
}

void EnemyProjectile::onGameFrame() {
    const float dt = RunClock::tickTime();
    if (lifetimeLeft_ > 0.f) {
        lifetimeLeft_ -= dt;
        // Runs once per life: with 0.01 s left, a 0.016 s tick gives -0.006, the bullet goes off
        // and the time is set to 0, which onEnable reads as used up.
        if (lifetimeLeft_ <= 0.f) {
            gameObject()->setActive(false);
            transform()->setLocalPosition({});
            lifetimeLeft_ = 0;
        }
    }
    elapsedTime_ += dt;
    if (Engine::ParticleStandIn* fx = fxExplosion.get()) fx->simulate(elapsedTime_);
}

} // namespace Keldo
