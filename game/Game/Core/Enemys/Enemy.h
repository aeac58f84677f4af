#pragma once
#include <memory>
#include <vector>

#include "Game/Core/Character.h"
#include "Game/Core/FighterTags.h"
#include "Game/Core/FoeTracker.h"
#include "Game/Core/Enemys/EnemyBattleStat.h"

namespace Keldo {

class HeroBattleToon;
struct EnemyAsset;

// An enemy fighter: stats from its asset, level and the run's enemy bonuses; walks left to the
// heroes, strikes the in-range hero with the largest x, takes damage over time, and dies back
// into its pool. Kept heroes are Refs: a hero freed with the battle scene reads as absent.
class Enemy : public Character, public IEventListener<OnHeroDieEvent> {
public:
    KELDO_CLONEABLE(Enemy)
    Enemy() = default;

    Enemy* setLevel(int value) {
        level_ = value;
        return this;
    }
    void setData(const Player* player, const EnemyAsset* asset);
    void updateHp(float delta);
    void updateHpPercent(float fraction);
    void setMaxHpForTileEvent(int value) { maxHp_ = float(value); }
    float hpPercent() const { return maxHp_ > 0.f ? hp_ / maxHp_ : 0.f; }
    int level() const { return level_; }
    const EnemyBattleStat* enemyStatus() const { return enemyStatus_.get(); }
    const EnemyAsset* enemyAsset() const { return enemyAsset_; }
    HeroBattleToon* heroTarget() const;
    virtual HeroBattleToon* findTargetNearestWithinAttackRange();

    bool hasSkill() const override { return false; }
    void onTriggerSpineEventSkill() override {}
    void onEnterAttackRange(Engine::Collider2D* collider) override;
    void onExitAttackRange(Engine::Collider2D* collider) override;
    Engine::Sequence moveToTargetSequence() override;
    bool mayBePushedTo(Engine::Vec3 from, Engine::Vec3 to) const override;
    // The height it walks along toward the heroes, as far as its target's reach allows.
    void setApproachLane(float worldY) { approachLane_ = worldY; }
    void updateAttackSpeed() override;
    void stopAttack() override;
    bool hasOpponent() const override;
    void setHitTint(bool on) override;
    void updateAttackRange() override;
    void onGameFrame() override;
    void updateMaxHp() override;
    void startBattle() override;
    void attackNormal(std::function<void()> onComplete) override;
    void attackTarget() override;
    bool canAttack() const override;
    void updateDefense() override;
    void updateAttackPower() override;
    Engine::Vec3 getSkillTargetPosition() const override;
    void die(std::function<void()> callback) override;
    void resetState() override;
    void takeDamage(Character* attacker, DamageCalc damageData) override;

    void onEnable() override;
    void onDisable() override;
    void OnEvent(OnHeroDieEvent e) override;
    using Character::OnEvent;

protected:
    float approachLane_ = 0;
    Enemy(const Enemy& other) : Character(other) {}

private:
    void tickDamageOverTime(StatusEffectType kind, float& lastTick);

    int level_ = 1;
    std::unique_ptr<EnemyBattleStat> enemyStatus_;
    const EnemyAsset* enemyAsset_ = nullptr;
    FoeTracker<HeroBattleToon> heroes_{FighterTags::kHero};
};

// An enemy with nothing of its own; some templates carry it.
class Enemy101 : public Enemy {
public:
    KELDO_CLONEABLE(Enemy101)
    Enemy101() = default;

protected:
    Enemy101(const Enemy101& other) : Enemy(other) {}
};

} // namespace Keldo
