/*
 * Runs an enemy fighter through one life, from setData to its return to the pool. Its heroes_
 * record, fed by the attack range callbacks and hero deaths, supplies the target that walking,
 * attacking and dying share. moveToTargetSequence brings the enemy within reach and raises
 * isTargetInRange_, which canAttack needs; attackTarget then deals the damage. Damage to the
 * enemy, from hits and from its own effect ticks alike, ends in takeDamage, which calls die when
 * no life is left.
 */
#include "Game/Core/Enemys/Enemy.h"

#include "AssetData/EnemyAsset.h"
#include "Game/Accessories/EffectBehaviourPassive.h"
#include "Game/Core/CharacterSpineModel.h"
#include "Game/Core/Enemys/EnemyManager.h"
#include "Game/Core/FighterTags.h"
#include "Game/Core/GcBattle.h"
#include "Game/Core/RunClock.h"
#include "Game/Core/Heroes/HeroBattleToon.h"
#include "Game/Core/Player.h"
#include "Game/Core/RHero.h"
#include "Meta/PoolerHit.h"
#include "Helper/AchievementProgress.h"
#include "Helper/QuestProgress.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <optional>

namespace Keldo {

void Enemy::setData(const Player* player, const EnemyAsset* asset) {
    player_ = Engine::Ref<const Player>(player);
    enemyAsset_ = asset;
    characterAsset_ = asset;
    elemental_ = asset ? asset->elemental : ElementType::None;
    // level_ is read here, so it must be set before setData. The stat record has to exist before
    // the updates below, because each of them falls back to 0 without it, and resetState comes
    // after them because it fills life from maxHp_.
    enemyStatus_ = std::make_unique<EnemyBattleStat>(asset, level_, player);
    updateAllStat();
    updateMovementSpeed();
    initBattle();
    resetState();
    startBattle();
}

HeroBattleToon* Enemy::heroTarget() const { return heroes_.target(); }

// Changes the life value alone, held between 0 and maxHp_. The bar and death are handled in
// takeDamage.
void Enemy::updateHp(float delta) { hp_ = std::clamp(hp_ + delta, 0.f, maxHp_); }
// The fraction is of full life, not of what is left: 0.1 with a maxHp_ of 500 adds 50.
void Enemy::updateHpPercent(float fraction) { hp_ = std::clamp(hp_ + maxHp_ * fraction, 0.f, maxHp_); }

void Enemy::updateAttackSpeed() { attackSpeed_ = enemyStatus_ ? enemyStatus_->atkSpeed() : 0.f; }
void Enemy::updateAttackRange() { attackRange_ = enemyStatus_ ? enemyStatus_->atkRange() : 0.f; }
void Enemy::updateMaxHp() { maxHp_ = enemyStatus_ ? enemyStatus_->maxHp() : 0.f; }
void Enemy::updateDefense() { defense_ = enemyStatus_ ? enemyStatus_->defense() : 0.f; }
void Enemy::updateAttackPower() { attackPower_ = enemyStatus_ ? enemyStatus_->attack() : 0.f; }

void Enemy::onEnable() {
    Character::onEnable();
    EventBus::AddListener<OnHeroDieEvent>(this);
}

void Enemy::onDisable() {
    Character::onDisable();
    EventBus::RemoveListener<OnHeroDieEvent>(this);
}

void Enemy::OnEvent(OnHeroDieEvent e) {
    heroes_.fallen(e.hero);
}

void Enemy::onEnterAttackRange(Engine::Collider2D* collider) { heroes_.enter(collider); }
void Enemy::onExitAttackRange(Engine::Collider2D* collider) { heroes_.exit(collider); }
HeroBattleToon* Enemy::findTargetNearestWithinAttackRange() { return heroes_.nearestInRange(); }

Engine::Sequence Enemy::moveToTargetSequence() {
    heroes_.setTarget(findTargetNearestWithinAttackRange());
    if (heroes_.target()) {
        isTargetInRange_ = true;
        co_return;
    }
    GcBattle* battle = GcBattle::instance();
    const Engine::Vec3 at = gameObject()->transform()->position();
    // The search starts from this enemy's approach lane rather than its present height, so being
    // off its lane does not change the choice.
    heroes_.setTarget(battle ? battle->findHeroAtMostRight(Engine::Vec3{at.x, approachLane_, at.z}) : nullptr);
    if (!heroes_.target()) co_return;
    // Toward the target along the fight and along its lane, as near as its reach needs, never
    // onto another enemy's figure; with no step left it stands and waits behind the others.
    auto nextStep = [this]() -> std::optional<Engine::Vec3> {
        const Engine::Vec3 p = gameObject()->transform()->position();
        const HeroBattleToon* target = heroes_.target();
        if (!target) return std::nullopt;
        const Engine::Vec3 foe = target->gameObject()->transform()->position();
        const float step = speed_ * getDeltaTime();
        Engine::Vec3 along = p;
        along.x += std::clamp(foe.x - p.x, -step, step);
        Engine::Vec3 next = along;
        const float reach = 0.75f * attackRange_;
        // The height aimed for is the lane, pulled into a band of 0.75 attack ranges around the
        // target. With a range of 2, a target at y 1 and a lane at 4, the band is -0.5 to 2.5, so
        // it heads for 2.5 by at most one step. std::clamp needs step and reach not to be
        // negative.
        next.y += std::clamp(std::clamp(approachLane_, foe.y - reach, foe.y + reach) - p.y, -step, step);
        // The step with both movements is tried first, then the one along the fight only. A
        // candidate equal to the present spot is skipped, so standing still counts as having no
        // step.
        for (const Engine::Vec3& to : {next, along})
            if (to.x != p.x || to.y != p.y)
                if (mayBePushedTo(p, to)) return to;
        return std::nullopt;
    };
    // Tested before the run clip starts, so a blocked enemy does not run on the spot. Dropping the
    // target and the flag keeps canAttack false; idle is left alone if it already plays.
    if (!nextStep()) {
        if (CharacterSpineModel* model = spineAnimation.get(); model && !model->isCurrent(model->animIdle)) model->playAnimIdle();
        heroes_.setTarget(nullptr);
        isTargetInRange_ = false;
        co_return;
    }
    if (CharacterSpineModel* model = spineAnimation.get()) {
        model->playAnimMove();
        model->faceLeft();
    }
    // Ends on death, a hero in range, a lost target, a repel or a blocked path. The step is worked
    // out anew each round, so it follows a moving target.
    while (isAlive_ && heroes_.noneInRange() && heroes_.target() && !isRepelled()) {
        const std::optional<Engine::Vec3> next = nextStep();
        if (!next) break;
        gameObject()->transform()->setPosition(*next);
        co_await RunClock::waitWhileBusy();
    }
    if (CharacterSpineModel* model = spineAnimation.get()) model->playAnimIdle();
    // The walk's target may not be the hero now in reach, so it is chosen again. The flag goes up
    // whatever ended the walk; canAttack still asks for a target as well.
    heroes_.setTarget(findTargetNearestWithinAttackRange());
    isTargetInRange_ = true;
}

bool Enemy::mayBePushedTo(Engine::Vec3 from, Engine::Vec3 to) const {
    const GcBattle* battle = GcBattle::instance();
    // Without a battle there are no figures to collide with, so every spot is free.
    return !battle || !battle->isFigureSpotTaken(this, from, to);
}

void Enemy::stopAttack() {
    Character::stopAttack();
    heroes_.clearTarget();
}

void Enemy::setHitTint(bool on) {
    if (CharacterSpineModel* m = spineAnimation.get()) m->setHitting(on);
}

bool Enemy::hasOpponent() const {
    GcBattle* battle = GcBattle::instance();
    return battle && battle->doesHeroExist();
}

void Enemy::onGameFrame() {
    Character::onGameFrame();
    // Each effect has its own last tick time, so poison, bleed and burn hurt independently of each
    // other.
    tickDamageOverTime(StatusEffectType::Poison, lastPoisonTickTime_);
    tickDamageOverTime(StatusEffectType::Bleed, lastBleedTickTime_);
    tickDamageOverTime(StatusEffectType::Burn, lastBurnTickTime_);
}

void Enemy::tickDamageOverTime(StatusEffectType kind, float& lastTick) {
    EffectBehaviourPassive* fx = effectBehaviourPassive();
    // More than one game second must have passed: after a tick at 10.0, 11.0 is too early and
    // 11.02 ticks. The next wait then counts from 11.02.
    if (!fx || !fx->isEffectActivating(kind) || getBattleTime() - lastTick <= 1.f) return;
    DamageCalc record = DamageCalc::make(fx->getEffectValue(kind), elemental_);
    record.setIsPassiveDamage(true);
    EffectTimer* timer = fx->getEffectSingle(kind);
    // Null when the effect has no timer or its extra object is not a hero. The takeDamage below
    // does not read its source, so the tick hurts either way.
    Character* source = timer ? dynamic_cast<HeroBattleToon*>(timer->effectExtraValueObject()) : nullptr;
    lastTick = getBattleTime();
    takeDamage(source, record);
}

void Enemy::startBattle() {
    Character::startBattle();
    // A pooled enemy comes back unflipped: the model forgets the side it faced before.
    if (CharacterSpineModel* model = spineAnimation.get()) {
        model->resetSpawningState();
        model->faceLeft();
    }
}

void Enemy::attackNormal(std::function<void()> onComplete) {
    Character::attackNormal(std::move(onComplete));
    // The cooldown runs from the start of the attack, not from onComplete: at 12.0 with a cooldown
    // of 1.5 the next attack is due at 13.5.
    nextAttackTime_ = getBattleTime() + attackCooldown();
}

void Enemy::attackTarget() {
    HeroBattleToon* target = heroes_.target();
    if (!target) return;
    if (!enemyAsset_ || enemyAsset_->id <= 1000) {
        // Until the attack clip is over the enemy counts as repelled, and both the walk and
        // canAttack check that. Without a model the condition holds at once, so nothing waits for
        // a clip that cannot play.
        auto attackOver = [this] {
            const CharacterSpineModel* m = spineAnimation.get();
            return !m || !m->isCurrent(m->animAttack);
        };
        repelled(attackOver, 1.f, [this] {
            if (CharacterSpineModel* m = spineAnimation.get()) m->playAnimIdle();
        });
    }
    playSoundHitNormal();
    // A roll of 0.2 is critical at a rate of 0.25, one of 0.3 is not; a rate of 0 gives no
    // critical hits.
    isCritHit_ = Engine::Random::range(0.f, 1.f) < critRate_;
    const DamageCalc record = getDamageData(attackPower_, isCritHit_);
    PoolerHit::showHit(target->centerPoint ? target->centerPoint.get() : target->transform());
    target->takeDamage(this, record);
}

bool Enemy::canAttack() const { return isAlive_ && isReady_ && isTargetInRange_ && heroes_.target() && !isRepelled(); }

// Takes the target point of one random hero's fighter, or the zero point without a battle, heroes
// or fighter.
Engine::Vec3 Enemy::getSkillTargetPosition() const {
    GcBattle* battle = GcBattle::instance();
    if (!battle || battle->listHero.empty()) return {};
    RHero* hero = battle->listHero[size_t(Engine::Random::range(0, int(battle->listHero.size())))].get();
    HeroBattleToon* fighter = hero ? hero->heroBattleToon() : nullptr;
    return fighter ? fighter->getSkillTargetPosition() : Engine::Vec3{};
}

void Enemy::resetState() {
    Character::resetState();
    showProgressBar(true);
    showHpBar(true);
    showSkillBar(false);
    hp_ = maxHp_;
    updateUiHpBar(1.f);
    // Heroes kept from an earlier life would otherwise be aimed at again after reuse.
    heroes_.clear();
}

void Enemy::takeDamage(Character*, DamageCalc damageData) {
    // The life check also stops a second hit from running die, and its quest counts, twice.
    if (!isAlive_ || hp_ <= 0.f || invincible_) return;
    setHitTint(true);
    // Only a critical hit on a ready enemy interrupts it; other hits leave its clip and attack
    // running.
    if (damageData.isCrit() && isReady_) {
        if (CharacterSpineModel* m = spineAnimation.get()) m->playAnimHitting();
        auto hitOver = [this] {
            const CharacterSpineModel* m = spineAnimation.get();
            return !m || !m->isCurrent(m->animHitting);
        };
        repelled(hitOver, 0.f, [this] {
            if (CharacterSpineModel* m = spineAnimation.get()) m->playAnimIdle();
        });
    }
    if (enemyStatus_) damageData.updateDamageBuffMonster(enemyStatus_->getBuffValue(StatType::DmgTaken).percent);
    // With 80 of 200 life, 30 damage leaves 50 and a bar of 0.25, while 95 is held at 0 and leads
    // to die.
    hp_ = std::clamp(hp_ - float(damageData.damage()), 0.f, maxHp_);
    updateUiHpBar(maxHp_ > 0.f ? hp_ / maxHp_ : 0.f);
    // Sent before die, while the enemy is still in place for its number. The record is this call's
    // own copy, so a listener must not keep the pointer.
    OnEnemyTakeDamageEvent::trigger(this, &damageData);
    if (hp_ <= 0.f) {
        // The callback may run after the enemy is gone, so it holds a reference that can be
        // checked instead of a bare this.
        Engine::Ref<Enemy> self(this);
        die([self] {
            if (Enemy* e = self.get()) EnemyManager::returnEnemyToPool(e);
        });
    } else {
        markHitTint();
    }
}

void Enemy::die(std::function<void()> callback) {
    // Read before Character::die, which may clear it. The event thus names the hero this enemy was
    // aiming at.
    HeroBattleToon* killer = heroes_.target();
    Character::die(std::move(callback));
    OnEnemyDieEvent::trigger(this, killer);
    if (GcBattle* battle = GcBattle::instance()) battle->removeEnemyToList(this);
    QuestProgress::countStepForQuest(TimedRewardId::QdDefeatEnemies, 1);
    AchievementProgress::increasingValue(AchievementType::KillMonster, 1);
}

} // namespace Keldo
