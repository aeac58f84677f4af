#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"

namespace Keldo::Engine {

// The voices of the running engine and the device they play on. Made on first use; the engine
// owns it and releases it (and its device) when it is destroyed. It opens the SDL mixer only
// under the window backend and falls back to the recording backend when that has no device.
// A voice advances by unscaled frame time times its pitch at the input phase of each frame
// and ends after its clip's length unless it loops. Main thread only.
class AudioMixer {
public:
    // The mixer of the running engine, made on first use; nullptr without an engine.
    static AudioMixer* get();
    // As get, but never makes one.
    static AudioMixer* current();

    explicit AudioMixer(std::unique_ptr<AudioBackend> backend);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    AudioBackend& backend() { return *backend_; }

    VoiceId start(VoiceStart voice); // the id is filled in; a null clip starts nothing (0)
    void stop(VoiceId voice);
    void pause(VoiceId voice);
    void resume(VoiceId voice);
    void setVolume(VoiceId voice, float volume);
    void setPitch(VoiceId voice, float pitch);
    void setLoop(VoiceId voice, bool loop);
    bool alive(VoiceId voice) const;
    bool paused(VoiceId voice) const;
    // Seconds into the clip (wrapped for a looping voice); 0 for an unknown voice.
    float position(VoiceId voice) const;

    float listenerVolume() const { return listenerVolume_; }
    void setListenerVolume(float volume);

    void advance(float seconds);

private:
    struct Voice {
        AudioClipPtr clip;
        double elapsed = 0; // seconds of clip played
        float pitch = 1.f;
        bool loop = false;
        bool paused = false;
    };
    std::unique_ptr<AudioBackend> backend_;
    std::unordered_map<VoiceId, Voice> voices_;
    VoiceId nextVoice_ = 1;
    float listenerVolume_ = 1.f;
};

} // namespace Keldo::Engine
