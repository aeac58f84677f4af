#pragma once
#include "Helper/SpineAnimator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo {

// Starts an animation on track 0 of its skeleton each time it is enabled. An animation the
// skeleton lacks is logged once and not played.
class SpineAnimationPlayer : public Engine::Component {
public:
    KELDO_CLONEABLE(SpineAnimationPlayer)
    SpineAnimationPlayer() = default;

    Engine::Ref<Engine::SkeletonAnimation> skeleton;
    ScaledSpineAnimation spineAnimation;
    bool loop = false;

    void onEnable() override;
    void remapReferences(const Engine::CloneMap& map) override { skeleton = map.map(skeleton); }

protected:
    SpineAnimationPlayer(const SpineAnimationPlayer&) = default;
};

} // namespace Keldo
