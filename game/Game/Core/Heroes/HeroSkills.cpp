/*
 * Turns the numbers in a hero's asset into explosions, bullets, heals and status effects when a
 * skill fires. The helpers at the top do the shared work: reading a value, pulling a projectile
 * from the pooler, and listing or drawing the heroes of the current fight; a missing asset,
 * pooler, battle or run hero yields zero, null or nothing. The skill methods string these
 * together, most of them after a hasOpponent() check. Heals and effects are applied here at once,
 * while the damage of an explosion or bullet is left to the projectile.
 */
#include "Game/Core/Heroes/HeroSkills.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "AssetData/HeroAsset.h"
#include "Game/Accessories/EffectBehaviourPassive.h"
#include "Game/Core/CharacterProjectileModel.h"
#include "Game/Core/CharacterSpineModel.h"
#include "Game/Core/Enemys/Enemy.h"
#include "Game/Core/GcBattle.h"
#include "Game/Core/ProjectilePooler.h"
#include "Game/Core/RHero.h"
#include "Game/Core/VisualEffectSimulator.h"
#include "Helper/HeroRoster.h"
#include "ZorvFoundation/Utility/BehaviourExtensions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Keldo {

namespace {

using Engine::Vec3;

// An index the asset lacks throws out_of_range, which is logged once per message and read as 0.
// The skills live with that zero: a missing count picks no extra hero, a missing duration gives an
// effect of 0 seconds.
float value(const HeroBattleToon& hero, int index) {
    if (!hero.heroAsset()) return 0.f;
    try {
        return HeroRoster::getValueHeroSkill(*hero.heroAsset(), 0, index);
    } catch (const std::out_of_range& e) {
        Engine::Log::once(std::string("hero-skill-value:") + e.what(), std::string("hero skill: ") + e.what());
        return 0.f;
    }
}

int cur(const HeroBattleToon& hero) { return hero.currentSkillIndex(); }
float dur(const HeroBattleToon& hero) { return hero.getSkillDuration(hero.currentSkillIndex()); }

CharacterProjectileModel* launched(CharacterProjectileModel* p, float lifeTime) {
    if (!p) return nullptr;
    p->setLifetime(lifeTime);
    if (auto* simulator = p->getComponent<VisualEffectSimulator>()) simulator->play();
    return p;
}

CharacterProjectileModel* explosion(HeroBattleToon& hero, int id, Vec3 point) {
    ProjectilePooler* pooler = ProjectilePooler::instance();
    return pooler ? launched(pooler->pullExplosion(&hero, id, point), dur(hero)) : nullptr;
}

CharacterProjectileModel* skillBullet(HeroBattleToon& hero, int id, Vec3 from, Vec3 to) {
    ProjectilePooler* pooler = ProjectilePooler::instance();
    return pooler ? launched(pooler->pullBulletSkill(&hero, id, from, to), dur(hero)) : nullptr;
}

Vec3 muzzle(const HeroRanged& hero) { return hero.spawnPoint ? hero.spawnPoint->position() : hero.getCenterPoint(); }

void effect(Character* fighter, StatusEffectType kind, float strength, float seconds) {
    if (fighter) fighter->applyEffectPassive(kind, EffectStat(StackType::NoStackLonger, strength, seconds, 0));
}

void heal(HeroBattleToon* fighter, float amount) {
    if (RHero* h = fighter ? fighter->rHero() : nullptr) h->updateHp(amount);
}

void healPercent(HeroBattleToon& fighter, float fraction) {
    if (RHero* h = fighter.rHero()) h->updateHpPercent(fraction);
}

// The fighters of the heroes still in the fight, in spawn order.
void fightFighters(std::vector<HeroBattleToon*>& out) {
    out.clear();
    if (GcBattle* battle = GcBattle::instance())
        for (const auto& h : battle->listHero)
            if (HeroBattleToon* f = h ? h->heroBattleToon() : nullptr) out.push_back(f);
}

// Returns its own list, for callers that reorder it or call out while walking it; a shared static
// list could be refilled by a cast nested in such a call.
std::vector<HeroBattleToon*> fightFighters() {
    std::vector<HeroBattleToon*> out;
    fightFighters(out);
    return out;
}

bool listed(const std::vector<HeroBattleToon*>& list, const HeroBattleToon* f) {
    return std::find(list.begin(), list.end(), f) != list.end();
}

// One fighter drawn uniformly among those neither listed nor `self`; null when none is left.
HeroBattleToon* drawOther(const std::vector<HeroBattleToon*>& chosen, const HeroBattleToon* self) {
    // Kept between draws: nothing here calls out, so one pair of lists serves every draw.
    static std::vector<HeroBattleToon*> all, left;
    fightFighters(all);
    left.clear();
    for (HeroBattleToon* f : all)
        if (f != self && !listed(chosen, f)) left.push_back(f);
    if (left.empty()) return nullptr;
    return left[size_t(Engine::Random::range(0, int(left.size())))];
}

} // namespace

