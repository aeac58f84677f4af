/*
 * Makes no sound and writes the calls it receives into a journal that AudioBackend::recorded()
 * exposes. The journal is a static shared by the recorders, while each recorder keeps in voices_
 * the start call of its live voices. Later entries are copied from that start call, so a Stop or
 * Pause still names its source and clip.
 */
#include "engine/audio/AudioBackend.h"

#include <unordered_map>

#include "engine/scene/Engine.h"

namespace Keldo::Engine {
namespace {

// Belongs to one engine: a later engine's tests never see an earlier one's calls.
std::vector<AudioCall>& journal() {
    static std::vector<AudioCall> calls;
    static uint64_t serial = 0;
    // Checked on each access, so even a plain read under a new engine finds the journal empty. The
    // vector itself stays the same, so references to it remain valid while their contents change.
    if (serial != Engine::serial()) {
        calls.clear();
        serial = Engine::serial();
    }
    return calls;
}

class RecordingAudioBackend : public AudioBackend {
public:
    const char* name() const override { return "recording"; }

    void start(const VoiceStart& v) override {
        AudioCall call{v.oneShot ? AudioCall::Kind::PlayOneShot : AudioCall::Kind::Play, v.voice, v.source,
                       v.clip ? v.clip->name() : std::string(), v.volume, v.pitch, v.loop};
        voices_[v.voice] = call;
        journal().push_back(call);
    }
    void stop(VoiceId voice) override {
        // Recorded before the erase, because record looks up the source and clip in voices_.
        record(AudioCall::Kind::Stop, voice);
        voices_.erase(voice);
    }
    void pause(VoiceId voice) override { record(AudioCall::Kind::Pause, voice); }
    void resume(VoiceId voice) override { record(AudioCall::Kind::Resume, voice); }
    void setVolume(VoiceId voice, float volume) override {
        // Updated first, so this entry and later ones for the voice carry the new volume.
        if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
        record(AudioCall::Kind::Volume, voice);
    }
    void finished(VoiceId voice) override { voices_.erase(voice); }
    void setListenerVolume(float volume) override {
        // Belongs to no voice, so the id stays 0 and the names stay empty.
        AudioCall call;
        call.kind = AudioCall::Kind::ListenerVolume;
        call.volume = volume;
        journal().push_back(call);
    }

private:
    // Later calls on a voice name its source and clip as its start did.
    void record(AudioCall::Kind kind, VoiceId voice) {
        // A voice not in voices_ still gets an entry, with only its id and kind filled in.
        AudioCall call;
        call.voice = voice;
        if (auto it = voices_.find(voice); it != voices_.end()) {
            call = it->second;
        }
        call.kind = kind;
        journal().push_back(call);
    }

    std::unordered_map<VoiceId, AudioCall> voices_;
};

} // namespace

const std::vector<AudioCall>& AudioBackend::recorded() { return journal(); }
void AudioBackend::clearRecorded() { journal().clear(); }

std::unique_ptr<AudioBackend> makeRecordingAudioBackend() { return std::make_unique<RecordingAudioBackend>(); }

} // namespace Keldo::Engine
