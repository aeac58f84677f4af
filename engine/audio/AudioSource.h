#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

namespace Keldo::Engine {

// Plays sounds on its object: one clip of its own (play/stop, loop, time) and any number of
// one-shots that overlap it and each other. Volume applies to both, a one-shot's times its
// scale; a change reaches sounds already playing, so fades are volume changes over frames.
// pause/unpause hold and continue everything; stop ends everything. Switching the source off
// stops it. A missing clip plays nothing. isPlaying is false while paused.
class AudioSource : public Component {
public:
    KELDO_CLONEABLE(AudioSource)
    AudioSource() = default;
    ~AudioSource() override;

    const AudioClipPtr& clip() const { return clip_; }
    // A different clip stops the source's own clip.
    void setClip(AudioClipPtr clip);
    float volume() const { return volume_; }
    void setVolume(float volume); // clamped to [0, 1]
    bool loop() const { return loop_; }
    void setLoop(bool loop);
    float pitch() const { return pitch_; }
    void setPitch(float pitch);
    // Plays the clip when the source is switched on.
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool play) { playOnAwake_ = play; }

    // Starts the clip from the beginning, replacing the source's own clip if it plays.
    void play();
    void playOneShot(AudioClipPtr clip, float volumeScale = 1.f);
    void stop();
    void pause();
    void unpause();
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // Seconds into the source's own clip; 0 when it is not playing.
    float time() const;

    void onEnable() override;
    void onDisable() override;

protected:
    AudioSource(const AudioSource& other)
        : Component(other), clip_(other.clip_), volume_(other.volume_), pitch_(other.pitch_), loop_(other.loop_),
          playOnAwake_(other.playOnAwake_) {}

private:
    struct OneShot {
        VoiceId voice;
        float scale;
    };
    void prune() const;
    // Calls apply(mixer, voice, volume scale) for the own clip's voice (scale 1) and each live one-shot.
    template <typename F> void forEachVoice(F apply) const;
    VoiceId startVoice(const AudioClipPtr& clip, float volume, bool loop, bool oneShot);

    AudioClipPtr clip_;
    float volume_ = 1.f;
    float pitch_ = 1.f;
    bool loop_ = false;
    bool playOnAwake_ = false;
    bool paused_ = false;
    VoiceId voice_ = 0;
    mutable std::vector<OneShot> oneShots_;
};

} // namespace Keldo::Engine
