#include "ZorvFoundation/Utility/MusicPlayer.h"

#include "engine/tween/TweenManager.h"
#include "Helper/SettingsStore.h"
#include "ZorvFoundation/Utility/BehaviourExtensions.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/MusicSourceControl.h"
#include "ZorvFoundation/Utility/SoundClock.h"

namespace Keldo {

MusicPlayer::MusicPlayer(const MusicPlayer& other)
    : Engine::Component(other), IEventListener<UpdateMusicVolumeEvent>(other), IEventListener<AdActionEvent>(other),
      soundBuilder(other.soundBuilder ? std::make_shared<SoundBuilder>(*other.soundBuilder) : nullptr),
      audioSource(other.audioSource), playManually(other.playManually), playOnce(other.playOnce) {}

void MusicPlayer::remapReferences(const Engine::CloneMap& map) { audioSource = map.map(audioSource); }

void MusicPlayer::onCreate() {
    if (!audioSource.assigned()) audioSource = Engine::Ref<Engine::AudioSource>(getComponent<Engine::AudioSource>());
}

void MusicPlayer::onEnable() {
    EventListenerExtensions::StartEventListener<UpdateMusicVolumeEvent>(this);
    EventListenerExtensions::StartEventListener<AdActionEvent>(this);
    if (playManually || (playOnce && hasPlayed_)) return;
    hasPlayed_ = true;
    BehaviourExtensions::invokeDelayedOneFrame(this, [this] { playClip(); });
}

void MusicPlayer::onDisable() {
    EventListenerExtensions::StopEventListener<UpdateMusicVolumeEvent>(this);
    EventListenerExtensions::StopEventListener<AdActionEvent>(this);
}

void MusicPlayer::playClip(float fadeDuration) {
    if (!soundBuilder || !soundBuilder->clip) return;
    Engine::AudioSource* source = audioSource.get();
    if (!source) return;
    // A fade-out still running would pause the music just asked for.
    killFades();
    source->setClip(soundBuilder->clip);
    source->setVolume(SettingsStore::music() * soundBuilder->volumeScale);
    source->setLoop(soundBuilder->loop);
    if (soundBuilder->delay > 0.f) {
        startSequence(playAfter(soundBuilder->delay, fadeDuration));
        return;
    }
    start(fadeDuration);
}

Engine::Sequence MusicPlayer::playAfter(float delay, float fadeDuration) {
    co_await Engine::waitSeconds(delay, SoundClock::clock());
    start(fadeDuration);
}

void MusicPlayer::start(float fadeDuration) {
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

void MusicPlayer::pause(float fadeOutDuration) {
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

void MusicPlayer::fadeTo(float to, float duration, std::function<void()> onComplete) {
    killFades();
    MusicSourceControl::fadeVolume(audioSource, to, duration)
        .setId(Engine::TweenId(gameObject()))
        .setLink(gameObject())
        .onComplete(std::move(onComplete));
}

void MusicPlayer::killFades() { Engine::TweenManager::kill(Engine::TweenId(gameObject())); }

void MusicPlayer::setLoop(bool loop) {
    if (Engine::AudioSource* source = audioSource.get()) source->setLoop(loop);
}

float MusicPlayer::getLength() const {
    return soundBuilder && soundBuilder->clip ? soundBuilder->clip->length() : 0.f;
}

void MusicPlayer::OnEvent(UpdateMusicVolumeEvent) {
    if (!soundBuilder) return;
    if (Engine::AudioSource* source = audioSource.get())
        source->setVolume(SettingsStore::music() * soundBuilder->volumeScale);
}

void MusicPlayer::OnEvent(AdActionEvent record) {
    Engine::AudioSource* source = audioSource.get();
    if (!source) return;
    advertPause_.follow(record.adAction, source);
}

} // namespace Keldo
