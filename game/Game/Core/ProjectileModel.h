#pragma once
#include "Game/Core/Character.h"
#include "Game/Core/RunClockMember.h"
#include "engine/core/Math.h"

namespace Keldo {

// A spell-kit projectile on the run's per-tick list: it ages by the game clock's tick and goes
// back to its pool when its life time runs out. One with no life time left does nothing.
class ProjectileModel : public RunClockMember {
public:
    Engine::Ref<Engine::Transform> scaler;
    Engine::Vec3 direction{};
    float lifeLeft = 0;
    Engine::Ref<Character> owner;
    int projectileIndex = 0;
    bool isCrit = false;
    Engine::Vec3 targetPosition{};
    int penetrationLeft = 0;

    void onGameFrame() override;
    virtual void returnToPool() = 0;
    virtual void setMovementDirectionNormalized(Engine::Vec3 value) { direction = value; }
    virtual void onExpired() {}
    virtual float getLifeTime() const = 0;
    // The unit vector from here to the target; zero within 0.00001.
    virtual Engine::Vec3 getDirectionToTarget() const;
    // Crit is drawn from the owner's crit rate; penetration is the owner's.
    virtual void setData(Character* newOwner, int newProjectileIndex, Engine::Vec3 newTargetPosition);
    void setPenetrationLeft(int count) { penetrationLeft = count; }

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ProjectileModel() = default;
    ProjectileModel(const ProjectileModel& other);
};

// Flies at 8 units a game second towards its target, landing on it; lives 4 s.
class ProjectileHero : public ProjectileModel {
public:
    KELDO_CLONEABLE(ProjectileHero)
    ProjectileHero() = default;
    static constexpr float kSpeed = 8.f;

    void onGameFrame() override;
    void returnToPool() override;
    float getLifeTime() const override { return 4.f; }
    void moveToTarget();

protected:
    ProjectileHero(const ProjectileHero&) = default;
};

// Stays where it is; a concrete spell gives it a life time and a movement.
class SpellProjectile : public ProjectileModel {
public:
    KELDO_CLONEABLE(SpellProjectile)
    SpellProjectile() = default;

    void returnToPool() override;
    float getLifeTime() const override { return 0.f; }
    Engine::Vec3 getDirectionToTarget() const override { return {}; }

protected:
    SpellProjectile(const SpellProjectile&) = default;
};

} // namespace Keldo
