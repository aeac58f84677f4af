#pragma once
#include "Game/Core/Enemys/Enemy.h"

namespace Keldo {

// An enemy that shoots a basic bullet at its hero target's centre from its muzzle (`spawnPoint`;
// without one the bullet starts at the target point) instead of striking; with no target it
// does not shoot. The bullet rolls the crit and deals the damage when it hits. The shot has no
// recoil.
class EnemyRanged : public Enemy {
public:
    KELDO_CLONEABLE(EnemyRanged)
    EnemyRanged() = default;

    Engine::Ref<Engine::Transform> spawnPoint;

    void attackTarget() override { shootBasicBullet(); }
    void shootBasicBullet();
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    EnemyRanged(const EnemyRanged& other) : Enemy(other), spawnPoint(other.spawnPoint) {}
};

} // namespace Keldo
