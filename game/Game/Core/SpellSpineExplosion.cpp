/*
 * Runs the timing of an explosion spell: setData rearms two counters, elapsed and colliderFrames,
 * and onGameFrame moves them on to open the damage sensor once and close it again. returnToPool
 * zeroes lifeLeft, which makes later frames stop before the timing part.
 */
#include "Game/Core/SpellSpineExplosion.h"

#include "Helper/BattleSession.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace Keldo {

void SpellSpineExplosion::onGameFrame() {
    ProjectileModel::onGameFrame();
    setTimeScale(BattleSession::timeScale());
    if (lifeLeft <= 0) return;
    elapsed += RunClock::tickTime();
    Engine::GameObject* sensor = colliderTrigger.get();
    if (!sensor) return;
    if (sensor->activeSelf()) {
        ++colliderFrames;
        // The tick that opens the sensor sets the count to 1; the next two make it 2 and 3, and
        // the third makes it 4 and closes it. The count then stays at 4, so the test for 0 below
        // cannot reopen the sensor until setData.
        if (colliderFrames > 3) sensor->setActive(false);
    }
    if (colliderFrames == 0 && elapsed >= collisionDelayOffset) {
        sensor->setActive(true);
        colliderFrames = 1;
    }
}

void SpellSpineExplosion::setData(Character* newOwner, int newProjectileIndex, Engine::Vec3 newTargetPosition) {
    ProjectileModel::setData(newOwner, newProjectileIndex, newTargetPosition);
    elapsed = 0;
    colliderFrames = 0;
}

void SpellSpineExplosion::returnToPool() {
    gameObject()->setActive(false);
    transform()->setLocalPosition({});
    lifeLeft = 0;
}

void SpellSpineExplosion::playAnimtion() {
    Engine::SkeletonAnimation* skeleton = spineExplosion.get();
    if (!skeleton) return;
    try {
        if (Engine::TrackEntry* entry = skeleton->setAnimation(0, animPlay.animationName, loopAnimation)) entry->timeScale = animPlay.timeScale;
    } catch (const std::exception& e) {
        Engine::Log::error(Engine::str("explosion ", name(), ": ", e.what()));
    }
}

void SpellSpineExplosion::setTimeScale(float value) {
    timeScale = value;
    if (Engine::SkeletonAnimation* skeleton = spineExplosion.get()) skeleton->timeScale = value;
}

void SpellSpineExplosion::remapReferences(const Engine::CloneMap& map) {
    ProjectileModel::remapReferences(map);
    spineExplosion = map.map(spineExplosion);
    colliderTrigger = map.map(colliderTrigger);
}

} // namespace Keldo
