/*
 * Turns game ticks into charges and charges into timed shots. attack() runs each tick, builds up
 * charges and starts volleySequence when none is running; the sequence then spends the charges
 * through shootProjectile, which tracks the current enemy and pulls a projectile from the pool.
 * The two share attackCountStack_, isAttacking_ and lastVolleyTime_, so the order in which they
 * write these matters. Stats are rebuilt from the hooks at each level change.
 */
#include "Game/Core/SpellDirector.h"

#include "Game/Core/Player.h"
#include "ZorvFoundation/Utility/SoundManager.h"
#include "engine/scene/GameObject.h"

namespace Keldo {

using Engine::Vec3;

// Copies the set-up only. Player, level, stats, charges, timers and the enemy list start fresh, so
// a clone does not take over a volley that is under way.
SpellDirector::SpellDirector(const SpellDirector& other)
    : RunClockMember(other), projectileModelPooler(other.projectileModelPooler), attackRangeScale(other.attackRangeScale),
      explosionPooler(other.explosionPooler), soundProjectileRelease(other.soundProjectileRelease), soundLanding(other.soundLanding),
      spellAsset(other.spellAsset), currentUpgradeAsset(other.currentUpgradeAsset) {}

void SpellDirector::remapReferences(const Engine::CloneMap& map) {
    projectileModelPooler = map.map(projectileModelPooler);
    attackRangeScale = map.map(attackRangeScale);
    explosionPooler = map.map(explosionPooler);
}

// Without a clock time stands at 0, so intervals measured from an earlier shot do not pass.
float SpellDirector::now() const {
    const RunClock* clock = RunClock::current();
    return clock ? float(clock->now()) : 0.f;
}

void SpellDirector::setData(Player* newPlayer, int level) {
    player_ = newPlayer;
    setLevel(level);
}

void SpellDirector::setLevel(int level) {
    spellLevel_ = level;
    rebuildStats();
}

// Each stat is reset before its buff is added, so levelling up twice does not count a buff twice.
// A projectile count with base 2 and buff 0.5 gives 2 x 1.5 = 3; whole-number stats drop the
// fraction, so 3.75 counts as 3.
void SpellDirector::rebuildStats() {
    critRate_ = getBaseCritRate();
    critDamage_ = getBaseCritDamage();
    statBaseDamage.reset();
    statAttackSpeed.reset().updateBuff(getAttackSpeedBuff());
    statDuration.reset().updateBuff(getDurationBuff());
    statProjectileSpeed.reset().updateBuff(getProjectileSpeedBuff());
    statProjectileCount.reset().updateBaseValue(getBaseProjectileCount()).updateBuff(getProjectileCountBuff());
    statRange.reset().updateBuff(getRangeBuff());
    statAttackRange.reset().updateBuff(getAttackRangeBuff());
    attackRange_ = statAttackRange.valueInt();
    if (Engine::Transform* scale = attackRangeScale.get()) {
        const float r = float(attackRange_);
        scale->setLocalScale({r, r, r});
    }
    startPenetration.reset().updateBuff(getPenetrationBuff());
    penetration_ = startPenetration.valueInt();
    projectileInterval.reset().updateBuff(getProjectileIntervalBuff());
}

// Entries whose enemy object is gone are passed over, so the list may hold stale references.
bool SpellDirector::hasEnemyInRange() const {
    for (const auto& enemy : listEnemyInAttackRange)
        if (enemy.alive()) return true;
    return false;
}

void SpellDirector::attack() {
    const float t = now();
    // nextAttackTime_ starts at the lowest float, so the first tick gives a charge at once.
    if (t > nextAttackTime_) {
        if (attackCountStack_ <= MAX_STACK - 1) ++attackCountStack_;
        nextAttackTime_ = t + chargeTime();
    }
    if (attackCountStack_ > 0 && hasEnemyInRange() && !isAttacking_) {
        // Set before the sequence starts, as the sequence waits while this is false and attack()
        // would otherwise start a second volley on the next tick.
        isAttacking_ = true;
        startSequence(volleySequence(takeNextAttackInfo()));
        lastVolleyTime_ = t;
        attackCount_ = countAttack();
    }
    // The share of the charge time still to wait, not the share done: with a charge time of 2 and
    // the next charge due at 12, it is 0.5 at time 11.
    cookingPercent_ = (nextAttackTime_ - t) / chargeTime();
}

// Hands out the progress records in turn, 0, 1, 2, 0, and clears each one first, so a volley cut
// off by a switch-off is not resumed halfway.
int SpellDirector::takeNextAttackInfo() {
    const int index = nextAttackInfoIndex_;
    attackInfos_[size_t(index)].reset();
    nextAttackInfoIndex_ = (nextAttackInfoIndex_ + 1) % int(attackInfos_.size());
    return index;
}

Engine::Sequence SpellDirector::volleySequence(int infoIndex) {
    AttackInfo& info = attackInfos_[size_t(infoIndex)];
    // At least one frame: attack() stamps the volley's start after starting this sequence.
    auto notAttacking = [this] { return !isAttacking_; };
    co_await Engine::waitWhile(notAttacking);
    // Overwrites the start time that attack() stamped, so the first charge skips the gap; later
    // charges wait VOLLEY_GAP after the last shot.
    lastVolleyTime_ = kLowest;
    auto gapOver = [this] { return now() > lastVolleyTime_ + VOLLEY_GAP; };
    auto shotDue = [this, &info] { return now() > info.lastProjectileTime + projectileInterval.value() && hasEnemyInRange(); };
    // Read again after each charge, so charges that attack() adds during the volley are fired by
    // this same sequence.
    while (attackCountStack_ > 0) {
        co_await Engine::waitUntil(gapOver);
        while (info.nextProjectileIndex < statProjectileCount.valueInt()) {
            // The cleared record holds the lowest float as its last shot time, so the first shot
            // waits only for an enemy in range.
            co_await Engine::waitUntil(shotDue);
            shootProjectile(info.nextProjectileIndex);
            playReleaseSound();
            info.lastProjectileTime = now();
            ++info.nextProjectileIndex;
        }
        // The next charge uses the same record, so its shot index has to go back to 0.
        info.reset();
        lastVolleyTime_ = now();
        --attackCountStack_;
    }
    isAttacking_ = false;
}

void SpellDirector::onDisable() {
    RunClockMember::onDisable();
    // The volley sequence ends with the switch-off; nothing else would clear the flag.
    isAttacking_ = false;
}

// The zero vector stands for no target; shootProjectile tests for it.
Vec3 SpellDirector::getTargetPosition(int) const {
    const Enemy* enemy = currentEnemy_.get();
    return enemy ? enemy->getCenterPoint() : Vec3{};
}

void SpellDirector::shootProjectile(int index) {
    const Vec3 target = getTargetPosition(index);
    // The squared length is compared, so this means closer than 0.00001 to the origin. The
    // sequence still counts the shot as fired.
    if (target.x * target.x + target.y * target.y + target.z * target.z < 1e-10f) return;
    trackEnemy(currentEnemy_.get());
    spawnProjectile(index);
}

// Counts the shots in a row at one enemy: a new enemy starts at 1, and a dead or missing one sets
// the count to 0 and clears the target.
void SpellDirector::trackEnemy(Enemy* enemy) {
    if (!(currentEnemy_ == enemy)) {
        attackCountEnemy_ = 0;
        currentEnemy_ = enemy;
    }
    const Enemy* tracked = currentEnemy_.get();
    if (tracked && tracked->isAlive()) {
        ++attackCountEnemy_;
    } else {
        attackCountEnemy_ = 0;
        currentEnemy_.reset();
    }
}

ProjectileModel* SpellDirector::spawnProjectile(int index) {
    ObjectPooler* pool = projectileModelPooler.get();
    return pool ? pool->pullCastedObjectNSetPosition<ProjectileModel>(getSpawnPosition(index), true) : nullptr;
}

void SpellDirector::playSound(const SoundBuilderRef& sound, float& lastTime) {
    if (!sound) return;
    const float t = now();
    // Limits quick volleys to one sound per SOUND_INTERVAL: after a sound at 1.00, one at 1.05 is
    // dropped and one at 1.12 plays. Release and landing keep separate times, so neither silences
    // the other.
    if (!(t - lastTime > SOUND_INTERVAL)) return;
    lastTime = t;
    if (SoundManager* manager = SoundManager::instance()) manager->playClip(sound);
}

void SpellDirector::playReleaseSound() { playSound(soundProjectileRelease, lastReleaseSoundTime_); }
void SpellDirector::playLandingSound() { playSound(soundLanding, lastLandingSoundTime_); }

void SpellDirector::returnProjectileToPooler(ProjectileModel* projectile) {
    if (ObjectPooler* pool = projectileModelPooler.get(); pool && projectile) pool->pushObject(projectile->gameObject());
}

ProjectileModel* SpellDirector::getExplosionFromPooler(Vec3 position) {
    ObjectPooler* pool = explosionPooler.get();
    return pool ? pool->pullCastedObjectNSetPosition<ProjectileModel>(position, true) : nullptr;
}

void SpellDirector::returnExplosionToPooler(ProjectileModel* explosion) {
    if (ObjectPooler* pool = explosionPooler.get(); pool && explosion) pool->pushObject(explosion->gameObject());
}

// A missing upgrade, a negative index or one past the end gives 0, which adds nothing when used as
// a buff.
float SpellDirector::getUpgradeValue(int index) const {
    if (!currentUpgradeAsset || index < 0) return 0;
    const auto& values = currentUpgradeAsset->buffEffect.listValue;
    return size_t(index) < values.size() ? values[size_t(index)].value : 0.f;
}

// Removes the whole game object, with its other components, not just this one.
void SpellDirector::destroy() { Engine::destroy(gameObject()); }

} // namespace Keldo
