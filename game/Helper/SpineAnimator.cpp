/*
 * Chains a one-shot skeleton animation into a looping idle.
 */
#include "Helper/SpineAnimator.h"

#include "engine/anim/SkeletonAnimation.h"

namespace Keldo {

void SpineAnimator::playAnimationOnceThenIdle(Engine::SkeletonAnimation& skeleton, const ScaledSpineAnimation& animOnce,
                                              const ScaledSpineAnimation& animIdle) {
    // The speed is set on the returned track entry, so it applies to this play and not to the
    // whole skeleton.
    skeleton.setAnimation(0, animOnce.animationName, false)->timeScale = animOnce.timeScale;
    skeleton.queueAnimation(0, animIdle.animationName, true)->timeScale = animIdle.timeScale;
}

} // namespace Keldo
