#pragma once
#include "Game/Core/CharacterProjectileModel.h"

namespace Keldo {

namespace Engine {
class Collider2D;
class ParticleStandIn;
}

// The projectile a skill makes: an area that comes up where it is placed (or, with flyStraight,
// a skill bullet flying at its target) and hurts the other side's fighters with the skill's
// damage (skill 0's value 0 x the owner's attack power). Its sensor opens collisionDelayOffset
// game seconds after it was placed, for 0.05 s of battle time (kept open with explodeOnHit until
// spent); fighters already inside when it opens count. With maxPenetration it hits everyone
// inside, else only the first. With activeEffect every fighter hit also gets effectPassive, of
// strength half the owner's attack power, for skill value 1 seconds. Its particles follow the
// game clock. The skill kinds below add a side effect to each hit.
class SkillExplosion : public CharacterProjectileModel {
public:
    KELDO_CLONEABLE(SkillExplosion)
    SkillExplosion() = default;

    static constexpr float kSensorWindow = 0.05f;

    bool maxPenetration = false;
    bool flyStraight = false;
    bool activeEffect = false;
    StatusEffectType effectPassive = StatusEffectType::None;
    Engine::Ref<Engine::ParticleStandIn> fxExplosion;
    Engine::Ref<Engine::Collider2D> colliderTrigger;
    float collisionDelayOffset = 0;
    float elapsedTime = 0;
    float colliderOnTime = 0;

    void setColliderEnabled(bool enabled);
    bool isColliderOpen() const;

    void setData(Character* owner, Engine::Vec3 target) override;
    void moveStep() override;
    void onHitTarget(Character* target, const DamageCalc& damageData) override;
    void onGameFrame() override;
    Engine::Vec3 getDirectionToTarget() const override;
    void onTriggerTarget(Character* target) override;
    virtual void simulateEffect(float deltaTime);
    virtual void updateCollisionWindow();

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    SkillExplosion(const SkillExplosion& other);

    // The damage the target took from the record: its damage-taken bonus included.
    static double damageDealt(const Character* target, const DamageCalc& damageData);
    bool hasOpened_ = false;
};

} // namespace Keldo
