/*
 * Adds knockback, healing, buffs or cleansing to the shared explosion, and turns one kind of it
 * into a repeating pulse. The hit overrides run the base hit first and then apply their extra,
 * scaling heals by skillValue and damageDealt. Heals for the owner go through ownerHero, while
 * effects on other heroes draw on the current GcBattle, so either is skipped when there is no hero
 * owner or no battle.
 */
#include "Game/Core/Heroes/SkillExplosionKinds.h"

#include <memory>
#include <vector>

#include "Game/Accessories/EffectBehaviourPassive.h"
#include "Game/Core/GcBattle.h"
#include "Game/Core/Heroes/HeroBattleToon.h"
#include "Game/Core/RHero.h"
#include "ZorvFoundation/Utility/ListExtensions.h"
#include "engine/physics/Collider2D.h"

namespace Keldo {

namespace {

// Null when the projectile has no character or one that is not a HeroBattleToon; callers then skip
// the heal.
RHero* ownerHero(const CharacterProjectileModel& p) {
    auto* hero = dynamic_cast<HeroBattleToon*>(p.character());
    return hero ? hero->rHero() : nullptr;
}

// Returns a list of its own, so callers can heal or buff while looping without walking the fight's
// list.
std::vector<std::shared_ptr<RHero>> randomFightHeroes(int count) {
    GcBattle* battle = GcBattle::instance();
    if (!battle) return {};
    return ListExtensions::getRandomList(battle->listHero, count);
}

EffectStat noStackLonger(float value, float seconds) { return EffectStat(StackType::NoStackLonger, value, seconds, 0); }

} // namespace

void SkillChocota::onHitTarget(Character* target, const DamageCalc& damageData) {
    SkillExplosion::onHitTarget(target, damageData);
    if (target) target->knockback();
}

void SkillDmgInterval::updateCollisionWindow() {
    if (!colliderTrigger) return;
    const float now = getBattleTime();
    if (isColliderOpen()) {
        if (now >= colliderOnTime + kSensorWindow) setColliderEnabled(false);
        return;
    }
    // The interval runs from opening to opening, not from closing: with damageInterval 0.5, a
    // pulse opened at 2.0 closes at the first update from 2.05 on, and the next opens at the first
    // update from 2.5 on. hasOpened_ lets the first pulse start as soon as the delay is over
    // instead of waiting an interval.
    if (elapsedTime >= collisionDelayOffset && (!hasOpened_ || now >= colliderOnTime + damageInterval)) {
        hasOpened_ = true;
        colliderOnTime = now;
        setColliderEnabled(true);
    }
}

void SkillJorvik::onHitTarget(Character* target, const DamageCalc& damageData) {
    SkillExplosion::onHitTarget(target, damageData);
    if (RHero* hero = ownerHero(*this)) hero->updateHp(float(double(skillValue(1)) * damageDealt(target, damageData)));
}

void SkillKaizen::onHitTarget(Character* target, const DamageCalc& damageData) {
    SkillExplosion::onHitTarget(target, damageData);
    const float heal = float(double(skillValue(2)) * damageDealt(target, damageData));
    // Heroes are drawn anew at every hit, and each one gets the full heal, not a share. A value of
    // 2.9 asks for 2 heroes.
    for (const auto& hero : randomFightHeroes(int(skillValue(3)))) {
        hero->updateHp(heal);
        if (HeroBattleToon* fighter = hero->heroBattleToon())
            fighter->applyEffectPassive(StatusEffectType::Health, noStackLonger(1.f, 1.f));
    }
}

void SkillMirko::setData(Character* owner, Engine::Vec3 target) {
    SkillExplosion::setData(owner, target);
    // The buff is handed out once at placement, whether or not the explosion later hits anything.
    const EffectStat buff = noStackLonger(skillValue(1), skillValue(3));
    for (const auto& hero : randomFightHeroes(int(skillValue(2))))
        if (HeroBattleToon* fighter = hero->heroBattleToon()) fighter->applyEffectPassive(StatusEffectType::AtkBuff, buff);
}

void SkillMirko::onHitTarget(Character* target, const DamageCalc& damageData) {
    SkillExplosion::onHitTarget(target, damageData);
    if (target) target->knockback();
}

void SkillOceanus::onHitTarget(Character* target, const DamageCalc& damageData) {
    // SkillDmgInterval has no hit override of its own, so this reaches SkillExplosion's; the heal
    // repeats because the pulses do.
    SkillDmgInterval::onHitTarget(target, damageData);
    if (RHero* hero = ownerHero(*this)) hero->updateHp(float(double(skillValue(2)) * damageDealt(target, damageData)));
}

void SkillZappy::onHitTarget(Character* target, const DamageCalc& damageData) {
    SkillExplosion::onHitTarget(target, damageData);
    Character* owner = character();
    GcBattle* battle = GcBattle::instance();
    if (!owner || !battle) return;
    const float heal = float(double(skillValue(2)) * damageDealt(target, damageData));
    // A copy: a heal may end in a listener that changes the fight's list. It is taken out of the
    // kept buffer, so a hit started inside this one copies into a fresh list of its own.
    std::vector<std::shared_ptr<RHero>> heroes = std::move(heroesDuringHit_);
    heroes.assign(battle->listHero.begin(), battle->listHero.end());
    for (const auto& hero : heroes) {
        HeroBattleToon* fighter = hero ? hero->heroBattleToon() : nullptr;
        // Checked per hero as the loop reaches it, so one that died from an earlier step of this
        // hit is passed over.
        if (!fighter || fighter == owner || !fighter->isAlive()) continue;
        if (fighter->badEffect())
            if (EffectBehaviourPassive* fx = fighter->effectBehaviourPassive()) fx->resetAllSkillEffects();
        owner->getExplosion(2, 1.5f, fighter->getCenterPoint());
        hero->updateHp(heal);
    }
    heroes.clear(); // the heroes are not held past the hit
    heroesDuringHit_ = std::move(heroes);
}

} // namespace Keldo
