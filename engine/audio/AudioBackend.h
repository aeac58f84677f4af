#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Keldo::Engine {

using VoiceId = uint64_t;

// One sound started on the device: a source's clip or one of its one-shots.
struct VoiceStart {
    VoiceId voice = 0;
    AudioClipPtr clip;
    float volume = 1.f; // the source's volume times the one-shot's scale
    float pitch = 1.f;
    bool loop = false;
    bool oneShot = false;
    std::string source; // the name of the source's object, for logs and tests
};

// A call the recording backend has seen.
struct AudioCall {
    enum class Kind { Play, PlayOneShot, Stop, Pause, Resume, Volume, ListenerVolume };
    Kind kind = Kind::Play;
    VoiceId voice = 0;
    std::string source;
    std::string clip;
    float volume = 0.f;
    float pitch = 1.f;
    bool loop = false;
};

// The sound device under the mixer. The engine keeps time for every voice itself (a voice ends
// after its clip's length of unscaled time, unless it loops), so a backend only makes the sound:
// SDL2_mixer in a window, a recorder everywhere else. Main thread only.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;
    virtual void start(const VoiceStart& voice) = 0;
    virtual void stop(VoiceId voice) = 0;
    virtual void pause(VoiceId voice) = 0;
    virtual void resume(VoiceId voice) = 0;
    virtual void setVolume(VoiceId voice, float volume) = 0;
    virtual void setListenerVolume(float volume) = 0;
    // The voice ran to its end; not a stop, and not recorded.
    virtual void finished(VoiceId voice) {}

    // Calls seen by the recording backend of the current engine (empty with the SDL mixer).
    static const std::vector<AudioCall>& recorded();
    static void clearRecorded();
};

std::unique_ptr<AudioBackend> makeRecordingAudioBackend();
// Opens the default audio device; nullptr when there is none.
std::unique_ptr<AudioBackend> makeSdlAudioBackend();

} // namespace Keldo::Engine
