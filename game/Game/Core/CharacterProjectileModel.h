#pragma once
#include <string>
#include <vector>

#include "Game/Accessories/DamageCalc.h"
#include "Game/Accessories/StatusEffectType.h"
#include "Game/Core/RunClockMember.h"
#include "ZorvFoundation/Utility/SoundBuilder.h"
#include "engine/core/Math.h"
#include "engine/physics/ContactHandler2D.h"

namespace Keldo {

class Character;

// A pooled bullet, skill bullet or skill explosion of one fighter. Only ProjectilePooler makes
// and takes them back: it places the copy at its start, switches it on and calls setData; the
// caller may then set lifeTime and speed. While on it ticks on the run's game clock: its life
// runs down (4 s by default) and it moves `speed` units a game second along movementDirection.
// A fighter of the other side entering its sensor is hurt with the owner's damage (or, with
// explodeOnHit, gets the explosion of projectileId + 1), up to penetrationLimit contacts; then
// the projectile goes back to its pool. A spent or expired one ignores every further contact.
//
// Side: a hero owner's projectile is on the hero physics layer and hurts colliders tagged
// enemy; an enemy owner's is on the enemy layer and hurts colliders tagged hero.
class CharacterProjectileModel : public RunClockMember, public Engine::IContactHandler2D {
public:
    KELDO_CLONEABLE(CharacterProjectileModel)
    CharacterProjectileModel() = default;

    static constexpr float kDefaultLifeTime = 4.f;
    static constexpr float kDefaultSpeed = 10.f;

    // Template settings.
    Engine::Ref<Engine::Transform> scaler;
    bool calculateMovDirEveryFrame = false;
    bool explodeOnHit = false;
    SoundBuilderRef soundRelease;

    Engine::Vec3 movementDirection{};
    Engine::Vec3 targetPosition{};
    float lifeTime = 0;
    int penetrationLeft = 0;
    float speed = 0;
    int penetrationLimit = 1;
    bool isCritHit = false;

    const std::vector<std::string>& pathtKeys() const { return pathtKeys_; }
    int projectileId() const { return projectileId_; }
    Character* character() const;

    void setLifetime(float value) { lifeTime = value; }
    void setProjectileSpeed(float value) { speed = value; }
    void setProjectileId(int value) { projectileId_ = value; }
    // Copied into the kept keys: a reused projectile's strings take the new ones in place.
    void setPathKeys(const std::vector<std::string>& keys) { pathtKeys_ = keys; }
    bool isExpired() const { return lifeTime <= 0.f; }
    float getBattleTime() const;
    float getDeltaTime() const;

    // Skill damage: skill 0's value 0 x the owner's attack power, through the owner's record.
    void hitTargetWithSkill(Character* target, bool isCrit);
    // A NoStackLonger effect on a living fighter of the other side; nothing otherwise.
    void applyEffectOnHit(Character* target, StatusEffectType kind, float value, float duration);
    // Skill 0's value `index` of the owner's asset; 0 (logged once) when the data has none.
    float skillValue(int index) const;

    virtual void setData(Character* owner, Engine::Vec3 target);
    virtual void countPenetration();
    virtual void moveStep();
    virtual void spawnExplosion();
    virtual void onHitTarget(Character* target, const DamageCalc& damageData);
    virtual void setMovementDirectionNormalized(Engine::Vec3 direction) { movementDirection = direction; }
    virtual void returnToPool();
    void onGameFrame() override;
    // From the owner's centre point to the target, unit length; zero within 1e-5.
    virtual Engine::Vec3 getDirectionToTarget() const;
    virtual void onTriggerTarget(Character* target);

    void onTriggerEnter2D(Engine::Collider2D* other) override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    CharacterProjectileModel(const CharacterProjectileModel& other);

    Engine::Ref<Character> character_;
    bool ownerIsHero_ = false;

private:
    std::vector<std::string> pathtKeys_;
    int projectileId_ = 0;
    // Set by returnToPool until the next setData: a second return would put the copy in its
    // pool's free list twice and hand it out to two shooters.
    bool returned_ = false;
};

} // namespace Keldo
