#pragma once
#include <string>

namespace Keldo::Engine {
class SkeletonAnimation;
}

namespace Keldo {

// An animation of a skeleton played at its own speed.
struct ScaledSpineAnimation {
    std::string animationName;
    float timeScale = 1.f;
};

class SpineAnimator {
public:
    SpineAnimator() = delete;

    // Plays animOnce once on track 0, then animIdle looping right after it, each at its own speed.
    // Raises std::invalid_argument when the skeleton lacks either animation.
    static void playAnimationOnceThenIdle(Engine::SkeletonAnimation& skeleton, const ScaledSpineAnimation& animOnce,
                                          const ScaledSpineAnimation& animIdle);
};

} // namespace Keldo
