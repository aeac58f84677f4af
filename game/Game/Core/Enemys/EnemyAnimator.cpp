/*
 * Passes the fighter's time scale and attack requests on to a state animator, looked up at
 * creation unless the template already links one. The reference is tested at each use, so without
 * an animator the time scale still reaches the base class.
 */
#include "Game/Core/Enemys/EnemyAnimator.h"

#include "engine/scene/GameObject.h"

namespace Keldo {

void EnemyAnimator::onCreate() {
    if (!animator) animator = Engine::Ref<Engine::Animator>(gameObject()->getComponent<Engine::Animator>());
}

void EnemyAnimator::setTimeScale(float value) {
    CharacterAnimationModel::setTimeScale(value);
    if (Engine::Animator* a = animator.get()) a->speed = value;
}

void EnemyAnimator::playAnimAttack(std::function<void()> onComplete) {
    Engine::Animator* a = animator.get();
    // The fighter becomes ready again only through this completion: it must always come.
    if (!a || !a->hasState(kStateAttack)) {
        if (onComplete) onComplete();
        return;
    }
    a->play(kStateAttack, std::move(onComplete));
}

void EnemyAnimator::remapReferences(const Engine::CloneMap& map) {
    // The base maps its own links first; mapping the animator here makes a clone drive its own
    // copy.
    CharacterAnimationModel::remapReferences(map);
    animator = map.map(animator);
}

} // namespace Keldo
