/*
 * Drives one hero figure that may own two skeletons, a UI one and a world one. animationState()
 * picks the skeleton that most animations run on, and play() is the shared path that checks the
 * name before touching track 0. Facing is kept twice, in currentFaceDirection_ and in the sign of
 * the flip transform's x scale, so both are written together.
 */
#include "Game/Accessories/HeroSpinePreview.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Transform.h"

namespace Keldo {

using namespace Engine;

// Falls back to the world skeleton when the UI one is wanted but absent. The result can still be
// null, which play() accepts.
SkeletonAnimation* HeroSpinePreview::animationState() const {
    if (isSpineGraphic && skeletonGraphic) return skeletonGraphic.get();
    return skeleton.get();
}

// A copy plays its own skeleton, not the template's.
void HeroSpinePreview::remapReferences(const CloneMap& map) {
    Component::remapReferences(map);
    skeletonGraphic = map.map(skeletonGraphic);
    skeleton = map.map(skeleton);
    flipXTransform = map.map(flipXTransform);
    scaler = map.map(scaler);
}

std::string HeroSpinePreview::currentAnimation() const {
    SkeletonAnimation* s = animationState();
    TrackEntry* e = s ? s->current(0) : nullptr;
    return e ? e->animationName : std::string();
}

// A missing name returns before setAnimation, so the animation already on the track keeps running.
// With queueIdle, a one-shot is followed by looping idle, so the figure does not stay in its last
// pose.
void HeroSpinePreview::play(SkeletonAnimation* on, const std::string& name, bool loop, bool queueIdle) {
    if (!on) return;
    if (!on->hasAnimation(name)) {
        Log::warning("HeroSpinePreview: no animation '" + name + "' on " + gameObject()->name());
        return;
    }
    on->setAnimation(0, name, loop);
    if (queueIdle && on->hasAnimation(animIdle)) on->queueAnimation(0, animIdle, true);
}

void HeroSpinePreview::showAnimIdle() {
    play(animationState(), animIdle, true, false);
    if (SkeletonAnimation* s = animationState())
        if (TrackEntry* e = s->current(0)) e->trackTime = 0.f;
}

// Walk goes to both skeletons, whichever is shown. The inequality test keeps a shared skeleton
// from being started twice.
void HeroSpinePreview::showAnimWalk() {
    play(skeleton.get(), animWalk, true, false);
    if (skeletonGraphic && skeletonGraphic != skeleton) play(skeletonGraphic.get(), animWalk, true, false);
}

void HeroSpinePreview::showAnimAttack() {
    if (listAnimAttack.empty()) return;
    const std::string& name = listAnimAttack[size_t(Random::range(0, int(listAnimAttack.size())))];
    play(animationState(), name, false, true);
}

void HeroSpinePreview::onPointerReleaseAsClick(const Engine::PointerEventData&) { showAnimAttack(); }

void HeroSpinePreview::showAnimDie() { play(animationState(), die, true, false); }
void HeroSpinePreview::showAnimTornado() { play(animationState(), tornado, true, false); }
void HeroSpinePreview::showAnimWin() { play(animationState(), win, true, false); }
void HeroSpinePreview::showAnimKnocBack() { play(animationState(), knockback, false, false); }

void HeroSpinePreview::resetSpawningState() {
    currentFaceDirection_ = initFaceDirection == FacingSide::Right ? FacingSide::Right : FacingSide::Left;
    if (Transform* t = flipXTransform.get()) {
        Vec3 s = t->localScale();
        t->setLocalScale({1.f, s.y, s.z});
    }
    showAnimIdle();
}

// The scale is relative to initFaceDirection: for art drawn facing Left, Left gives 1 and Right
// gives -1. The x scale is overwritten with exactly 1 or -1, so any other x scaling on this
// transform is lost.
void HeroSpinePreview::flipFace(FacingSide side) {
    if (side != FacingSide::Left && side != FacingSide::Right) return;
    currentFaceDirection_ = side;
    if (Transform* t = flipXTransform.get()) {
        Vec3 s = t->localScale();
        t->setLocalScale({side == initFaceDirection ? 1.f : -1.f, s.y, s.z});
    }
}

// Compares x with the previous call: going from 2 to 1.5 while facing Right turns the figure Left.
// An equal x, as in a purely vertical move, keeps the facing.
void HeroSpinePreview::trackFaceDirection(Vec3 position) {
    if (position.x > lastPos_.x && currentFaceDirection_ == FacingSide::Left)
        flipFace(FacingSide::Right);
    else if (position.x < lastPos_.x && currentFaceDirection_ == FacingSide::Right)
        flipFace(FacingSide::Left);
    lastPos_ = position;
}

// The UI skeleton's object follows the flag. The world one is hidden only when the flag is true
// and a separate UI skeleton exists, which matches the fallback in animationState().
HeroSpinePreview* HeroSpinePreview::setIsSpineGraphic(bool value) {
    isSpineGraphic = value;
    if (skeletonGraphic && skeletonGraphic != skeleton) skeletonGraphic->gameObject()->setActive(value);
    if (skeleton) skeleton->gameObject()->setActive(!value || skeletonGraphic == skeleton || !skeletonGraphic);
    return this;
}

} // namespace Keldo
