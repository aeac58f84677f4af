#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/time/Sequence.h"
#include "ZorvFoundation/Utility/IEventListener.h"
#include "ZorvFoundation/Utility/MetaEvents.h"
#include "ZorvFoundation/Utility/MusicSourceControl.h"
#include "ZorvFoundation/Utility/SoundBuilder.h"

namespace Keldo {

// One piece of music on its own source, at the music volume x the builder's scale. When
// enabled it starts itself on the next frame, unless `playManually`, or `playOnce` and it has
// started itself before. It follows the music volume and pauses while an advert shows.
// Fades are tagged with this component's object and die with it; a new fade or play cancels
// the running ones. Without `audioSource`, the object's own source is taken at creation.
class MusicPlayer : public Engine::Component,
                    public IEventListener<UpdateMusicVolumeEvent>,
                    public IEventListener<AdActionEvent> {
public:
    KELDO_CLONEABLE(MusicPlayer)
    MusicPlayer() = default;

    SoundBuilderRef soundBuilder;
    Engine::Ref<Engine::AudioSource> audioSource;
    bool playManually = false;
    bool playOnce = false;

    // Starts after the builder's delay on the sound clock (not scaled by the run); with a fade
    // above 0 the volume then rises linearly from 0 over that time.
    void playClip(float fadeDuration = 0.f);
    // Above 0 fades linearly to silence, then pauses; else pauses at once.
    void pause(float fadeOutDuration);
    void setLoop(bool loop);
    float getLength() const;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void OnEvent(UpdateMusicVolumeEvent record) override;
    void OnEvent(AdActionEvent record) override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    MusicPlayer(const MusicPlayer& other);

private:
    Engine::Sequence playAfter(float delay, float fadeDuration);
    void start(float fadeDuration);
    void fadeTo(float to, float duration, std::function<void()> onComplete);
    void killFades();

    bool hasPlayed_ = false;
    AdvertMusicPause advertPause_;
};

} // namespace Keldo
