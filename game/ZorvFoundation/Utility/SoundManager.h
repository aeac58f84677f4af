#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/time/Sequence.h"
#include "ZorvFoundation/Utility/IEventListener.h"
#include "ZorvFoundation/Utility/MetaEvents.h"
#include "ZorvFoundation/Utility/MusicSourceControl.h"
#include "ZorvFoundation/Utility/SingletonBehaviour.h"
#include "ZorvFoundation/Utility/SoundBuilder.h"

namespace Keldo {

// The one persistent player of effects and music. The first manager becomes `instance()` and
// survives scene loads; a later one destroys its own object at creation.
//
// Effects go to `soundSources` in turn as one-shots at the current effect volume; music to
// `musicSource` at musicVolumeScale x the music volume; the stoppable source plays one sound
// that the caller can stop. Builder delays count the sound clock divided by the run's time
// scale; while that scale is 0 a delayed sound waits for it to become non-zero first.
// While an advert shows, music and effects are paused and the listener is silent.
class SoundManager : public SingletonBehaviour<SoundManager>,
                     public IEventListener<UpdateMusicVolumeEvent>,
                     public IEventListener<AdActionEvent> {
public:
    KELDO_CLONEABLE(SoundManager)
    SoundManager() { isPersistence = true; }

    Engine::AudioClipPtr buttonClick;
    Engine::AudioClipPtr resourceCollect;
    SoundBuilderRef resultPositive;
    SoundBuilderRef resultNegative;
    SoundBuilderRef reward;
    // At least one; used in turn.
    std::vector<Engine::Ref<Engine::AudioSource>> soundSources;
    Engine::Ref<Engine::AudioSource> musicSource;
    Engine::Ref<Engine::AudioSource> stoppableSource;

    float musicVolumeScale() const { return musicVolumeScale_; }
    int nextSoundSourceIndex() const { return nextSoundSourceIndex_; }

    void playClip(const SoundBuilderRef& builder);
    void playClip(const Engine::AudioClipPtr& clip, float volumeScale);
    // At most one start per clip per frame; other clips are not held back.
    void playOnceInFrame(const Engine::AudioClipPtr& clip);
    void playOnceInFrame(const SoundBuilderRef& builder);

    void playMusic(const SoundBuilderRef& builder);
    // Replaces what plays, from the start; cancels a running music fade.
    void playMusic(const Engine::AudioClipPtr& clip, float volumeScale, bool loop);
    void stopMusic();
    void pauseMusic();
    void fadeInMusic(float duration, std::function<void()> onComplete = {});
    // The music keeps playing at volume 0; pause or stop it to end it.
    void fadeOutMusic(float duration, std::function<void()> onComplete = {});

    // The stoppable source, already holding the sound (which starts after the delay), or null
    // for a missing builder or clip. The same clip playing there is restarted; another replaced.
    // A new stoppable sound also drops the delayed start of an earlier one.
    Engine::AudioSource* playClipStoppable(const SoundBuilderRef& builder);
    Engine::AudioSource* playClipStoppableImmediate(const SoundBuilderRef& builder);

    void playButtonClick();
    void playResourceCollectFlying();
    void playReward();
    void playResultPositive();
    void playResultNegative();

    void onEnable() override;
    void onDisable() override;
    void OnEvent(UpdateMusicVolumeEvent record) override;
    void OnEvent(AdActionEvent record) override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    SoundManager(const SoundManager& other);

private:
    Engine::AudioSource* prepareStoppable(const SoundBuilderRef& builder);
    Engine::Sequence playClipDelayed(SoundBuilderRef builder, float delay);
    Engine::Sequence playMusicDelayed(SoundBuilderRef builder, float delay);
    Engine::Sequence playStoppableDelayed(float delay);
    bool claimForThisFrame(const Engine::AudioClipPtr& clip);
    void killMusicFades();
    void fadeMusicTo(float to, float duration, std::function<void()> onComplete);

    float musicVolumeScale_ = 1.f;
    int nextSoundSourceIndex_ = 0;
    AdvertMusicPause advertPause_;
    Engine::SequenceId pendingStoppable_ = 0;
    std::vector<Engine::AudioClipPtr> clipsPlayedThisFrame_;
    int64_t clipsFrame_ = -2; // the frame clipsPlayedThisFrame_ belongs to
};

} // namespace Keldo
