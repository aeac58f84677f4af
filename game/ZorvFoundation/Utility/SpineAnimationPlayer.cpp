/*
 * Starts the configured animation on enabling, after checking that the skeleton has it.
 */
#include "ZorvFoundation/Utility/SpineAnimationPlayer.h"

#include "engine/core/Log.h"

namespace Keldo {

void SpineAnimationPlayer::onEnable() {
    Engine::SkeletonAnimation* target = skeleton.get();
    if (!target) return;
    if (!target->hasAnimation(spineAnimation.animationName)) {
        // The key holds the animation name alone, so objects lacking the same animation share one
        // message.
        Engine::Log::once("spine-player:" + spineAnimation.animationName,
                          "SpineAnimationPlayer '" + name() + "': no animation '" + spineAnimation.animationName + "'");
        return;
    }
    target->setAnimation(0, spineAnimation.animationName, loop)->timeScale = spineAnimation.timeScale;
}

} // namespace Keldo
