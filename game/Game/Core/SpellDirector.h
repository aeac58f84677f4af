#pragma once
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "AssetData/SpellAsset.h"
#include "Game/Core/Enemys/Enemy.h"
#include "Game/Core/Player.h"
#include "Game/Core/ProjectileModel.h"
#include "Game/Core/RunClockMember.h"
#include "ZorvFoundation/Utility/ObjectPooler.h"
#include "ZorvFoundation/Utility/SoundBuilder.h"

namespace Keldo {

class DamageCalc;

// The base of an auto-casting spell on the run's per-tick list. Each tick it adds a charge
// when its charge time has passed (at most MAX_STACK; the timer runs on at five and the charge
// is lost) and, with a charge ready, an enemy in range and no volley running, starts a volley
// sequence: every charge fires (projectile count) shots spaced by the projectile interval,
// VOLLEY_GAP apart, while enemies stay in range; a volley pauses, keeping its place, while none
// is. Switching the director off ends the volley, so it fires again when switched back on.
//
// The base's hooks answer 0, so it charges once and never fires: a concrete spell fills the
// enemies in range, the hooks and what a spawned projectile is given; it adds base values to
// the stats by overriding setLevel (after calling it).
class SpellDirector : public RunClockMember {
public:
    static constexpr int MAX_STACK = 5;
    static constexpr float VOLLEY_GAP = 0.2f;
    static constexpr float SOUND_INTERVAL = 0.11f;
    static constexpr float kLowest = std::numeric_limits<float>::lowest();

    // value = base x (1 + buff); the inverse of 0 is the largest float.
    class Stat {
    public:
        Stat& reset() {
            base_ = buff_ = 0;
            return *this;
        }
        Stat& updateBaseValue(float amount) {
            base_ += amount;
            return *this;
        }
        Stat& updateBuff(float amount) {
            buff_ += amount;
            return *this;
        }
        float value() const { return base_ * (1.f + buff_); }
        int valueInt() const { return int(value()); }
        float inverseValue() const { return value() == 0.f ? std::numeric_limits<float>::max() : 1.f / value(); }

    private:
        float base_ = 0, buff_ = 0;
    };

    struct AttackInfo {
        float lastProjectileTime = kLowest;
        int nextProjectileIndex = 0;
        void reset() {
            lastProjectileTime = kLowest;
            nextProjectileIndex = 0;
        }
    };

    Engine::Ref<ObjectPooler> projectileModelPooler;
    Engine::Ref<Engine::Transform> attackRangeScale;
    Engine::Ref<ObjectPooler> explosionPooler;
    SoundBuilderRef soundProjectileRelease, soundLanding;

    const SpellAsset* spellAsset = nullptr;
    const SpellUpgradeAsset* currentUpgradeAsset = nullptr;
    std::vector<Engine::Ref<Enemy>> listEnemyInAttackRange;

    int spellLevel() const { return spellLevel_; }
    Player* player() const { return player_.get(); }
    int attackRange() const { return attackRange_; }
    int penetration() const { return penetration_; }
    float critRate() const { return critRate_; }
    float critDamage() const { return critDamage_; }
    float criteRateDisPlay() const { return critRate_ * 100.f; }
    int criteDamageDisPlay() const { return int(critDamage_ * 100.f); }
    int attackCountStack() const { return attackCountStack_; }
    float nextAttackTime() const { return nextAttackTime_; }
    float cookingPercent() const { return cookingPercent_; }
    int attackCount() const { return attackCount_; }
    Enemy* currentEnemy() const { return currentEnemy_.get(); }
    int attackCountEnemy() const { return attackCountEnemy_; }
    bool isAttacking() const { return isAttacking_; }
    float lastVolleyTime() const { return lastVolleyTime_; }
    const Stat& statCooldown() const { return statAttackSpeed; }
    float chargeTime() const { return statAttackSpeed.inverseValue(); }

    virtual void setLevel(int level);
    virtual void shootProjectile(int index);
    virtual float getProjectileSpeedBuff() const { return 0; }
    virtual float getAttackSpeedBuff() const { return 0; }
    virtual float getBaseCritRate() const { return 0; }
    virtual float getProjectileIntervalBuff() const { return 0; }
    virtual bool hasEnemyInRange() const;
    virtual float getProjectileCountBuff() const { return 0; }
    void onGameFrame() override { attack(); }
    virtual void setData(Player* newPlayer, int level = 1);
    virtual int addProjectileCount(int count = 1) const { return count; }
    virtual ProjectileModel* spawnProjectile(int index);
    virtual float getDurationBuff() const { return 0; }
    virtual Engine::Vec3 getSpawnPosition(int index) const { return {}; }
    virtual void trackEnemy(Enemy* enemy);
    virtual float getBaseCritDamage() const { return 0; }
    virtual void playReleaseSound();
    virtual float getRangeBuff() const { return 0; }
    virtual float getDropRateExpOrb() const { return 0; }
    virtual float getAttackRangeBuff() const { return 0; }
    virtual void attack();
    virtual float getBaseProjectileCount() const { return 0; }
    virtual Engine::Vec3 getTargetPosition(int index) const;
    virtual Engine::Sequence volleySequence(int infoIndex);
    virtual DamageCalc* getDamageData(Enemy* enemy, bool isCritHit) { return nullptr; }
    virtual void destroy();
    virtual float getPenetrationBuff() const { return 0; }
    virtual int countAttack() const { return attackCount_ + 1; }
    virtual float getDropRateBean() const { return 0; }

    void upgradeLevel() { setLevel(spellLevel_ + 1); }
    void playLandingSound();
    void returnProjectileToPooler(ProjectileModel* projectile);
    ProjectileModel* getExplosionFromPooler(Engine::Vec3 position);
    void returnExplosionToPooler(ProjectileModel* explosion);
    float getUpgradeValue(int index) const;

    void onDisable() override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    SpellDirector() = default;
    SpellDirector(const SpellDirector& other);

    void rebuildStats();
    float now() const;

    Stat statBaseDamage, statAttackSpeed, statDuration, statProjectileSpeed, statProjectileCount, statRange, statAttackRange,
        projectileInterval, startPenetration;

private:
    void playSound(const SoundBuilderRef& sound, float& lastTime);
    int takeNextAttackInfo();

    int spellLevel_ = 1;
    Engine::Ref<Player> player_;
    int attackRange_ = 0, penetration_ = 0;
    float critRate_ = 0, critDamage_ = 0;
    int attackCountStack_ = 0;
    float nextAttackTime_ = kLowest;
    float cookingPercent_ = 0;
    int attackCount_ = 0;
    Engine::Ref<Enemy> currentEnemy_;
    int attackCountEnemy_ = 0;
    bool isAttacking_ = false;
    float lastVolleyTime_ = 0;
    std::array<AttackInfo, 3> attackInfos_{};
    int nextAttackInfoIndex_ = 0;
    float lastReleaseSoundTime_ = kLowest, lastLandingSoundTime_ = kLowest;
};

} // namespace Keldo
