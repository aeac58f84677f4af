/*
 * Drives a hero's figure through a fight: choosing a foe, walking to it, striking, and taking
 * damage. setData binds the run hero and comes before the rest, since stats, bars and cooldowns
 * are read from it. enemies_ holds the foes in reach and the current target; collider callbacks
 * and the enemy death event feed it, moveToTargetSequence picks the target and attackTarget
 * strikes it. Hit points live on the run hero, not on the figure, so damage is booked there and
 * the bar is redrawn from it. HeroRanged strikes by sending a projectile instead of hitting
 * directly.
 */
#include "Game/Core/Heroes/HeroBattleToon.h"

#include "AssetData/HeroAsset.h"
#include "Game/Accessories/EffectBehaviourPassive.h"
#include "Game/Core/CharacterSpineModel.h"
#include "Game/Core/Enemys/Enemy.h"
#include "Game/Core/FighterTags.h"
#include "Game/Core/GcBattle.h"
#include "Game/Core/RunClock.h"
#include "Game/Core/Heroes/HeroBattleStat.h"
#include "Game/Core/ProjectilePooler.h"
#include "Game/Core/RHero.h"
#include "Meta/PoolerHit.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Keldo {

namespace {
float xOf(const Engine::Component* c) { return c->gameObject()->transform()->position().x; }
} // namespace

// The order matters: the pointers are set before the stats are read from them, and startBattle
// comes last, after the target list and bars are reset. A null hero is accepted; the stat updates
// below then give 0.
HeroBattleToon* HeroBattleToon::setData(RHero* hero) {
    rHero_ = hero;
    heroAsset_ = hero ? hero->heroAsset : nullptr;
    battleStat_ = hero ? hero->battleStat() : nullptr;
    elemental_ = heroAsset_ ? heroAsset_->elemental : ElementType::None;
    characterAsset_ = heroAsset_;
    updateAllStat();
    initBattle();
    resetState();
    updateMovementSpeed();
    startBattle();
    return this;
}

void HeroBattleToon::updateHpBarFromHero() {
    const float max = rHero_ ? rHero_->maxHp() : 0.f;
    // A maximum of 0, as without a hero, shows an empty bar instead of dividing by zero.
    updateUiHpBar(max > 0.f ? rHero_->hp() / max : 0.f);
}

Enemy* HeroBattleToon::enemyTarget() const { return enemies_.target(); }

void HeroBattleToon::updateAttackSpeed() {
    EffectBehaviourPassive* fx = effectBehaviourPassive();
    // An effect value of 0.2 gives the factor 1.2, so a speed of 1.5 becomes 1.8. The factor is
    // applied to the stat and not to the previous attackSpeed_, so repeated updates do not pile
    // up.
    const float m = fx && fx->isEffectActivating(StatusEffectType::AtkSpeedBuff)
                        ? 1.f + fx->getEffectValue(StatusEffectType::AtkSpeedBuff) : 1.f;
    attackSpeed_ = m * (battleStat_ ? battleStat_->atkSpeed() : 0.f);
}

void HeroBattleToon::updateAttackPower() {
    EffectBehaviourPassive* fx = effectBehaviourPassive();
    const float m = fx && fx->isEffectActivating(StatusEffectType::AtkBuff)
                        ? 1.f + fx->getEffectValue(StatusEffectType::AtkBuff) : 1.f;
    attackPower_ = m * (battleStat_ ? battleStat_->atkDmg() : 0.f);
}

// Range, maximum HP, defence and crit rate are taken from the stat block as they are, with no
// status effect applied here.
void HeroBattleToon::updateAttackRange() { attackRange_ = battleStat_ ? battleStat_->atkRange() : 0.f; }
void HeroBattleToon::updateMaxHp() { maxHp_ = battleStat_ ? battleStat_->maxHp() : 0.f; }
void HeroBattleToon::updateDefense() { defense_ = battleStat_ ? battleStat_->def() : 0.f; }
void HeroBattleToon::updateCritRate() { critRate_ = battleStat_ ? battleStat_->critRate() : 0.f; }

void HeroBattleToon::onEnable() {
    Character::onEnable();
    EventBus::AddListener<OnEnemyDieEvent>(this);
}

void HeroBattleToon::onDisable() {
    Character::onDisable();
    EventBus::RemoveListener<OnEnemyDieEvent>(this);
}

void HeroBattleToon::OnEvent(OnEnemyDieEvent e) {
    enemies_.fallen(e.enemy);
}

void HeroBattleToon::onEnterAttackRange(Engine::Collider2D* collider) { enemies_.enter(collider); }
void HeroBattleToon::onExitAttackRange(Engine::Collider2D* collider) { enemies_.exit(collider); }

Enemy* HeroBattleToon::findTargetNearestWithinAttackRange() {
    // Being in reach is not enough: a fallen foe whose collider is still inside is passed over, so
    // null means no living foe in reach.
    return enemies_.nearestInRange([](const Enemy& e) { return e.isAlive(); });
}

