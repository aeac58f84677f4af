/*
 * Ages spell-kit projectiles by the run clock, aims them at a point and moves the hero kind
 * towards it. setData arms a projectile by filling lifeLeft; ticks then spend it, and the one that
 * uses it up calls onExpired before returnToPool. A lifeLeft of zero or less marks an idle
 * projectile.
 */
#include "Game/Core/ProjectileModel.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"

namespace Keldo {

using Engine::Vec3;

namespace {
constexpr float kAtTarget = 0.00001f;
float length(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
} // namespace

ProjectileModel::ProjectileModel(const ProjectileModel& other)
    : RunClockMember(other), scaler(other.scaler), direction(other.direction), lifeLeft(other.lifeLeft), owner(other.owner),
      projectileIndex(other.projectileIndex), isCrit(other.isCrit), targetPosition(other.targetPosition),
      penetrationLeft(other.penetrationLeft) {}

void ProjectileModel::remapReferences(const Engine::CloneMap& map) {
    scaler = map.map(scaler);
    owner = map.map(owner);
}

void ProjectileModel::onGameFrame() {
    if (lifeLeft <= 0) return;
    lifeLeft -= RunClock::tickTime();
    if (lifeLeft <= 0) {
        onExpired();
        returnToPool();
    }
}

Vec3 ProjectileModel::getDirectionToTarget() const {
    const Vec3 to = targetPosition - transform()->position();
    const float distance = length(to);
    return distance <= kAtTarget ? Vec3{} : to * (1.f / distance);
}

void ProjectileModel::setData(Character* newOwner, int newProjectileIndex, Vec3 newTargetPosition) {
    owner = newOwner;
    projectileIndex = newProjectileIndex;
    targetPosition = newTargetPosition;
    // The concrete kind decides the life time; a result of 0 leaves the projectile idle from the
    // start.
    lifeLeft = getLifeTime();
    direction = getDirectionToTarget();
    // The strict comparison means that a rate of 0, or no owner, never gives a crit.
    isCrit = Engine::Random::range(0.f, 1.f) < (newOwner ? newOwner->critRate() : 0.f);
    penetrationLeft = newOwner ? newOwner->penetration() : 0;
}

void ProjectileHero::onGameFrame() {
    ProjectileModel::onGameFrame();
    // The base tick may just have returned this projectile and switched it off; moving it then
    // would undo the position reset.
    if (isActiveAndEnabled()) moveToTarget();
}

void ProjectileHero::moveToTarget() {
    const Vec3 at = transform()->position();
    const Vec3 to = targetPosition - at;
    const float distance = length(to);
    direction = distance <= kAtTarget ? Vec3{} : to * (1.f / distance);
    // Landing on the target rather than stepping past it and back every tick.
    const float step = std::min(kSpeed * RunClock::tickTime(), distance);
    // With a 0.02 s tick the full step is 0.16 units; with 0.1 left, it moves 0.1.
    transform()->setPosition(at + direction * step);
}

void ProjectileHero::returnToPool() {
    gameObject()->setActive(false);
    transform()->setLocalPosition({});
    lifeLeft = 0;
}

void SpellProjectile::returnToPool() {
    transform()->setLocalPosition({});
    lifeLeft = 0;
}

} // namespace Keldo
