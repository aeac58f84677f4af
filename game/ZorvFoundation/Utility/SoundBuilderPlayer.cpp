/*
 * Sets clip, volume and loop on the source at the moment of enabling; a delay postpones only the
 * start, so changes to the builder during the wait are not picked up.
 */
#include "ZorvFoundation/Utility/SoundBuilderPlayer.h"

#include "Helper/SettingsStore.h"
#include "ZorvFoundation/Utility/SoundClock.h"

namespace Keldo {

// The copy gets its own builder, so editing one leaves the other alone. The source is still the
// original's until remapReferences runs.
SoundBuilderPlayer::SoundBuilderPlayer(const SoundBuilderPlayer& other)
    : Engine::Component(other),
      soundBuilder(other.soundBuilder ? std::make_shared<SoundBuilder>(*other.soundBuilder) : nullptr),
      audioSource(other.audioSource) {}

void SoundBuilderPlayer::remapReferences(const Engine::CloneMap& map) { audioSource = map.map(audioSource); }

void SoundBuilderPlayer::onCreate() {
    if (!audioSource.assigned()) audioSource = Engine::Ref<Engine::AudioSource>(getComponent<Engine::AudioSource>());
}

void SoundBuilderPlayer::onEnable() {
    if (!soundBuilder || !soundBuilder->clip) return;
    Engine::AudioSource* source = audioSource.get();
    if (!source) return;
    source->setClip(soundBuilder->clip);
    source->setVolume(SettingsStore::soundFx() * soundBuilder->volumeScale);
    source->setLoop(soundBuilder->loop);
    if (soundBuilder->delay > 0.f)
        startSequence(playAfter(soundBuilder->delay));
    else
        source->play();
}

Engine::Sequence SoundBuilderPlayer::playAfter(float delay) {
    co_await Engine::waitSeconds(delay, SoundClock::clock());
    // Looked up again because the source may have been destroyed during the wait.
    if (Engine::AudioSource* source = audioSource.get()) source->play();
}

} // namespace Keldo
