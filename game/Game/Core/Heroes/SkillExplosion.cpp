/*
 * Runs a skill projectile from placement to its last hit. setData() rewinds it with the sensor
 * shut, onGameFrame() then advances its clock and particles and opens the sensor once, and a
 * touched fighter arrives in onTriggerTarget(), which deals the damage or spawns an explosion and
 * counts the penetration. Two clocks take part: elapsedTime, summed from frame steps, decides when
 * the sensor opens, and battle time decides when it closes.
 */
#include "Game/Core/Heroes/SkillExplosion.h"

#include <cmath>
#include <limits>

#include "Game/Core/Character.h"
#include "Game/Core/Enemys/Enemy.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleStandIn.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Keldo {

// The timers and hasOpened_ are not copied, so a clone starts unopened. The two Refs name the
// source's objects until remapReferences() maps them to the clone's.
SkillExplosion::SkillExplosion(const SkillExplosion& other)
    : CharacterProjectileModel(other), maxPenetration(other.maxPenetration), flyStraight(other.flyStraight),
      activeEffect(other.activeEffect), effectPassive(other.effectPassive), fxExplosion(other.fxExplosion),
      colliderTrigger(other.colliderTrigger), collisionDelayOffset(other.collisionDelayOffset) {}

void SkillExplosion::remapReferences(const Engine::CloneMap& map) {
    CharacterProjectileModel::remapReferences(map);
    fxExplosion = map.map(fxExplosion);
    colliderTrigger = map.map(colliderTrigger);
}

void SkillExplosion::setColliderEnabled(bool enabled) {
    if (Engine::Collider2D* c = colliderTrigger.get()) c->setEnabled(enabled);
}

bool SkillExplosion::isColliderOpen() const {
    const Engine::Collider2D* c = colliderTrigger.get();
    return c && c->isActiveAndEnabled();
}

void SkillExplosion::setData(Character* owner, Engine::Vec3 target) {
    penetrationLimit = maxPenetration ? std::numeric_limits<int32_t>::max() : 1;
    CharacterProjectileModel::setData(owner, target);
    setColliderEnabled(false);
    elapsedTime = 0;
    colliderOnTime = 0;
    // Left true from an earlier use, this would keep the sensor shut for the whole new placement.
    hasOpened_ = false;
    if (Engine::ParticleStandIn* fx = fxExplosion.get()) fx->simulate(0);
}

Engine::Vec3 SkillExplosion::getDirectionToTarget() const {
    return flyStraight ? CharacterProjectileModel::getDirectionToTarget() : Engine::Vec3{};
}

void SkillExplosion::moveStep() {
    CharacterProjectileModel::moveStep();
    // A zero direction keeps the present rotation, where atan2(0, 0) would turn it to 0. Direction
    // (0, 1) gives 90 degrees.
    if (flyStraight && (movementDirection.x != 0.f || movementDirection.y != 0.f))
        transform()->setRotation(
            Engine::Quat::fromZ(std::atan2(movementDirection.y, movementDirection.x) * 57.29578f));
}

void SkillExplosion::onGameFrame() {
    CharacterProjectileModel::onGameFrame();
    if (isExpired()) return;
    const float dt = getDeltaTime();
    elapsedTime += dt;
    simulateEffect(dt);
    updateCollisionWindow();
}

void SkillExplosion::simulateEffect(float) {
    // Takes the total time since placement, not the frame's step.
    if (Engine::ParticleStandIn* fx = fxExplosion.get()) fx->simulate(elapsedTime);
}

void SkillExplosion::updateCollisionWindow() {
    if (!colliderTrigger) return;
    const float now = getBattleTime();
    // Closing is checked before opening, so a sensor opened this frame stays open until a later
    // one, even if a frame outlasts the window. Opened at battle time 10, it shuts on the first
    // frame at or after 10.05.
    if (isColliderOpen()) {
        if (!explodeOnHit && now >= colliderOnTime + kSensorWindow) setColliderEnabled(false);
        return;
    }
    if (!hasOpened_ && elapsedTime >= collisionDelayOffset) {
        hasOpened_ = true;
        colliderOnTime = now;
        setColliderEnabled(true);
    }
}

void SkillExplosion::onTriggerTarget(Character* target) {
    if (isExpired()) return;
    if (explodeOnHit) spawnExplosion();
    else hitTargetWithSkill(target, isCritHit);
    countPenetration();
}

void SkillExplosion::onHitTarget(Character* target, const DamageCalc& damageData) {
    CharacterProjectileModel::onHitTarget(target, damageData);
    // Checked after the base hit, so a fighter that is dead by then gets no effect. An owner with
    // attack 200 gives strength 100.
    if (activeEffect && target && target->isAlive())
        if (Character* owner = character())
            applyEffectOnHit(target, effectPassive, owner->attackPower() * 0.5f, skillValue(1));
}

double SkillExplosion::damageDealt(const Character* target, const DamageCalc& damageData) {
    // Works on a copy, so the caller's record keeps its damage without the target's bonus.
    DamageCalc taken = damageData;
    if (const auto* enemy = dynamic_cast<const Enemy*>(target); enemy && enemy->enemyStatus())
        taken.updateDamageBuffMonster(enemy->enemyStatus()->getBuffValue(StatType::DmgTaken).percent);
    return double(taken.damage());
}

} // namespace Keldo