Engine::Sequence HeroBattleToon::moveToTargetSequence() {
    enemies_.setTarget(findTargetNearestWithinAttackRange());
    // With the skill due the hero stays put and counts as in range, even when no foe is in reach.
    if (skillTime_ > skillCooldown_) {
        isTargetInRange_ = true;
        co_return;
    }
    CharacterSpineModel* model = spineAnimation.get();
    if (enemies_.target()) {
        if (model) model->playAnimIdle();
        isTargetInRange_ = true;
        co_return;
    }
    GcBattle* battle = GcBattle::instance();
    enemies_.setTarget(battle ? battle->findEnemyAtMostLeft() : nullptr);
    if (!enemies_.target()) co_return;
    // Fixed for the whole walk; nextStep uses the same direction each time.
    const float direction = xOf(enemies_.target()) > xOf(this) ? 1.f : -1.f;
    // The next step toward the target, or none when every step would cover another hero. A hero
    // keeps to its own row unless the target stands out of its reach from there.
    auto nextStep = [this, battle, direction]() -> std::optional<Engine::Vec3> {
        const Engine::Vec3 p = gameObject()->transform()->position();
        const float step = (speed_ / 1.5f) * getDeltaTime();
        Engine::Vec3 along = p;
        along.x += direction * step;
        Engine::Vec3 next = along;
        if (hasApproachLane_) {
            const float foeY = enemies_.target() ? enemies_.target()->getCenterPoint().y : approachLane_;
            // The hero's own row is bent just as far as its reach demands: with lane 1, foe at 4
            // and range 2 the limits are 2 and 6, so it heads for 2 and not for 4.
            const float lane = std::clamp(approachLane_, foeY - attackRange_, foeY + attackRange_);
            next.y += std::clamp(lane - p.y, -step, step);
        }
        // The full step is tried first, then the same step without the change of row, so a hero
        // blocked diagonally can still advance in a straight line.
        if (!battle || !battle->isFigureSpotTaken(this, p, next)) return next;
        if (!battle->isFigureSpotTaken(this, p, along)) return along;
        return std::nullopt;
    };
    auto waitBehind = [this, model] {
        // Behind a hero of its row: it stands and waits its turn instead of swinging at no one.
        if (model && !model->isCurrent(model->animIdle)) model->playAnimIdle();
        enemies_.setTarget(nullptr);
        isTargetInRange_ = false;
    };
    if (!nextStep()) {
        waitBehind();
        co_return;
    }
    if (model) {
        model->faceToward(xOf(this) + direction);
        model->playAnimMove();
    }
    co_await Engine::nextFrame();
    // A foe coming into reach ends the walk through the collider callback, which fills enemies_
    // between two steps. Death, a push or a lost target ends it as well.
    while (isAlive_ && enemies_.noneInRange() && enemies_.target() && !isRepelled()) {
        const std::optional<Engine::Vec3> next = nextStep();
        if (!next) {
            waitBehind();
            co_return;
        }
        gameObject()->transform()->setPosition(*next);
        co_await RunClock::waitWhileBusy();
    }
    // Fetched anew because the sequence has slept since the first look, and the model may be gone
    // by now.
    if ((model = spineAnimation.get())) model->playAnimIdle();
    // After a walk that was cut short this can be null although the hero then counts as in range;
    // attackTarget accepts a null target.
    enemies_.setTarget(findTargetNearestWithinAttackRange());
    isTargetInRange_ = true;
}

bool HeroBattleToon::mayBePushedTo(Engine::Vec3 from, Engine::Vec3 to) const {
    const GcBattle* battle = GcBattle::instance();
    return !battle || !battle->isFigureSpotTaken(this, from, to);
}

void HeroBattleToon::stopAttack() {
    Character::stopAttack();
    enemies_.clearTarget();
}

void HeroBattleToon::setHitTint(bool on) {
    if (CharacterSpineModel* m = spineAnimation.get()) m->setHittingHero(on);
}

bool HeroBattleToon::hasOpponent() const {
    GcBattle* battle = GcBattle::instance();
    return battle && battle->doesEnemyExist();
}

void HeroBattleToon::attackNormal(std::function<void()> onComplete) {
    Character::attackNormal(std::move(onComplete));
    // The next attack is timed from this call and not from onComplete, so the length of the swing
    // is part of the cooldown.
    nextAttackTime_ = getBattleTime() + attackCooldown();
}

void HeroBattleToon::onSkillUsed() {
    const int n = heroAsset_ ? int(heroAsset_->listSkill.size()) : 0;
    // Wraps an index into the skill list: with 3 skills, going on from index 2 gives 0 as current
    // and 1 as coming. With no skills both are 0.
    auto repeat = [n](int t) {
        if (n <= 0) return 0;
        const float fn = float(n);
        return int(std::clamp(float(t) - std::floor(float(t) / fn) * fn, 0.f, fn));
    };
    currentSkillIndex_ = repeat(currentSkillIndex_ + 1);
    comingSkillIndex_ = repeat(currentSkillIndex_ + 1);
}

