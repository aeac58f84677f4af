/*
 * Starts a dice clip at a combined speed, and pops up a collected amount that hides itself again.
 */
#include "Game/Core/AnimationDice.h"

#include "engine/anim/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace Keldo {

using namespace Engine;

void AnimationDice::playScaledAnimation(const ScaledAnimator& clip) {
    Animator* animator = animatorModel.get();
    if (clip.animationClip.empty() || !animator) return;
    animator->play(clip.animationClip);
    // A dice scale of 2 and a clip scale of 1.5 play at 3. A later setTimeScale counts from the
    // next play on.
    animator->speed = diceTimeScale * clip.timeScale;
}

void FloatCollectingText::doAnimation(int64_t amount) {
    if (Text* text = textAmount.get()) text->setText("+" + std::to_string(amount));
    Transform* t = transform();
    t->setLocalScale({0, 0, 0});
    gameObject()->setActive(true);
    // Grows and shrinks back in 0.7 s, so the text is already at zero size when it is hidden at
    // 0.8 s.
    Tween::scale(t, 1.f, 0.35f).setEase(Ease::OutExpo).setLoops(2, LoopType::Yoyo);
    Ref<GameObject> self(gameObject());
    Tween::localMoveY(t, t->localPosition().y + 70.f, 0.8f).setEase(Ease::InOutQuart).onComplete([self] {
        if (GameObject* g = self.get()) g->setActive(false);
    });
}

} // namespace Keldo
