/*
 * Keeps the settings of one sound source and the ids of the voices it started: voice_ for its own
 * clip, oneShots_ for the overlapping ones. New sounds go through startVoice, the one place that
 * may make a mixer; the rest work on the current mixer if there is one. Ids can outlast their
 * voices: prune drops ended one-shots, while an old voice_ is harmless because the mixer ignores
 * it. Volume, pitch and pause changes reach live sounds through forEachVoice.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Keldo::Engine {

AudioSource::~AudioSource() { stop(); }

template <typename F> void AudioSource::forEachVoice(F apply) const {
    AudioMixer* m = AudioMixer::current();
    if (!m) return;
    prune();
    if (voice_) apply(*m, voice_, 1.f);
    for (const auto& s : oneShots_) apply(*m, s.voice, s.scale);
}

void AudioSource::setClip(AudioClipPtr clip) {
    // Setting the same clip again leaves it playing.
    if (clip == clip_) return;
    if (AudioMixer* m = AudioMixer::current(); m && voice_) m->stop(voice_);
    voice_ = 0;
    clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    // A source volume of 0.5 and a one-shot scale of 0.4 give that voice 0.2.
    forEachVoice([this](AudioMixer& m, VoiceId voice, float scale) { m.setVolume(voice, volume_ * scale); });
}

void AudioSource::setLoop(bool loop) {
    loop_ = loop;
    if (AudioMixer* m = AudioMixer::current(); m && voice_) m->setLoop(voice_, loop);
}

void AudioSource::setPitch(float pitch) {
    pitch_ = pitch;
    forEachVoice([pitch](AudioMixer& m, VoiceId voice, float) { m.setPitch(voice, pitch); });
}

VoiceId AudioSource::startVoice(const AudioClipPtr& clip, float volume, bool loop, bool oneShot) {
    if (!clip) return 0;
    // Logged once per object name, so a source asked to play each frame does not flood the log.
    if (!isActiveAndEnabled()) {
        Log::once(str("audio-inactive:", name()), str("audio source on '", name(), "' cannot play while switched off"));
        return 0;
    }
    AudioMixer* m = AudioMixer::get();
    if (!m) return 0;
    VoiceStart start;
    start.clip = clip;
    start.volume = volume;
    start.pitch = pitch_;
    start.loop = loop;
    start.oneShot = oneShot;
    start.source = name();
    return m->start(std::move(start));
}

void AudioSource::play() {
    if (!clip_) return;
    if (AudioMixer* m = AudioMixer::current(); m && voice_) m->stop(voice_);
    voice_ = startVoice(clip_, volume_, loop_, false);
    // A refused start leaves the paused state as it was.
    if (voice_) paused_ = false;
}

void AudioSource::playOneShot(AudioClipPtr clip, float volumeScale) {
    // Clearing out ended one-shots here keeps the list from growing on a source that only ever
    // fires them.
    prune();
    VoiceId v = startVoice(clip, volume_ * volumeScale, false, true);
    if (!v) return;
    oneShots_.push_back({v, volumeScale});
    // A one-shot on a paused source waits with the rest.
    if (paused_) AudioMixer::current()->pause(v);
}

void AudioSource::stop() {
    // Cleared even without a mixer; otherwise the next one-shot would start paused.
    paused_ = false;
    AudioMixer* m = AudioMixer::current();
    if (m) {
        if (voice_) m->stop(voice_);
        for (const auto& s : oneShots_) m->stop(s.voice);
    }
    voice_ = 0;
    oneShots_.clear();
}

void AudioSource::pause() {
    paused_ = true;
    forEachVoice([](AudioMixer& m, VoiceId voice, float) { m.pause(voice); });
}

void AudioSource::unpause() {
    if (!paused_) return;
    paused_ = false;
    forEachVoice([](AudioMixer& m, VoiceId voice, float) { m.resume(voice); });
}

void AudioSource::prune() const {
    AudioMixer* m = AudioMixer::current();
    // Without a mixer the voices behind these ids are gone as well.
    if (!m) {
        oneShots_.clear();
        return;
    }
    std::erase_if(oneShots_, [m](const OneShot& s) { return !m->alive(s.voice); });
}

bool AudioSource::isPlaying() const {
    if (paused_) return false;
    AudioMixer* m = AudioMixer::current();
    if (!m) return false;
    // The own clip is checked first, so the one-shot list is pruned only when the answer depends
    // on it.
    if (voice_ && m->alive(voice_)) return true;
    prune();
    return !oneShots_.empty();
}

float AudioSource::time() const {
    AudioMixer* m = AudioMixer::current();
    // position gives 0 for a voice that has ended, so voice_ needs no check of its own.
    return m && voice_ ? m->position(voice_) : 0.f;
}

void AudioSource::onEnable() {
    // onDisable has dropped the voices, so switching back on starts the clip from the beginning.
    if (playOnAwake_) play();
}

void AudioSource::onDisable() { stop(); }

} // namespace Keldo::Engine
