/*
 * Plays a tile event's idle, play and close animations on track 0 of one skeleton, starting with
 * idle on creation. A missing skeleton or unknown animation name is passed over.
 */
#include "Game/Core/TileEventAnimation.h"

#include "engine/anim/SkeletonAnimation.h"

namespace Keldo {

using namespace Engine;

namespace {
void playOn(SkeletonAnimation* s, const std::string& name, bool loop, float timeScale) {
    if (!s || !s->hasAnimation(name)) return;
    if (TrackEntry* e = s->setAnimation(0, name, loop)) e->timeScale = timeScale;
}
} // namespace

void TileEventAnimation::onCreate() {
    // A skeleton already assigned wins; the search also takes in inactive children.
    if (!skeleton) skeleton = Ref<SkeletonAnimation>(getComponentInChildren<SkeletonAnimation>(true));
    if (skeleton) playAnimIdle();
}

void TileEventAnimation::playAnimIdle() { playOn(skeleton.get(), idle.animation, true, idle.timeScale); }

void TileEventAnimation::playAnimPlay() {
    playOn(skeleton.get(), play.animation, false, idle.timeScale);
    // Queued behind the one-shot, so the object returns to idle once it ends; playAnimClose queues
    // nothing after its animation.
    if (SkeletonAnimation* s = skeleton.get(); s && s->hasAnimation(idle.animation))
        if (TrackEntry* e = s->queueAnimation(0, idle.animation, true)) e->timeScale = idle.timeScale;
}

void TileEventAnimation::playAnimClose() { playOn(skeleton.get(), close.animation, false, idle.timeScale); }

void TileEventAnimation::setTimeScale(float timeScale) {
    currentTimeScale = timeScale;
    if (SkeletonAnimation* s = skeleton.get()) s->timeScale = timeScale;
}

} // namespace Keldo
