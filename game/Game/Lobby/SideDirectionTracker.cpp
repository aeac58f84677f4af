/*
 * Turns a figure by sampling its target's local x in an endless sequence and mirroring the view
 * when one interval's move is large enough. The preview character below is independent of this and
 * only switches looping animations.
 */
#include "Game/Lobby/SideDirectionTracker.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/GameObject.h"

namespace Keldo {

using namespace Engine;

void SideDirectionTracker::onCreate() {
    currentFacing_ = defaultFacing;
    // Without a child the view stays null, and face then records the side but mirrors nothing.
    view_ = Ref<Transform>(transform()->childCount() > 0 ? transform()->child(0) : nullptr);
    tracked_ = Ref<Transform>(transform());
    lastX_ = transform()->localPosition().x;
}

void SideDirectionTracker::onEnable() { startSequence(track()); }

void SideDirectionTracker::setTarget(Transform* target) {
    tracked_ = Ref<Transform>(target);
    // Takes the new target's position as the baseline, so the gap between old and new target is
    // not read as a move.
    if (target) lastX_ = target->localPosition().x;
}

Sequence SideDirectionTracker::track() {
    while (true) {
        co_await waitSeconds(kCheckInterval);
        Transform* tracked = tracked_.get();
        if (!tracked) continue;
        const float x = tracked->localPosition().x;
        if (x > lastX_ + DETECTING_DISTANCE && currentFacing_ != FacingSide::Right)
            face(FacingSide::Right);
        else if (x < lastX_ - DETECTING_DISTANCE && currentFacing_ != FacingSide::Left)
            face(FacingSide::Left);
        // Updated on every check, turned or not: ten steps of 0.5 stay ten small moves and never
        // add up to a turn.
        lastX_ = x;
    }
}

void SideDirectionTracker::face(FacingSide side) {
    currentFacing_ = side;
    Transform* view = view_.get();
    if (!view) return;
    const bool asDefault = side == defaultFacing;
    Vec3 scale = view->localScale();
    // The x scale is overwritten with 1 or -1, not multiplied, while y and z are kept. With
    // defaultFacing Left, facing Left gives 1.
    scale.x = asDefault ? 1.f : -1.f;
    view->setLocalScale(scale);
}

void SideDirectionTracker::remapReferences(const CloneMap& map) {
    view_ = map.map(view_);
    tracked_ = map.map(tracked_);
}

void CharacterPreviewSpine::showIdleAnimation() {
    if (SkeletonAnimation* s = skeleton.get()) s->setAnimation(0, animIdle, true);
}

void CharacterPreviewSpine::showRunAnimation(float speedScale) {
    if (SkeletonAnimation* s = skeleton.get())
        if (TrackEntry* entry = s->setAnimation(0, animRun, true)) entry->timeScale = speedScale;
}

void CharacterPreviewSpine::remapReferences(const CloneMap& map) { skeleton = map.map(skeleton); }

} // namespace Keldo
