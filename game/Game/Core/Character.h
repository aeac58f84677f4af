#pragma once
#include <functional>

#include "AssetData/BattleEnums.h"
#include "Game/Accessories/DamageCalc.h"
#include "Game/Accessories/StatusEffectType.h"
#include "ZorvFoundation/Utility/EffectStat.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/OztCallback.h"
#include "ZorvFoundation/Utility/RunEvents.h"
#include "ZorvFoundation/Utility/SoundBuilder.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/time/Sequence.h"

namespace Keldo {

class CharacterProjectileModel;
class CharacterSpineModel;
class ColliderTrigger2DListener;
class ProgressBarContainer;
class EffectBehaviourPassive;
struct IdAsset;
class Player;

namespace Engine {
class Collider2D;
class Transform;
struct TrackEntry;
}

// The base of every fighter. Times are game seconds (BattleSession's run-clock getters); while
// enabled the fighter ticks on the run controller's per-tick list. The battle loop, the attack
// step and the push-back are sequences on the fighter's object: `die` and disabling stop them.
//
// Walking is `speed` world units per game second; the game delta already carries the game
// speed, so every fighter at game speed s moves s times as fast, and the animation speed follows
// each game-speed change at once.
//
// A paused run freezes the fighter: its skeleton plays on the run clock, its walks and
// push-backs wait while the run is paused, and its game delta reads 0 until the run resumes.
class Character : public Engine::Component,
                  public IEventListener<OnTimeScaleChangedEvent>,
                  public IEventListener<OnGameplayPauseEvent> {
public:
    static constexpr float kWalkSpeed = 4.f;
    static constexpr float kMaxRepelSeconds = 3.f;
    static constexpr float kHitTintSeconds = 0.2f;

    Engine::Ref<Engine::Transform> centerPoint;
    Engine::Ref<Engine::Transform> effectBehaviourContainer;
    Engine::Ref<CharacterSpineModel> spineAnimation;
    Engine::Ref<ColliderTrigger2DListener> attackRangeCollider;
    // The HP and skill-charge bars above the fighter: shown from its set-up, gone at its death.
    Engine::Ref<ProgressBarContainer> progressBar;
    // Played by the fighter's own strikes and by its projectiles' hits.
    SoundBuilderRef soundHitNormal;
    void playSoundHitNormal() const;

    float attackPower() const { return attackPower_; }
    float maxHp() const { return maxHp_; }
    float hp() const { return hp_; }
    float defense() const { return defense_; }
    float attackRange() const { return attackRange_; }
    float attackSpeed() const { return attackSpeed_; }
    float critRate() const { return critRate_; }
    float critDamage() const { return critDamage_; }
    float speed() const { return speed_; }
    int penetration() const { return penetration_; }
    // The fighter's centre: default target of skills and spells; its own transform when unset.
    Engine::Vec3 getCenterPoint() const;
    ElementType elemental() const { return elemental_; }
    const IdAsset* characterAsset() const { return characterAsset_; }
    bool invincible() const { return invincible_; }
    bool isAlive() const { return isAlive_; }
    bool isReady() const { return isReady_; }
    bool isTargetInRange() const { return isTargetInRange_; }
    bool isCritHit() const { return isCritHit_; }
    bool isFrozen() const { return isFrozen_; }
    bool isStunning() const { return isStunning_; }
    bool isParalyze() const { return isParalyze_; }
    bool isPoison() const { return isPoison_; }
    bool isBurning() const { return isBurning_; }
    bool isBleeding() const { return isBleeding_; }
    bool isFreezing() const { return isFrozen_ || isStunning_ || isParalyze_; }
    bool badEffect() const { return isFreezing() || isBleeding_ || isBurning_ || isPoison_; }
    bool isHitTinted() const { return isHitTinted_; }
    float skillCooldown() const { return skillCooldown_; }
    float skillTime() const { return skillTime_; }
    float nextAttackTime() const { return nextAttackTime_; }
    float attackCooldown() const { return attackSpeed_ > 0.f ? 1.f / attackSpeed_ : 0.f; }
    // 0 to any height; a cooldown of 0 reads as full (the skill fires on every pass).
    float skillTimePercent() const { return skillCooldown_ > 0.f ? skillTime_ / skillCooldown_ : 1.f; }
    EffectBehaviourPassive* effectBehaviourPassive() const;
    bool isBattleInitialized() const { return isBattleInitialized_; }
    int currentSkillIndex() const { return currentSkillIndex_; }

    float getBattleTime() const;
    float getDeltaTime() const;

    void updateAllStat();
    void updateUiHpBar(float percent);
    void showProgressBar(bool show);
    void showHpBar(bool show);
    void showSkillBar(bool show);
    void updateSkillTime();
    void applyEffectPassive(StatusEffectType effectSource, const EffectStat& effectStat);
    void setInvincible(bool isActive) { invincible_ = isActive; }
    // The shared record, filled for this fighter's strike; read it before the next strike.
    DamageCalc& getDamageData(double dmg, bool critHit) const;
    bool isAttackReady() const;
    // A skill explosion (a skill bullet) of this fighter living `lifeTime` game seconds, its
    // effect simulator playing; none when the other side has no fighter left or no pool exists.
    CharacterProjectileModel* getExplosion(int skillIndex, float lifeTime, Engine::Vec3 targetPos);
    CharacterProjectileModel* getProjectileExplosion(int skillIndex, float lifeTime, Engine::Vec3 initPos,
                                                     Engine::Vec3 targetPos);
    virtual float getSkillDuration(int) const { return 0.f; }

    virtual void onInitBattle() {}
    virtual void useSkill(std::function<void()> onComplete);
    virtual bool hasSkill() const { return true; }
    virtual void repelled(OztCallback<bool> condition, float moveSpeed, std::function<void()> onComplete);
    virtual void onEnterAttackRange(Engine::Collider2D* collider) = 0;
    virtual void onExitAttackRange(Engine::Collider2D* collider) = 0;
    virtual Engine::Sequence moveToTargetSequence() = 0;
    virtual void stopAttack();
    virtual bool hasOpponent() const = 0;
    virtual void setHitTint(bool) {}
    virtual void updateMovementSpeed();
    virtual void onGameFrame();
    virtual void initBattle();
    virtual Engine::Sequence attackSequence();
    virtual void startBattle();
    // The base skill: the explosion of the next skill index at the skill target point.
    virtual void onTriggerSpineEventSkill();
    virtual void createEffectBehaviour();
    virtual void attackNormal(std::function<void()> onComplete);
    virtual void onSkillUsed() {}
    virtual bool isRepelled() const { return isBeingRepelled_; }
    // Whether a push back may carry the fighter from `from` to `to`.
    virtual bool mayBePushedTo(Engine::Vec3, Engine::Vec3) const { return true; }
    virtual void setIsAlive(bool alive);
    virtual void attackTarget() = 0;
    virtual bool canAttack() const = 0;
    virtual Engine::Vec3 getSkillTargetPosition() const;
    virtual void die(std::function<void()> callback);
    virtual void knockback();
    virtual void onEffectActivationChanged(StatusEffectType kind, EffectEventType eventType);
    virtual void resetState();
    virtual void onAnimationEvent(Engine::TrackEntry& entry, const std::string& eventName);
    // The record is a copy: a listener that starts another hit cannot change what this one reads.
    virtual void takeDamage(Character* attacker, DamageCalc damageData) = 0;
    virtual Engine::Sequence battleSequence();

    virtual void updateAttackPower() {}
    virtual void updateMaxHp() {}
    virtual void updateDefense() {}
    virtual void updateAttackRange() {}
    virtual void updateAttackSpeed() {}
    virtual void updateCritDamage() {}
    virtual void updateCritRate() {}
    virtual void updatePenetration() {}
    virtual void updateDuration() {}
    virtual void updateInterval() {}
    virtual void updateTrueDamage() {}
    virtual float updateDamageBuffSkill() { return damageBuffSkill_; }

    void onEnable() override;
    void onDisable() override;
    void OnEvent(OnTimeScaleChangedEvent) override;
    void OnEvent(OnGameplayPauseEvent e) override;
    bool isGamePaused() const;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    Character() = default;
    Character(const Character& other);

    Engine::Sequence repelSequence(OztCallback<bool> condition, float moveSpeed, std::function<void()> onComplete);
    void markHitTint();

    float attackPower_ = 0, maxHp_ = 0, hp_ = 0, defense_ = 0, attackRange_ = 0, attackSpeed_ = 0;
    float critDamage_ = 0, critRate_ = 0, speed_ = 0;
    int penetration_ = 0;
    float damageBuffSkill_ = 0, damageBuffElemental_ = 0;
    ElementType elemental_ = ElementType::None;
    const IdAsset* characterAsset_ = nullptr;
    Engine::Ref<const Player> player_;
    int comingSkillIndex_ = 0;
    int currentSkillIndex_ = -1;
    bool invincible_ = false;
    bool isAlive_ = false;
    bool isCritHit_ = false;
    float skillCooldown_ = 0, skillTime_ = 0, nextAttackTime_ = 0;
    bool isTargetInRange_ = false;
    bool isReady_ = false;
    bool isFrozen_ = false, isStunning_ = false, isParalyze_ = false, isBurning_ = false, isBleeding_ = false,
         isPoison_ = false;
    float lastPoisonTickTime_ = 0, lastBleedTickTime_ = 0, lastBurnTickTime_ = 0;
    bool isBeingRepelled_ = false;
    bool isHitTinted_ = false;
    float hitTintStartTime_ = 0;
    bool isBattleInitialized_ = false;
    Engine::Ref<EffectBehaviourPassive> effectBehaviourPassive_;
    Engine::SequenceId repelRoutine_ = 0;
    bool onTickList_ = false;
    bool heardPause_ = false;
};

} // namespace Keldo
