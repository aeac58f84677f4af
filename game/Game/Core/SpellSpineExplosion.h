#pragma once
#include "Game/Core/ProjectileModel.h"
#include "Helper/SpineAnimator.h"
#include "engine/anim/SkeletonAnimation.h"

namespace Keldo {

// A skeletal explosion with a damage sensor that comes on once collisionDelayOffset of game
// time has passed and stays on for three ticks. It follows the game speed. Its timing starts
// again from 0 each time it is given data, so a pooled explosion behaves the same on reuse.
class SpellSpineExplosion : public ProjectileModel {
public:
    KELDO_CLONEABLE(SpellSpineExplosion)
    SpellSpineExplosion() = default;

    Engine::Ref<Engine::SkeletonAnimation> spineExplosion;
    ScaledSpineAnimation animPlay;
    bool loopAnimation = false;
    Engine::Ref<Engine::GameObject> colliderTrigger;
    float collisionDelayOffset = 0;
    float elapsed = 0;
    int colliderFrames = 0;
    float timeScale = 1;

    void onGameFrame() override;
    void returnToPool() override;
    float getLifeTime() const override { return 0.f; }
    void setData(Character* newOwner, int newProjectileIndex, Engine::Vec3 newTargetPosition) override;
    // An unknown animation is logged and nothing plays.
    void playAnimtion();
    void setTimeScale(float value);
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    SpellSpineExplosion(const SpellSpineExplosion&) = default;
};

} // namespace Keldo
