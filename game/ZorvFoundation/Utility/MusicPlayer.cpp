/*
 * Plays one clip at the music setting times the builder's scale. Enabling starts the two event
 * subscriptions and, where automatic play applies, queues playClip for the next frame; disabling
 * ends the subscriptions. Volume events set the source volume again by the same formula as
 * playClip, and advert events go to the pause helper, which keeps its own flag.
 */
#include "ZorvFoundation/Utility/MusicPlayer.h"

#include "Helper/SettingsStore.h"
#include "ZorvFoundation/Utility/BehaviourExtensions.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/MusicSourceControl.h"

namespace Keldo {

// Only the bases are copied: a copy starts with hasPlayed_ false and a fresh advertPause_.
MusicPlayer::MusicPlayer(const MusicPlayer& other)
    : FadingSourcePlayer(other), IEventListener<UpdateMusicVolumeEvent>(other), IEventListener<AdActionEvent>(other) {}

void MusicPlayer::onEnable() {
    EventListenerExtensions::StartEventListener<UpdateMusicVolumeEvent>(this);
    EventListenerExtensions::StartEventListener<AdActionEvent>(this);
    // The subscriptions come first, so a manual player still follows volume and adverts.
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
    playOnSource(*source, SettingsStore::music() * soundBuilder->volumeScale, fadeDuration);
}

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