void HeroAmira::onTriggerSpineEventSkill() {
    if (!hasOpponent()) return;
    std::vector<HeroBattleToon*> line = fightFighters();
    std::stable_sort(line.begin(), line.end(), [](const HeroBattleToon* a, const HeroBattleToon* b) {
        return a->transform()->position().x > b->transform()->position().x;
    });
    // Clamped at both ends: a negative value keeps no one, and the list is never grown, which
    // would add null fighters for the loop to dereference. With three heroes, value 2.9 keeps two
    // and value 5 keeps three.
    line.resize(std::min(line.size(), size_t(std::max(0, int(value(*this, 1))))));
    for (HeroBattleToon* f : line) {
        explosion(*this, cur(*this) + 1, f->getCenterPoint());
        // The cleanse runs before the shield, so it cannot remove the shield this cast gives.
        if (EffectBehaviourPassive* fx = f->effectBehaviourPassive()) fx->resetAllSkillEffects();
        heal(f, attackPower() * value(*this, 0));
        effect(f, StatusEffectType::Shield, 1.f, value(*this, 2));
    }
}

void HeroChocota::useSkill(std::function<void()> onComplete) {
    // Read before the base call, so the end position is measured from where the hero stood when
    // the skill began.
    const Vec3 start = transform()->position();
    Character::useSkill(std::move(onComplete));
    auto dashOver = [this] {
        // A missing model or an empty skill list counts as over, so the dash does not wait for an
        // animation that cannot play.
        const CharacterSpineModel* m = spineAnimation.get();
        return !m || m->listAnimSkill.empty() || !m->isCurrent(m->listAnimSkill.front());
    };
    // A push with negative speed carries the hero forward. When it ends only x is taken from the
    // start, so a hero that began at x 3 ends at -2 with the y and z it has by then.
    repelled(dashOver, -kDashSpeed, [this, start] {
        transform()->setPosition({start.x - kEndOffset, transform()->position().y, transform()->position().z});
        if (CharacterSpineModel* m = spineAnimation.get()) m->playAnimIdle();
    });
    if (CharacterProjectileModel* e = getExplosion(cur(*this) + 1, dur(*this), getSkillTargetPosition()))
        e->transform()->setParent(centerPoint ? centerPoint.get() : transform(), true);
    effect(this, StatusEffectType::Shield, 1.f, value(*this, 1));
}

void HeroFaye::onTriggerSpineEventSkill() {
    if (!hasOpponent()) return;
    explosion(*this, cur(*this) + 1, getCenterPoint());
    healPercent(*this, value(*this, 0));
    std::vector<HeroBattleToon*> shielded{this};
    // The hero itself is already in the list, hence the + 1: with value 2 equal to 2 the loop
    // stops at three entries.
    while (float(shielded.size()) < value(*this, 2) + 1.f) {
        HeroBattleToon* other = drawOther(shielded, this);
        // With too few heroes in the fight the loop would never end without this.
        if (!other) break;
        shielded.push_back(other);
    }
    for (HeroBattleToon* f : shielded) effect(f, StatusEffectType::Shield, 1.f, value(*this, 1));
}

void HeroFreka::onTriggerSpineEventSkill() {
    if (!hasOpponent()) return;
    skillBullet(*this, cur(*this), muzzle(*this), getSkillTargetPosition());
}

