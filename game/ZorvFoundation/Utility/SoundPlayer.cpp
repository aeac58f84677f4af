#include "ZorvFoundation/Utility/SoundPlayer.h"

#include "ZorvFoundation/Utility/BehaviourExtensions.h"
#include "ZorvFoundation/Utility/SoundManager.h"

namespace Keldo {

SoundPlayer::SoundPlayer(const SoundPlayer& other)
    : Engine::Component(other),
      soundBuilder(other.soundBuilder ? std::make_shared<SoundBuilder>(*other.soundBuilder) : nullptr),
      playManually(other.playManually), playOnce(other.playOnce) {}

void SoundPlayer::onEnable() {
    if (playManually || (playOnce && hasPlayed_)) return;
    BehaviourExtensions::invokeDelayedOneFrame(this, [this] { playClip(); });
}

void SoundPlayer::playClip() {
    if (!soundBuilder || !soundBuilder->clip) return;
    hasPlayed_ = true;
    if (SoundManager* manager = SoundManager::instance()) manager->playClip(soundBuilder);
}

} // namespace Keldo
