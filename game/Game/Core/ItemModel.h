#pragma once
#include "Game/Core/CharacterAnimationModel.h"
#include "Helper/SpineAnimator.h"
#include "engine/anim/SkeletonAnimation.h"

namespace Keldo {

// The looks of an arena item: idle looping, or an attack once and back to idle. An animation
// the skeleton lacks is logged and nothing changes.
class ItemModel : public CharacterAnimationModel {
public:
    KELDO_CLONEABLE(ItemModel)
    ItemModel() = default;

    Engine::Ref<Engine::SkeletonAnimation> skeletonAnimation;
    ScaledSpineAnimation animIdle, animAttack;

    void playAnimIdle() override;
    void playAnimAttack(std::function<void()> onComplete) override;
    void setTimeScale(float value) override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ItemModel(const ItemModel&) = default;
};

} // namespace Keldo
