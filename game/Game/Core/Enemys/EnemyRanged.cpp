/*
 * Replaces the strike with a bullet from the shared pooler, aimed at where the target stands at
 * the moment of the shot.
 */
#include "Game/Core/Enemys/EnemyRanged.h"

#include "Game/Core/Heroes/HeroBattleToon.h"
#include "Game/Core/ProjectilePooler.h"
#include "engine/scene/Transform.h"

namespace Keldo {

void EnemyRanged::remapReferences(const Engine::CloneMap& map) {
    Enemy::remapReferences(map);
    spawnPoint = map.map(spawnPoint);
}

void EnemyRanged::shootBasicBullet() {
    const HeroBattleToon* target = heroTarget();
    const Engine::Vec3 to = target ? target->getCenterPoint() : Engine::Vec3{};
    // A zero vector stands for no target, so a centre within 0.00001 of the world origin is not
    // shot at either.
    if (to.x * to.x + to.y * to.y + to.z * to.z <= 1e-10f) return;
    const Engine::Vec3 from = spawnPoint ? spawnPoint->position() : to;
    if (ProjectilePooler* pooler = ProjectilePooler::instance()) pooler->pullBulletBasic(this, from, to);
}

} // namespace Keldo
