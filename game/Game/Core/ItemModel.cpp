/*
 * Plays an arena item's looks on a Spine skeleton. Each override runs the CharacterAnimationModel
 * version first, then acts on the skeleton if one is set.
 */
#include "Game/Core/ItemModel.h"

#include "engine/core/Log.h"

namespace Keldo {

void ItemModel::playAnimIdle() {
    CharacterAnimationModel::playAnimIdle();
    Engine::SkeletonAnimation* skeleton = skeletonAnimation.get();
    if (!skeleton) return;
    try {
        // This speed belongs to the idle entry alone; setTimeScale sets the skeleton's own.
        if (Engine::TrackEntry* entry = skeleton->setAnimation(0, animIdle.animationName, true)) entry->timeScale = animIdle.timeScale;
    } catch (const std::exception& e) {
        Engine::Log::error(Engine::str("item ", name(), ": ", e.what()));
    }
}

void ItemModel::playAnimAttack(std::function<void()> onComplete) {
    // The callback goes to the base class, as the skeleton call below takes none.
    CharacterAnimationModel::playAnimAttack(std::move(onComplete));
    Engine::SkeletonAnimation* skeleton = skeletonAnimation.get();
    if (!skeleton) return;
    try {
        SpineAnimator::playAnimationOnceThenIdle(*skeleton, animAttack, animIdle);
    } catch (const std::exception& e) {
        Engine::Log::error(Engine::str("item ", name(), ": ", e.what()));
    }
}

void ItemModel::setTimeScale(float value) {
    CharacterAnimationModel::setTimeScale(value);
    if (Engine::SkeletonAnimation* skeleton = skeletonAnimation.get()) skeleton->timeScale = value;
}

void ItemModel::remapReferences(const Engine::CloneMap& map) {
    CharacterAnimationModel::remapReferences(map);
    // Without this a cloned item would go on driving its source's skeleton.
    skeletonAnimation = map.map(skeletonAnimation);
}

} // namespace Keldo
