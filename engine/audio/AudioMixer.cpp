/*
 * Keeps the clock of each playing voice and passes changes on to the sound device. start hands out
 * an id and adds an entry to voices_; advance, run once per frame, moves the clocks and removes
 * voices that have ended. Calls naming a voice no longer in voices_ do nothing, so callers may
 * keep ids of sounds that are over.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/platform/Backend.h"
#include "engine/scene/EngineService.h"

namespace Keldo::Engine {
namespace {
EngineService<AudioMixer> gMixer;
} // namespace

AudioMixer* AudioMixer::current() { return Engine::exists() ? gMixer.current() : nullptr; }

AudioMixer* AudioMixer::get() {
    if (!Engine::exists()) return nullptr;
    auto make = [] {
        std::unique_ptr<AudioBackend> device = Engine::instance().backend().openAudio();
        // The recorder stands in when no device opens, so the mixer made here has a backend to
        // call.
        if (!device) device = makeRecordingAudioBackend();
        return std::make_shared<AudioMixer>(std::move(device));
    };
    return &gMixer.getOrMake(Engine::Phase::Input, Engine::Order::Audio, make,
                             [](AudioMixer& m, float) { m.advance(Time::unscaledDeltaTime()); });
}

AudioMixer::AudioMixer(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {}

AudioMixer::~AudioMixer() {
    // Reported as finished rather than stopped, so tearing down the mixer adds no Stop entries to
    // the recorded calls.
    for (auto& [id, voice] : voices_) backend_->finished(id);
}

VoiceId AudioMixer::start(VoiceStart voice) {
    if (!voice.clip) return 0;
    // Ids count up from 1 and are not handed out again, so 0 can mean no voice and an old id
    // cannot reach a newer sound.
    voice.voice = nextVoice_++;
    voices_[voice.voice] = Voice{voice.clip, 0.0, voice.pitch, voice.loop, false};
    backend_->start(voice);
    return voice.voice;
}

void AudioMixer::stop(VoiceId voice) {
    // erase tells whether the voice was still there, so the backend hears of a stop once at most.
    if (voices_.erase(voice)) backend_->stop(voice);
}

void AudioMixer::pause(VoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end() || it->second.paused) return;
    it->second.paused = true;
    backend_->pause(voice);
}

void AudioMixer::resume(VoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end() || !it->second.paused) return;
    it->second.paused = false;
    backend_->resume(voice);
}

void AudioMixer::setVolume(VoiceId voice, float volume) {
    if (voices_.count(voice)) backend_->setVolume(voice, volume);
}

void AudioMixer::setPitch(VoiceId voice, float pitch) {
    // The backend interface has no pitch or loop call for a started voice, so this and setLoop
    // change only the mixer's clock.
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.pitch = pitch;
}

void AudioMixer::setLoop(VoiceId voice, bool loop) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.loop = loop;
}

bool AudioMixer::alive(VoiceId voice) const { return voices_.count(voice) != 0; }

bool AudioMixer::paused(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && it->second.paused;
}

float AudioMixer::position(VoiceId voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return 0.f;
    double length = it->second.clip->length();
    double t = it->second.elapsed;
    // A looping voice 2.5 s into a 1 s clip is at 0.5. The length test avoids fmod by zero, which
    // gives NaN.
    if (it->second.loop && length > 0) t = std::fmod(t, length);
    return float(std::min(t, length));
}

void AudioMixer::setListenerVolume(float volume) {
    volume = std::clamp(volume, 0.f, 1.f);
    listenerVolume_ = volume;
    backend_->setListenerVolume(volume);
}

void AudioMixer::advance(float seconds) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        // A negative pitch holds the clock still instead of running it backwards.
        if (!v.paused) v.elapsed += double(seconds) * std::max(0.f, v.pitch);
        // elapsed is not wrapped while looping, so a voice whose loop is switched off after its
        // first round ends at the next advance.
        if (!v.loop && v.elapsed >= v.clip->length()) {
            backend_->finished(it->first);
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace Keldo::Engine