void HeroGrillbear::onTriggerSpineEventSkill() {
    if (!hasOpponent()) return;
    // Taken out of the kept list: a heal or effect that ends in another cast draws its own.
    std::vector<HeroBattleToon*> chosen = std::move(chosen_);
    chosen.clear();
    // drawOther() leaves this hero out, so it joins only when the others run out. With value 1 at
    // 3 and two other heroes, both are taken, then this hero, and the break ends the loop.
    while (float(chosen.size()) < value(*this, 1)) {
        if (HeroBattleToon* other = drawOther(chosen, this)) {
            chosen.push_back(other);
            continue;
        }
        if (!listed(chosen, this)) chosen.push_back(this);
        break;
    }
    for (HeroBattleToon* f : chosen) {
        explosion(*this, cur(*this) + 1, f->getCenterPoint());
        heal(f, attackPower() * value(*this, 0));
        effect(f, StatusEffectType::AtkBuff, value(*this, 2), value(*this, 3));
    }
    chosen.clear();
    chosen_ = std::move(chosen);
}

void HeroHelevan::onTriggerSpineEventSkill() {
    if (!hasOpponent()) return;
    // Kept between casts: it is read only before anything below calls out.
    static std::vector<HeroBattleToon*> all;
    fightFighters(all);
    HeroBattleToon* drawn = all.empty() ? nullptr : all[size_t(Engine::Random::range(0, int(all.size())))];
    explosion(*this, cur(*this) + 1, getCenterPoint());
    heal(drawn, attackPower() * value(*this, 0));
    effect(drawn, StatusEffectType::Shield, 1.f, value(*this, 1));
}

void HeroJorvik::onTriggerSpineEventSkill() {
    if (!hasOpponent()) return;
    skillBullet(*this, cur(*this) + 1, getCenterPoint(), getSkillTargetPosition());
}

void HeroKingmane::onTriggerSpineEventSkill() {
    HeroBattleToon::onTriggerSpineEventSkill();
    healPercent(*this, value(*this, 0));
    effect(this, StatusEffectType::Shield, 1.f, value(*this, 1));
}

// kDelay is bound to this class at compile time, so HeroMeowpid's own kDelay has no effect here;
// that class overrides this method and passes its delay on.
void HeroLucia::onTriggerSpineEventSkill() { twoExplosions(kDelay); }

void HeroLucia::twoExplosions(float delay) {
    if (!hasOpponent()) return;
    // Captured now because the current skill may change before the delayed call; the target
    // position, by contrast, is read when the second explosion comes up.
    const int index = cur(*this);
    explosion(*this, index, getCenterPoint());
    // On the hero: its death stops the pending call with its other sequences.
    BehaviourExtensions::invokeDelayed(this, delay, [this, index] {
        if (!isAlive() || !hasOpponent()) return;
        explosion(*this, index + 1, getSkillTargetPosition());
    });
}

void HeroRobin::onTriggerSpineEventSkill() {
    if (!hasOpponent()) return;
    if (CharacterProjectileModel* b = skillBullet(*this, cur(*this), muzzle(*this), getSkillTargetPosition()))
        b->setProjectileSpeed(kBulletSpeed);
}

void HeroShiori::onTriggerSpineEventSkill() {
    HeroBattleToon::onTriggerSpineEventSkill();
    GcBattle* battle = GcBattle::instance();
    Enemy* enemy = battle ? battle->findEnemyAtMostLeft() : nullptr;
    if (!enemy) return;
    // With attack 200 and value 0 of 1.5 the record is made from 300. The critical flag is set by
    // hand, so no roll decides it here.
    DamageCalc record = DamageCalc::make(double(value(*this, 0)) * attackPower(), elemental());
    record.setIsCritical(true);
    enemy->takeDamage(this, record);
    effect(enemy, StatusEffectType::Stun, 1.f, value(*this, 1));
}

void HeroValen::onTriggerSpineEventSkill() {
    HeroBattleToon::onTriggerSpineEventSkill();
    healPercent(*this, value(*this, 0));
}

// Ignores the enemies, so the point does not depend on one being left.
Vec3 HeroValen::getSkillTargetPosition() const { return getCenterPoint(); }

void HeroZappy::onTriggerSpineEventSkill() {
    if (!hasOpponent()) return;
    skillBullet(*this, cur(*this), muzzle(*this), getSkillTargetPosition());
}

} // namespace Keldo
