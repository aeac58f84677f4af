#pragma once
#include <functional>

#include "Game/Core/CharacterAnimationModel.h"
#include "engine/anim/Animator.h"

namespace Keldo {

// The looks of an enemy driven by the state animator instead of a skeleton; an enemy template
// may carry it. Its attack always completes: a missing animator or state completes at once.
class EnemyAnimator : public CharacterAnimationModel {
public:
    KELDO_CLONEABLE(EnemyAnimator)
    EnemyAnimator() = default;

    static constexpr const char* kStateAttack = "attack";

    // Set in the template; else the animator on its own object when it is created.
    Engine::Ref<Engine::Animator> animator;

    void onCreate() override;
    void setTimeScale(float value) override;
    void playAnimAttack(std::function<void()> onComplete) override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    EnemyAnimator(const EnemyAnimator&) = default;
};

} // namespace Keldo
