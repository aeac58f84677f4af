/*
 * Plays a configured sound on an audio source, optionally after a delay and with a fade-in, and
 * pauses it at once or after a fade-out. Fades carry the game object's tween id, so starting one,
 * or playing anew, first kills the one running.
 */
#include "ZorvFoundation/Utility/FadingSourcePlayer.h"

#include "engine/tween/TweenManager.h"
#include "ZorvFoundation/Utility/MusicSourceControl.h"
#include "ZorvFoundation/Utility/SoundClock.h"

namespace Keldo {

// The sound builder is copied deeply, so changing a clone's sound leaves the original's alone.
FadingSourcePlayer::FadingSourcePlayer(const FadingSourcePlayer& other)
    : Engine::Component(other),
      soundBuilder(other.soundBuilder ? std::make_shared<SoundBuilder>(*other.soundBuilder) : nullptr),
      audioSource(other.audioSource), playManually(other.playManually), playOnce(other.playOnce) {}

void FadingSourcePlayer::remapReferences(const Engine::CloneMap& map) { audioSource = map.map(audioSource); }

void FadingSourcePlayer::onCreate() {
    // A source assigned beforehand wins over the object's own.
    if (!audioSource.assigned()) audioSource = Engine::Ref<Engine::AudioSource>(getComponent<Engine::AudioSource>());
}

void FadingSourcePlayer::playOnSource(Engine::AudioSource& source, float volume, float fadeDuration) {
    // A fade-out still running would pause the sound just asked for.
    killFades();
    // Needs a sound builder, and `source` must be the one in audioSource, since start plays that
    // one.
    source.setClip(soundBuilder->clip);
    source.setVolume(volume);
    source.setLoop(soundBuilder->loop);
    if (soundBuilder->delay > 0.f) {
        startSequence(playAfter(soundBuilder->delay, fadeDuration));
        return;
    }
    start(fadeDuration);
}

Engine::Sequence FadingSourcePlayer::playAfter(float delay, float fadeDuration) {
    co_await Engine::waitSeconds(delay, SoundClock::clock());
    start(fadeDuration);
}

void FadingSourcePlayer::start(float fadeDuration) {
    Engine::AudioSource* source = audioSource.get();
    // Looked up again here because the source may have gone during the delay.
    if (!source) return;
    if (fadeDuration <= 0.f) {
        source->play();
        return;
    }
    // The volume set by playOnSource serves as the fade's target: 0.8 is read, the source starts
    // at 0 and rises back to 0.8.
    const float target = source->volume();
    source->setVolume(0.f);
    source->play();
    fadeTo(target, fadeDuration, {});
}

void FadingSourcePlayer::pause(float fadeOutDuration) {
    Engine::AudioSource* source = audioSource.get();
    if (!source) return;
    if (fadeOutDuration <= 0.f) {
        killFades();
        source->pause();
        return;
    }
    // The fade's end captures a reference, not the raw pointer, so a source freed meanwhile is
    // skipped.
    Engine::Ref<Engine::AudioSource> ref(source);
    fadeTo(0.f, fadeOutDuration, [ref] {
        if (ref) ref->pause();
    });
}

void FadingSourcePlayer::fadeTo(float to, float duration, std::function<void()> onComplete) {
    killFades();
    MusicSourceControl::fadeVolume(audioSource, to, duration)
        .setId(Engine::TweenId(gameObject()))
        .setLink(gameObject())
        .onComplete(std::move(onComplete));
}

void FadingSourcePlayer::killFades() { Engine::TweenManager::kill(Engine::TweenId(gameObject())); }

} // namespace Keldo
