/*
 * Resumes the component's tween while its handle is live, otherwise builds one on demand.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace Keldo::Engine {

void TweenAnimation::play() {
    if (tween_.isActive()) {
        tween_.play();
        return;
    }
    if (!builder_) {
        Log::once(str("tween-animation-empty-", name()), str("tween animation on '", name(), "' has nothing to play"));
        return;
    }
    tween_ = builder_(*this);
    // Replaces any link the builder set; KillOnDestroy lets a paused tween survive disabling.
    tween_.setLink(gameObject());
}

void TweenAnimation::onEnable() {
    // Without a builder, enabling stays silent instead of logging.
    if (autoPlay_ && builder_) play();
}

} // namespace Keldo::Engine
