#pragma once
#include "Game/Core/RunClockMember.h"
#include "engine/core/Math.h"
#include "engine/physics/ContactHandler2D.h"

namespace Keldo {

namespace Engine {
class ParticleStandIn;
}
class Enemy;

// A self-timed enemy bullet that a template can carry: while on it ages on the run's game
// clock, its effect simulated to its age, and after 3 game seconds it switches itself off back
// at its parent's origin. Switching it on again starts a new 3 s life. Contacts do nothing.
class EnemyProjectile : public RunClockMember, public Engine::IContactHandler2D {
public:
    KELDO_CLONEABLE(EnemyProjectile)
    EnemyProjectile() = default;

    static constexpr float kLifetime = 3.f;

    Engine::Ref<Engine::ParticleStandIn> fxExplosion;

    float lifetimeLeft() const { return lifetimeLeft_; }
    void setLifetimeLeft(float value) { lifetimeLeft_ = value; }
    float movementSpeed() const { return movementSpeed_; }
    void setMovementSpeed(float value) { movementSpeed_ = value; }
    float elapsedTime() const { return elapsedTime_; }
    Enemy* owner() const;
    void setOwner(Enemy* enemy);

    void onEnable() override;
    void onGameFrame() override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    EnemyProjectile(const EnemyProjectile& other) : RunClockMember(other), fxExplosion(other.fxExplosion) {}

private:
    float lifetimeLeft_ = kLifetime;
    float movementSpeed_ = 7.f;
    float elapsedTime_ = 0;
    Engine::Ref<Enemy> owner_;
};

} // namespace Keldo
