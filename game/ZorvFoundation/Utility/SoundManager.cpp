/*
 * Plays effects on a rotating pool of sources, music on a source of its own and stoppable sounds
 * on another. A builder with a delay goes through a sequence that waits at the run's time scale
 * and then joins the undelayed path; only the immediate stoppable start ignores the delay. Volumes
 * are worked out from the settings when a sound is set up, and the volume event refreshes the
 * music alone. Advert events pause and resume the pool and the music and mute the listener.
 */
#include "ZorvFoundation/Utility/SoundManager.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "Helper/BattleSession.h"
#include "Helper/SettingsStore.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/MusicSourceControl.h"
#include "ZorvFoundation/Utility/SoundClock.h"

namespace Keldo {
namespace {

// A run paused at time scale 0 would make the wait infinite (and the division undefined), so
// the wait holds until the run moves again and then counts at the scale it moves at.
Engine::Sequence waitRunDelay(float delay) {
    if (BattleSession::timeScale() == 0.f) {
        co_await Engine::waitUntil([] { return BattleSession::timeScale() != 0.f; });
    }
    // A delay of 1 s at run scale 2 waits 0.5 s on the sound clock. The scale is read once, here,
    // so a change during the wait does not alter its length.
    co_await Engine::waitSeconds(delay / BattleSession::timeScale(), SoundClock::clock());
}

} // namespace

// The result and reward builders are duplicated, so editing them on one manager does not change
// the other, and a missing builder stays missing. The playing state, such as the pool position and
// the pending stoppable start, is not carried over.
SoundManager::SoundManager(const SoundManager& other)
    : SingletonBehaviour<SoundManager>(other), IEventListener<UpdateMusicVolumeEvent>(other),
      IEventListener<AdActionEvent>(other), buttonClick(other.buttonClick), resourceCollect(other.resourceCollect),
      resultPositive(other.resultPositive ? std::make_shared<SoundBuilder>(*other.resultPositive) : nullptr),
      resultNegative(other.resultNegative ? std::make_shared<SoundBuilder>(*other.resultNegative) : nullptr),
      reward(other.reward ? std::make_shared<SoundBuilder>(*other.reward) : nullptr),
      soundSources(other.soundSources), musicSource(other.musicSource), stoppableSource(other.stoppableSource) {}

// The copy constructor takes over the original's source references; without this step the copy
// would go on playing through them.
void SoundManager::remapReferences(const Engine::CloneMap& map) {
    for (auto& source : soundSources) source = map.map(source);
    musicSource = map.map(musicSource);
    stoppableSource = map.map(stoppableSource);
}

void SoundManager::onEnable() {
    EventListenerExtensions::StartEventListener<UpdateMusicVolumeEvent>(this);
    EventListenerExtensions::StartEventListener<AdActionEvent>(this);
}

void SoundManager::onDisable() {
    EventListenerExtensions::StopEventListener<UpdateMusicVolumeEvent>(this);
    EventListenerExtensions::StopEventListener<AdActionEvent>(this);
}

void SoundManager::playClip(const SoundBuilderRef& builder) {
    if (!builder || !builder->clip) return;
    if (builder->delay != 0.f) {
        startSequence(playClipDelayed(builder, builder->delay));
        return;
    }
    playClip(builder->clip, builder->volumeScale);
}

// Holds the builder by value, which keeps it alive through the wait. The clip is read only
// afterwards, and if it was cleared meanwhile the clip overload plays nothing.
Engine::Sequence SoundManager::playClipDelayed(SoundBuilderRef builder, float delay) {
    co_await waitRunDelay(delay);
    playClip(builder->clip, builder->volumeScale);
}

void SoundManager::playClip(const Engine::AudioClipPtr& clip, float volumeScale) {
    if (!clip) return;
    if (soundSources.empty()) {
        Engine::Log::once("sound-manager-no-sources", "the sound manager has no effect sources; effects are not played");
        return;
    }
    // Wrapped before use because the list may have become shorter since the last call: an index of
    // 3 with 2 sources left becomes 1. With 4 sources the order is 0, 1, 2, 3, 0.
    nextSoundSourceIndex_ %= static_cast<int>(soundSources.size());
    Engine::AudioSource* source = soundSources[nextSoundSourceIndex_].get();
    nextSoundSourceIndex_ = (nextSoundSourceIndex_ + 1) % static_cast<int>(soundSources.size());
    // The index has already moved on, so an empty slot costs this one sound and the next request
    // tries the following source.
    if (!source) return;
    // The effect setting goes on the source, while the sound's own scale is passed with the
    // one-shot and never stored on the shared source.
    source->setVolume(SettingsStore::soundFx());
    source->playOneShot(clip, volumeScale);
}

// Returns true for the first request of a clip in a frame and false for repeats. Three requests in
// frame 120 give one true and two false; the first request in frame 121 empties the list and is
// granted again.
bool SoundManager::claimForThisFrame(const Engine::AudioClipPtr& clip) {
    // Stamped with the frame rather than emptied by an end-of-frame wait: such a wait begun
    // inside a frame resumes only at the end of the next one, which would hold the clip back
    // for two frames.
    const int64_t frame = Engine::Time::frameIndex();
    if (frame != clipsFrame_) {
        clipsPlayedThisFrame_.clear();
        clipsFrame_ = frame;
    }
    if (std::find(clipsPlayedThisFrame_.begin(), clipsPlayedThisFrame_.end(), clip) != clipsPlayedThisFrame_.end())
        return false;
    clipsPlayedThisFrame_.push_back(clip);
    return true;
}

void SoundManager::playOnceInFrame(const Engine::AudioClipPtr& clip) {
    if (clip && claimForThisFrame(clip)) playClip(clip, 1.f);
}

void SoundManager::playOnceInFrame(const SoundBuilderRef& builder) {
    // The claim counts in the frame of the request, not the frame in which a delayed builder
    // sounds. The null checks come first so that a missing clip is never claimed.
    if (builder && builder->clip && claimForThisFrame(builder->clip)) playClip(builder);
}

void SoundManager::playMusic(const SoundBuilderRef& builder) {
    if (!builder || !builder->clip) return;
    if (builder->delay != 0.f) {
        startSequence(playMusicDelayed(builder, builder->delay));
        return;
    }
    playMusic(builder->clip, builder->volumeScale, builder->loop);
}

Engine::Sequence SoundManager::playMusicDelayed(SoundBuilderRef builder, float delay) {
    co_await waitRunDelay(delay);
    playMusic(builder->clip, builder->volumeScale, builder->loop);
}

void SoundManager::playMusic(const Engine::AudioClipPtr& clip, float volumeScale, bool loop) {
    if (!clip) return;
    // Remembered because fadeInMusic and the volume event need it later to work out the full
    // volume: scale 0.8 with a music setting of 0.5 gives 0.4.
    musicVolumeScale_ = volumeScale;
    // A fade still running would go on writing the source's volume over the one set below.
    killMusicFades();
    Engine::AudioSource* source = musicSource.get();
    if (!source) return;
    source->setClip(clip);
    source->setVolume(musicVolumeScale_ * SettingsStore::music());
    source->setLoop(loop);
    source->play();
}

void SoundManager::stopMusic() {
    if (Engine::AudioSource* source = musicSource.get()) source->stop();
}

void SoundManager::pauseMusic() {
    if (Engine::AudioSource* source = musicSource.get()) source->pause();
}

void SoundManager::killMusicFades() {
    // The id is made from the source itself and matches the one fadeMusicTo gives its tweens,
    // which is how a running fade is found without keeping a handle.
    if (Engine::AudioSource* source = musicSource.get()) Engine::TweenManager::kill(Engine::TweenId(source));
}

// Starts from silence and rises to the volume playMusic would set. It does not start the source,
// so the music has to be playing already to be heard.
void SoundManager::fadeInMusic(float duration, std::function<void()> onComplete) {
    if (Engine::AudioSource* source = musicSource.get()) source->setVolume(0.f);
    fadeMusicTo(musicVolumeScale_ * SettingsStore::music(), duration, std::move(onComplete));
}

void SoundManager::fadeOutMusic(float duration, std::function<void()> onComplete) {
    fadeMusicTo(0.f, duration, std::move(onComplete));
}

// Without a music source no fade is made and onComplete is not run. Any earlier fade is killed
// first, so that two tweens do not drive the same volume.
void SoundManager::fadeMusicTo(float to, float duration, std::function<void()> onComplete) {
    Engine::AudioSource* source = musicSource.get();
    if (!source) return;
    killMusicFades();
    MusicSourceControl::fadeVolume(Engine::Ref<Engine::AudioSource>(source), to, duration)
        .setId(Engine::TweenId(source))
        .setLink(source)
        .onComplete(std::move(onComplete));
}

// Shared set-up of both stoppable starts. The checks come before any change, so a null result
// means that the current sound and a pending start were left as they were.
Engine::AudioSource* SoundManager::prepareStoppable(const SoundBuilderRef& builder) {
    if (!builder || !builder->clip) return nullptr;
    Engine::AudioSource* source = stoppableSource.get();
    if (!source) return nullptr;
    // A start still pending from an earlier request would later restart the sound set up now.
    stopSequence(pendingStoppable_);
    pendingStoppable_ = 0;
    // The same clip is cut off here, so a repeated request begins it anew, and with a delay it
    // falls silent at once instead of playing on until the new start.
    if (source->isPlaying() && source->clip() == builder->clip) source->stop();
    source->setVolume(builder->volumeScale * SettingsStore::soundFx());
    source->setLoop(builder->loop);
    source->setClip(builder->clip);
    return source;
}

// The source is returned for a delayed start too, so a caller may hold it before anything is
// heard. The id of the wait is kept so that the next request can cancel it.
Engine::AudioSource* SoundManager::playClipStoppable(const SoundBuilderRef& builder) {
    Engine::AudioSource* source = prepareStoppable(builder);
    if (!source) return nullptr;
    if (builder->delay != 0.f)
        pendingStoppable_ = startSequence(playStoppableDelayed(builder->delay));
    else
        source->play();
    return source;
}

Engine::Sequence SoundManager::playStoppableDelayed(float delay) {
    co_await waitRunDelay(delay);
    if (Engine::AudioSource* source = stoppableSource.get()) source->play();
}

// Plays at once whatever the builder's delay says, and through prepareStoppable also cancels a
// delayed start still waiting.
Engine::AudioSource* SoundManager::playClipStoppableImmediate(const SoundBuilderRef& builder) {
    Engine::AudioSource* source = prepareStoppable(builder);
    if (source) source->play();
    return source;
}

// The two plain clips play at scale 1 without delay; the three builders below bring their own
// scale and delay.
void SoundManager::playButtonClick() { playClip(buttonClick, 1.f); }
void SoundManager::playResourceCollectFlying() { playClip(resourceCollect, 1.f); }
void SoundManager::playReward() { playClip(reward); }
void SoundManager::playResultPositive() { playClip(resultPositive); }
void SoundManager::playResultNegative() { playClip(resultNegative); }

void SoundManager::OnEvent(UpdateMusicVolumeEvent) {
    // Computed afresh from the remembered scale, because the source's current volume already has
    // the old setting multiplied in.
    if (Engine::AudioSource* source = musicSource.get()) source->setVolume(musicVolumeScale_ * SettingsStore::music());
}

// Every action other than Show takes the resuming branch, so the listener returns to 1 outright,
// not to an earlier volume. The music is left to advertPause_, while the pool is handled here and
// its empty slots are skipped.
void SoundManager::OnEvent(AdActionEvent record) {
    advertPause_.follow(record.adAction, musicSource.get());
    if (record.adAction == AdActionEvent::AdAction::Show) {
        for (auto& source : soundSources)
            if (source) source->pause();
        Engine::AudioListener::setVolume(0.f);
        return;
    }
    for (auto& source : soundSources)
        if (source) source->unpause();
    Engine::AudioListener::setVolume(1.f);
}

} // namespace Keldo
