#include "ZorvFoundation/Utility/SoundPlayer.h"

#include "engine/tween/TweenManager.h"
#include "Helper/SettingsStore.h"
#include "ZorvFoundation/Utility/BehaviourExtensions.h"
#include "ZorvFoundation/Utility/MusicSourceControl.h"
#include "ZorvFoundation/Utility/SoundClock.h"
#include "ZorvFoundation/Utility/SoundManager.h"

namespace Keldo {

SoundPlayer::SoundPlayer(const SoundPlayer& other)
    : Engine::Component(other),
      soundBuilder(other.soundBuilder ? std::make_shared<SoundBuilder>(*other.soundBuilder) : nullptr),
      playManually(other.playManually), playOnce(other.playOnce), audioSource(other.audioSource) {}

void SoundPlayer::remapReferences(const Engine::CloneMap& map) { audioSource = map.map(audioSource); }

void SoundPlayer::onCreate() {
    if (!audioSource.assigned()) audioSource = Engine::Ref<Engine::AudioSource>(getComponent<Engine::AudioSource>());
}

void SoundPlayer::onEnable() {
    if (playManually || (playOnce && hasPlayed_)) return;
    BehaviourExtensions::invokeDelayedOneFrame(this, [this] { playClip(); });
}

void SoundPlayer::playClip(float fadeDuration) {
    if (!soundBuilder || !soundBuilder->clip) return;
    hasPlayed_ = true;
    Engine::AudioSource* source = audioSource.get();
    if (!source) {
        if (SoundManager* manager = SoundManager::instance()) manager->playClip(soundBuilder);
        return;
    }
    // A fade-out still running would pause the sound just asked for.
    killFades();
    source->setClip(soundBuilder->clip);
    source->setVolume(SettingsStore::soundFx() * soundBuilder->volumeScale);
    source->setLoop(soundBuilder->loop);
    if (soundBuilder->delay > 0.f) {
        startSequence(playAfter(soundBuilder->delay, fadeDuration));
        return;
    }
    start(fadeDuration);
}

Engine::Sequence SoundPlayer::playAfter(float delay, float fadeDuration) {
    co_await Engine::waitSeconds(delay, SoundClock::clock());
    start(fadeDuration);
}

void SoundPlayer::start(float fadeDuration) {
    Engine::AudioSource* source = audioSource.get();
    if (!source) return;
    if (fadeDuration <= 0.f) {
        source->play();
        return;
    }
    const float target = source->volume();
    source->setVolume(0.f);
    source->play();
    fadeTo(target, fadeDuration, {});
}

void SoundPlayer::pause(float fadeOutDuration) {
    Engine::AudioSource* source = audioSource.get();
    if (!source) return;
    if (fadeOutDuration <= 0.f) {
        killFades();
        source->pause();
        return;
    }
    Engine::Ref<Engine::AudioSource> ref(source);
    fadeTo(0.f, fadeOutDuration, [ref] {
        if (ref) ref->pause();
    });
}

void SoundPlayer::fadeTo(float to, float duration, std::function<void()> onComplete) {
    killFades();
    MusicSourceControl::fadeVolume(audioSource, to, duration)
        .setId(Engine::TweenId(gameObject()))
        .setLink(gameObject())
        .onComplete(std::move(onComplete));
}

void SoundPlayer::killFades() { Engine::TweenManager::kill(Engine::TweenId(gameObject())); }

} // namespace Keldo
