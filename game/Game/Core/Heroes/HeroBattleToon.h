#pragma once
#include <vector>

#include "Game/Core/Character.h"
#include "Game/Core/FighterTags.h"
#include "Game/Core/FoeTracker.h"

namespace Keldo {

class Enemy;
class HeroBattleStat;
class RHero;
struct HeroAsset;

// The fighter of one run hero: stats from its HeroBattleStat, hp in its RHero. Targets the
// in-range enemy with the largest x, walks toward the leftmost enemy otherwise, strikes in melee
// and charges and uses its skill. Kept enemies are Refs.
class HeroBattleToon : public Character, public IEventListener<OnEnemyDieEvent> {
public:
    KELDO_CLONEABLE(HeroBattleToon)
    HeroBattleToon() = default;

    HeroBattleToon* setData(RHero* hero);
    RHero* rHero() const { return rHero_; }
    const HeroAsset* heroAsset() const { return heroAsset_; }
    Enemy* enemyTarget() const;
    Enemy* findTargetNearestWithinAttackRange();
    // The HP bar shows the run hero's HP fraction.
    void updateHpBarFromHero();
    bool posSkillCenter = false;
    // The height (world y) the hero walks to on its way to the enemies: each hero of a fight has
    // its own, so that heroes of one range do not end on one spot.
    void setApproachLane(float worldY) {
        approachLane_ = worldY;
        hasApproachLane_ = true;
    }
    bool hasApproachLane() const { return hasApproachLane_; }
    float approachLane() const { return approachLane_; }

    void onEnterAttackRange(Engine::Collider2D* collider) override;
    void onExitAttackRange(Engine::Collider2D* collider) override;
    Engine::Sequence moveToTargetSequence() override;
    // A hero is not pushed onto another hero's figure.
    bool mayBePushedTo(Engine::Vec3 from, Engine::Vec3 to) const override;
    void updateAttackSpeed() override;
    void stopAttack() override;
    bool hasOpponent() const override;
    void setHitTint(bool on) override;
    void updateAttackRange() override;
    void updateMaxHp() override;
    void attackNormal(std::function<void()> onComplete) override;
    void onSkillUsed() override;
    void attackTarget() override;
    bool canAttack() const override;
    void updateDefense() override;
    void updateAttackPower() override;
    void updateCritRate() override;
    Engine::Vec3 getSkillTargetPosition() const override;
    float getSkillDuration(int index) const override;
    void die(std::function<void()> callback) override;
    void resetState() override;
    void takeDamage(Character* attacker, DamageCalc damageData) override;

    void onEnable() override;
    void onDisable() override;
    void OnEvent(OnEnemyDieEvent e) override;
    using Character::OnEvent;

protected:
    HeroBattleToon(const HeroBattleToon& other) : Character(other), posSkillCenter(other.posSkillCenter) {}

    RHero* rHero_ = nullptr;
    const HeroAsset* heroAsset_ = nullptr;
    const HeroBattleStat* battleStat_ = nullptr;
    FoeTracker<Enemy> enemies_{FighterTags::kEnemy};
    float approachLane_ = 0;
    bool hasApproachLane_ = false;
};

// A hero that shoots a basic bullet from its spawn point (or, without one, from the target
// itself) at the target's centre; the bullet rolls the crit and deals the damage when it hits.
class HeroRanged : public HeroBattleToon {
public:
    KELDO_CLONEABLE(HeroRanged)
    HeroRanged() = default;
    Engine::Ref<Engine::Transform> spawnPoint;
    void attackTarget() override;
    void remapReferences(const Engine::CloneMap& map) override {
        HeroBattleToon::remapReferences(map);
        spawnPoint = map.map(spawnPoint);
    }

protected:
    HeroRanged(const HeroRanged& other) : HeroBattleToon(other), spawnPoint(other.spawnPoint) {}
};

// A marker some hero templates carry; it has no data or behaviour of its own.
class HeroStat : public Engine::Component {
public:
    KELDO_CLONEABLE(HeroStat)
    HeroStat() = default;

protected:
    HeroStat(const HeroStat&) = default;
};

} // namespace Keldo
