/*
 * Plays a fighter's clips on track 0 of the skeleton found under its object and tells the caller
 * when one ends. The named play calls funnel into playAnimation, which differs by loop and
 * idleAfter only, stores the caller's completion and numbers the play. The track entry carries
 * that number back to completePlay, which runs the stored completion or falls back to idle.
 * Queries such as isCurrent and isAnimatingSkill ask the track itself, so they see what plays now
 * rather than what was last asked for.
 */
#include "Game/Core/CharacterSpineModel.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <set>

namespace Keldo {

Engine::SkeletonAnimation* CharacterSpineModel::skeleton() const {
    if (!gameObject()) return nullptr;
    // Adding a component does not move the tree's generation, so only a skeleton found is kept:
    // none found is looked for again on every call.
    if (found_.at == Engine::GameObject::hierarchyGeneration())
        if (Engine::SkeletonAnimation* s = found_.skeleton.get(); s && !s->isDestroyed()) return s;
    // The true argument lets the search take in inactive children, so a model that is switched off
    // can still be set up.
    Engine::SkeletonAnimation* s = gameObject()->getComponentInChildren<Engine::SkeletonAnimation>(true);
    found_.skeleton = s;
    found_.at = Engine::GameObject::hierarchyGeneration();
    return s;
}

void CharacterSpineModel::playAnimation(const ScaledSpineAnimation& animation, std::function<void()> onComplete,
                                        bool loop, bool idleAfter) {
    Engine::SkeletonAnimation* s = skeleton();
    // With a callback the callback alone runs, even for a looping clip; the idle fallback is for
    // calls without one. Idle itself is played with idleAfter false, so a skeleton that lacks the
    // idle clip too ends here instead of calling itself forever.
    if (!s || !s->hasAnimation(animation.animationName)) {
        static std::set<std::string> reported;
        const std::string key = (gameObject() ? gameObject()->name() : std::string()) + "/" + animation.animationName;
        if (reported.insert(key).second) Engine::Log::warning("CharacterSpineModel: no clip " + key);
        if (onComplete) onComplete();
        else if (idleAfter && !loop) playAnimIdle();
        return;
    }
    Engine::TrackEntry* entry = s->setAnimation(0, animation.animationName, loop);
    entry->timeScale = animation.timeScale;
    // The completion is kept here and the entry only names its play: small enough for the
    // callback's own storage, so switching animations allocates nothing.
    completion_.action = std::move(onComplete);
    // The number tells a late report from a current one. If attack was play 7 and idle became play
    // 8, a completion still arriving from the attack's entry brings 7 and completePlay ignores it.
    const uint32_t play = ++completion_.play;
    entry->onComplete = [this, play, loop, idleAfter](Engine::TrackEntry&) { completePlay(play, loop, idleAfter); };
    // Reached only when the clip exists, so a missing clip leaves the previous record in place.
    current_ = animation;
}

void CharacterSpineModel::completePlay(uint32_t play, bool loop, bool idleAfter) {
    if (play != completion_.play) return; // replaced since: its completion was dropped
    // Idle follows only when there was no callback; with one, what plays next is left to that
    // callback.
    if (!completion_.action) {
        if (idleAfter && !loop) playAnimIdle();
        return;
    }
    // Taken out while it runs: it may start another animation, which brings its own completion.
    std::function<void()> run = std::move(completion_.action);
    // A moved-from std::function may hold anything, so it is emptied by hand; the test after run()
    // relies on that.
    completion_.action = nullptr;
    run();
    // A loop needs its callback again at the next loop end. It is put back only if run() started
    // no other play, otherwise it would overwrite the newer play's completion.
    if (loop && play == completion_.play && !completion_.action) completion_.action = std::move(run);
}

void CharacterSpineModel::playAnimIdle() { playAnimation(animIdle, {}, true, false); }
void CharacterSpineModel::playAnimMove() {
    // A repeated call while the run clip is on lets it go on; playing it again would restart it
    // from its first frame.
    if (!isCurrent(animMove)) playAnimation(animMove, {}, true, false);
}
void CharacterSpineModel::playAnimAttack(std::function<void()> onComplete) {
    playAnimation(animAttack, std::move(onComplete), false, true);
}
void CharacterSpineModel::playAnimAttack2(std::function<void()> onComplete) {
    playAnimation(animAttack2, std::move(onComplete), false, true);
}
void CharacterSpineModel::playAnimHitting(std::function<void()> onComplete) {
    playAnimation(animHitting, std::move(onComplete), false, true);
}
// Loops until another play replaces it, so the callback runs at each loop end and not just once.
void CharacterSpineModel::playAnimStun(std::function<void()> onComplete) {
    playAnimation(animStun, std::move(onComplete), true, false);
}
void CharacterSpineModel::playAnimKnockBack(std::function<void()> onComplete) {
    playAnimation(animKnockback, std::move(onComplete), false, true);
}
void CharacterSpineModel::playAnimDie(std::function<void()> onComplete) {
    playAnimation(animDie, std::move(onComplete), false, false);
}
void CharacterSpineModel::playAnimWin() { playAnimation(animWin, {}, true, false); }
void CharacterSpineModel::playAnimPreview() { playAnimation(animPreview, {}, true, false); }

void CharacterSpineModel::playAnimSkill(int index, std::function<void()> onComplete) {
    // Valid indices run from 0 to size - 1. A wrong one still completes, so a caller waiting for
    // the skill to end is not left hanging.
    if (index < 0 || index >= int(listAnimSkill.size())) {
        Engine::Log::error("CharacterSpineModel: " + (gameObject() ? gameObject()->name() : std::string()) +
                           " has no skill animation " + std::to_string(index));
        if (onComplete) onComplete();
        return;
    }
    playAnimation(listAnimSkill[size_t(index)], std::move(onComplete), false, true);
}

bool CharacterSpineModel::isAnimatingSkill() const {
    const std::string now = currentAnimation();
    // The empty check keeps an idle track from matching a listed skill whose name was left blank.
    return !now.empty() && std::any_of(listAnimSkill.begin(), listAnimSkill.end(),
                                       [&](const ScaledSpineAnimation& a) { return a.animationName == now; });
}

bool CharacterSpineModel::isCurrent(const ScaledSpineAnimation& animation) const {
    Engine::SkeletonAnimation* s = skeleton();
    Engine::TrackEntry* e = s ? s->current(0) : nullptr;
    // With nothing on the track, only an animation without a name counts as current.
    return e ? e->animationName == animation.animationName : animation.animationName.empty();
}

std::string CharacterSpineModel::currentAnimation() const {
    Engine::SkeletonAnimation* s = skeleton();
    Engine::TrackEntry* e = s ? s->current(0) : nullptr;
    return e ? e->animationName : std::string();
}

void CharacterSpineModel::setTimeScale(float scale) {
    CharacterAnimationModel::setTimeScale(scale);
    // This speed multiplies the entry's own: a clip at 1.5 on a model at 2 runs at 3.
    if (Engine::SkeletonAnimation* s = skeleton()) s->timeScale = scale;
}

float CharacterSpineModel::timeScale() const {
    Engine::SkeletonAnimation* s = skeleton();
    return s ? s->timeScale : 0.f;
}

void CharacterSpineModel::setHitting(bool isHitting) {
    if (Engine::SkeletonAnimation* s = skeleton())
        s->setColorProperty(Engine::RenderComponent::kTintColor, isHitting ? colorHit : colorNormal);
}

void CharacterSpineModel::setHittingHero(bool isHitting) {
    if (Engine::SkeletonAnimation* s = skeleton())
        s->setColorProperty(Engine::RenderComponent::kTintBlack, isHitting ? colorHeroHit : colorHeroNormal);
}

} // namespace Keldo