void HeroBattleToon::attackTarget() {
    Enemy* target = enemies_.target();
    if (!target) return;
    // A figure without a model counts as done at once, so it is not held waiting for an animation
    // that cannot end.
    auto attackOver = [this] {
        const CharacterSpineModel* m = spineAnimation.get();
        return !m || !m->isCurrent(m->animAttack);
    };
    repelled(attackOver, 1.f, [this] {
        if (CharacterSpineModel* m = spineAnimation.get()) m->playAnimIdle();
    });
    playSoundHitNormal();
    // With a rate of 0.25 a roll below 0.25 is a crit; a rate of 0 never crits, as no roll is
    // below 0.
    isCritHit_ = Engine::Random::range(0.f, 1.f) < critRate_;
    const DamageCalc record = getDamageData(attackPower_, isCritHit_);
    // The hit effect is placed before the damage, because the damage may kill the target.
    PoolerHit::showHit(target->centerPoint ? target->centerPoint.get() : target->transform());
    target->takeDamage(this, record);
}

void HeroRanged::attackTarget() {
    Enemy* target = enemies_.target();
    const Engine::Vec3 to = target ? target->getCenterPoint() : Engine::Vec3{};
    // No target leaves the zero vector, so this one test covers it; a centre within 0.00001 of the
    // world origin is treated the same way.
    if (to.x * to.x + to.y * to.y + to.z * to.z <= 1e-10f) return;
    // Without a spawn point the shot starts on the target itself. No damage is dealt here; the
    // hero is passed on with the bullet.
    const Engine::Vec3 from = spawnPoint ? spawnPoint->position() : to;
    if (ProjectilePooler* pooler = ProjectilePooler::instance()) pooler->pullBulletBasic(this, from, to);
}

float HeroBattleToon::getSkillDuration(int index) const {
    if (!heroAsset_ || index < 0 || size_t(index) >= heroAsset_->listSkill.size()) return 0.f;
    return heroAsset_->listSkill[size_t(index)].duration;
}

bool HeroBattleToon::canAttack() const { return isAlive_ && isReady_ && isTargetInRange_ && !isRepelled(); }

Engine::Vec3 HeroBattleToon::getSkillTargetPosition() const {
    if (posSkillCenter) return Character::getSkillTargetPosition();
    GcBattle* battle = GcBattle::instance();
    if (!battle || battle->listEnemy.empty()) return {};
    // The list holds Refs, so the entry drawn may be empty; the result is then the origin, as with
    // no enemies. The index relies on the integer range leaving out its upper end.
    Enemy* e = battle->listEnemy[size_t(Engine::Random::range(0, int(battle->listEnemy.size())))].get();
    if (!e) return {};
    return e->centerPoint ? e->centerPoint->position() : e->gameObject()->transform()->position();
}

void HeroBattleToon::resetState() {
    Character::resetState();
    skillCooldown_ = heroAsset_ ? heroAsset_->skillCD : 0.f;
    enemies_.clear();
    showProgressBar(true);
    showHpBar(true);
    showSkillBar(true);
    // Drawn from the run hero's current HP, so a hero that enters wounded shows it from the start.
    updateHpBarFromHero();
}

void HeroBattleToon::takeDamage(Character*, DamageCalc damageData) {
    // The HP check also keeps further hits on a hero already at 0 from starting its death again.
    if (!isAlive_ || !rHero_ || rHero_->hp() <= 0.f || invincible_) return;
    setHitTint(true);
    // A crit makes the hero flinch unless it is already held or not ready yet; the damage below
    // counts either way.
    if (damageData.isCrit() && !isRepelled() && isReady_) {
        if (CharacterSpineModel* m = spineAnimation.get()) m->playAnimHitting();
        auto hitOver = [this] {
            const CharacterSpineModel* m = spineAnimation.get();
            return !m || !m->isCurrent(m->animHitting);
        };
        repelled(hitOver, 0.f, [this] {
            if (CharacterSpineModel* m = spineAnimation.get()) m->playAnimIdle();
        });
    }
    rHero_->updateHp(-float(damageData.damage()));
    updateHpBarFromHero();
    // Raised after the HP has dropped and before the death check, so listeners read the new HP and
    // hear of the last hit before the death.
    OnHeroTakeDamageEvent::trigger(this, &damageData);
    if (rHero_->hp() <= 0.f) {
        // The callback may run after the figure has been freed, hence the Ref.
        Engine::Ref<Engine::GameObject> self(gameObject());
        die([self] {
            if (Engine::GameObject* go = self.get()) go->setActive(false);
        });
    } else {
        markHitTint();
    }
}

void HeroBattleToon::die(std::function<void()> callback) {
    // Goes out while the hero is still on the battle's list, so a listener that searches the list
    // still finds it there.
    OnHeroDieEvent::trigger(this);
    if (GcBattle* battle = GcBattle::instance()) battle->removeHeroToList(rHero_);
    Character::die(std::move(callback));
}

} // namespace Keldo
