/*
 * Flies a fighter's projectile from launch to its return to the pool and turns its contacts into
 * hits. `setData` arms it for one flight; `onGameFrame` then ages and moves it, while trigger
 * contacts pass through a side check to `onTriggerTarget`, which strikes directly or spawns an
 * explosion. Each accepted contact uses up penetration, and running out of that or of lifetime
 * leads to `returnToPool`. `returned_` and a `lifeTime` of 0 mark a projectile that is no longer
 * in flight.
 */
#include "Game/Core/CharacterProjectileModel.h"

#include <cmath>
#include <stdexcept>

#include "AssetData/EnemyAsset.h"
#include "AssetData/HeroAsset.h"
#include "Game/Core/Character.h"
#include "Game/Core/Enemys/Enemy.h"
#include "Game/Core/FighterTags.h"
#include "Game/Core/Heroes/HeroBattleToon.h"
#include "Game/Core/ProjectilePooler.h"
#include "Helper/EnemyLookup.h"
#include "Helper/HeroRoster.h"
#include "Meta/PoolerHit.h"
#include "ZorvFoundation/Utility/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Keldo {

using Engine::Vec3;

namespace {
// Below this distance a direction cannot be scaled to length 1 reliably, so the target counts as
// reached.
constexpr float kAtTarget = 1e-5f;
float length(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
} // namespace

// Takes over only the configured values; owner, target and the other flight values are left to
// `setData`.
CharacterProjectileModel::CharacterProjectileModel(const CharacterProjectileModel& other)
    : RunClockMember(other), scaler(other.scaler), calculateMovDirEveryFrame(other.calculateMovDirEveryFrame),
      explodeOnHit(other.explodeOnHit), soundRelease(other.soundRelease), penetrationLimit(other.penetrationLimit) {}

void CharacterProjectileModel::remapReferences(const Engine::CloneMap& map) { scaler = map.map(scaler); }

Character* CharacterProjectileModel::character() const { return character_.get(); }

float CharacterProjectileModel::getBattleTime() const {
    RunClock* clock = RunClock::current();
    return clock ? float(clock->now()) : 0.f;
}

float CharacterProjectileModel::getDeltaTime() const { return RunClock::tickTime(); }

// Must run before each flight, since it clears `returned_` and refills lifetime and penetration.
// It also writes the default lifetime, so a caller's own lifetime has to be set afterwards.
void CharacterProjectileModel::setData(Character* owner, Vec3 target) {
    character_ = Engine::Ref<Character>(owner);
    ownerIsHero_ = dynamic_cast<HeroBattleToon*>(owner) != nullptr;
    targetPosition = target;
    lifeTime = kDefaultLifeTime;
    speed = kDefaultSpeed;
    returned_ = false;
    // Needs the owner and the target stored above, because the direction is worked out from both.
    movementDirection = getDirectionToTarget();
    penetrationLeft = penetrationLimit;
    // Rolled once per launch, so each target pierced on this flight shares the result. A crit rate
    // of 0.25 gives one crit in four on average; without an owner there is none.
    isCritHit = Engine::Random::range(0.f, 1.f) < (owner ? owner->critRate() : 0.f);
    gameObject()->setLayer(ownerIsHero_ ? FighterTags::heroLayer() : FighterTags::enemyLayer());
    if (soundRelease)
        if (SoundManager* sound = SoundManager::instance()) sound->playClip(soundRelease);
}

// Measured from the owner's centre, not from the projectile, unless there is no owner. From (0, 0)
// to (3, 4) the distance is 5 and the result (0.6, 0.8). At the target it is zero, which leaves
// the projectile standing.
Vec3 CharacterProjectileModel::getDirectionToTarget() const {
    const Character* owner = character_.get();
    const Vec3 from = owner ? owner->getCenterPoint() : transform()->position();
    const Vec3 v = targetPosition - from;
    const float d = length(v);
    return d > kAtTarget ? v * (1.f / d) : Vec3{};
}

void CharacterProjectileModel::onGameFrame() {
    if (lifeTime > 0.f) lifeTime -= getDeltaTime();
    if (lifeTime <= 0.f) returnToPool();
    moveStep();
}

void CharacterProjectileModel::moveStep() {
    if (calculateMovDirEveryFrame) movementDirection = getDirectionToTarget();
    Engine::Transform* t = transform();
    t->setPosition(t->position() + movementDirection * (speed * getDeltaTime()));
}

void CharacterProjectileModel::onTriggerEnter2D(Engine::Collider2D* other) {
    Character* owner = character_.get();
    if (!other || !owner) return;
    const std::string& tag = other->gameObject()->tag();
    if (ownerIsHero_ && tag == FighterTags::kEnemy) {
        // The collider may sit on a child of the fighter, so the fighter is looked up through the
        // parents.
        if (Enemy* enemy = other->gameObject()->getComponentInParent<Enemy>()) onTriggerTarget(enemy);
    } else if (!ownerIsHero_ && dynamic_cast<Enemy*>(owner) && tag == FighterTags::kHero) {
        if (HeroBattleToon* hero = other->gameObject()->getComponentInParent<HeroBattleToon>()) onTriggerTarget(hero);
    }
}

void CharacterProjectileModel::onTriggerTarget(Character* target) {
    // A returned projectile has a lifetime of 0, so further contacts arriving in the same step do
    // not strike.
    if (lifeTime <= 0.f) return;
    Character* owner = character_.get();
    if (explodeOnHit) {
        // The explosion takes the place of the direct hit; no damage is dealt here.
        spawnExplosion();
    } else if (owner) {
        // Copied, because `getDamageData` fills a shared record that another strike set off by
        // this hit would overwrite.
        const DamageCalc record = owner->getDamageData(owner->attackPower(), isCritHit);
        onHitTarget(target, record);
    }
    countPenetration();
}

// With 3 left, the first two hits let the projectile fly on and the third returns it. Values of 1,
// 0 or less all end the flight at the first hit.
void CharacterProjectileModel::countPenetration() {
    if (penetrationLeft > 0) {
        const int before = penetrationLeft--;
        if (before > 1) return;
    }
    returnToPool();
}

void CharacterProjectileModel::spawnExplosion() {
    ProjectilePooler* pooler = ProjectilePooler::instance();
    if (!pooler) return;
    // Uses the projectile's present position, so it has to run before `returnToPool` moves it to
    // the owner.
    if (CharacterProjectileModel* explosion =
            pooler->pullExplosion(character_.get(), projectileId_ + 1, transform()->position()))
        explosion->setLifetime(1.f);
}

void CharacterProjectileModel::onHitTarget(Character* target, const DamageCalc& damageData) {
    Character* owner = character_.get();
    if (!owner || !target) return;
    // The hit effect and the sound do not depend on the side check; only the damage does.
    PoolerHit::showHit(target->centerPoint ? target->centerPoint.get() : target->transform());
    const bool heroOnEnemy = ownerIsHero_ && dynamic_cast<Enemy*>(target);
    const bool enemyOnHero = !ownerIsHero_ && dynamic_cast<Enemy*>(owner) && dynamic_cast<HeroBattleToon*>(target);
    if (heroOnEnemy || enemyOnHero) target->takeDamage(owner, damageData);
    owner->playSoundHitNormal();
}

void CharacterProjectileModel::returnToPool() {
    if (returned_) return;
    // Set before anything else, so a second call, even one made during deactivation, cannot push
    // the same projectile into the pool twice.
    returned_ = true;
    if (Character* owner = character_.get()) transform()->setPosition(owner->getCenterPoint());
    lifeTime = 0;
    gameObject()->setActive(false);
    if (ProjectilePooler* pooler = ProjectilePooler::instance()) pooler->pushBullet(this);
}

float CharacterProjectileModel::skillValue(int index) const {
    const Character* owner = character_.get();
    try {
        if (auto* hero = dynamic_cast<const HeroBattleToon*>(owner); hero && hero->heroAsset())
            return HeroRoster::getValueHeroSkill(*hero->heroAsset(), 0, index);
        if (auto* enemy = dynamic_cast<const Enemy*>(owner); enemy && enemy->enemyAsset())
            return EnemyLookup::getValueEnemySkill(*enemy->enemyAsset(), 0, index);
    } catch (const std::out_of_range& e) {
        // An index outside the skill's values is logged once per message and counts as 0, so the
        // hit goes on without skill damage.
        Engine::Log::once(std::string("projectile-skill-value:") + e.what(), std::string("projectile: ") + e.what());
    }
    return 0.f;
}

// The first skill value multiplies attack power: 1.5 with an attack of 40 makes 60. Penetration is
// not counted here.
void CharacterProjectileModel::hitTargetWithSkill(Character* target, bool isCrit) {
    Character* owner = character_.get();
    if (!owner) return;
    const DamageCalc record = owner->getDamageData(double(skillValue(0)) * owner->attackPower(), isCrit);
    onHitTarget(target, record);
}

void CharacterProjectileModel::applyEffectOnHit(Character* target, StatusEffectType kind, float value, float duration) {
    // The hit before this may have killed the target, whose effects were cleared at death; a new
    // one must not be added.
    if (!target || !target->isAlive()) return;
    const bool targetIsHero = dynamic_cast<HeroBattleToon*>(target) != nullptr;
    const bool targetIsEnemy = dynamic_cast<Enemy*>(target) != nullptr;
    if ((ownerIsHero_ && targetIsEnemy) || (!ownerIsHero_ && targetIsHero))
        target->applyEffectPassive(kind, EffectStat(StackType::NoStackLonger, value, duration, 0));
}

} // namespace Keldo
