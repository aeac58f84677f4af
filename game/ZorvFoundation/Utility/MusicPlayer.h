#pragma once
#include "ZorvFoundation/Utility/FadingSourcePlayer.h"
#include "ZorvFoundation/Utility/IEventListener.h"
#include "ZorvFoundation/Utility/MetaEvents.h"
#include "ZorvFoundation/Utility/MusicSourceControl.h"

namespace Keldo {

// One piece of music on its own source, at the music volume x the builder's scale. When
// enabled it starts itself on the next frame, unless `playManually`, or `playOnce` and it has
// started itself before. It follows the music volume and pauses while an advert shows.
// Fades are tagged with this component's object and die with it; a new fade or play cancels
// the running ones. Without `audioSource`, the object's own source is taken at creation.
class MusicPlayer : public FadingSourcePlayer,
                    public IEventListener<UpdateMusicVolumeEvent>,
                    public IEventListener<AdActionEvent> {
public:
    KELDO_CLONEABLE(MusicPlayer)
    MusicPlayer() = default;

    // Starts after the builder's delay on the sound clock (not scaled by the run); with a fade
    // above 0 the volume then rises linearly from 0 over that time.
    void playClip(float fadeDuration = 0.f);
    void setLoop(bool loop);
    float getLength() const;

    void onEnable() override;
    void onDisable() override;
    void OnEvent(UpdateMusicVolumeEvent record) override;
    void OnEvent(AdActionEvent record) override;

protected:
    MusicPlayer(const MusicPlayer& other);

private:
    bool hasPlayed_ = false;
    AdvertMusicPause advertPause_;
};

} // namespace Keldo
