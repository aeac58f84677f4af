#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/time/Sequence.h"
#include "ZorvFoundation/Utility/SoundBuilder.h"

namespace Keldo {

// Plays its builder on the next frame after being enabled, unless `playManually`, or `playOnce`
// and it has played before (a manual playClip counts).
//
// Without a source of its own the sound goes to the sound manager's shared effect sources, where
// it can be neither faded nor paused. With one (`audioSource`, else the object's own source taken
// at creation) it plays there at the effect volume x the builder's scale, after the builder's
// delay on the sound clock, and can fade in and fade out into a pause. Fades are tagged with the
// object and die with it; a new fade or play cancels the running ones.
class SoundPlayer : public Engine::Component {
public:
    KELDO_CLONEABLE(SoundPlayer)
    SoundPlayer() = default;

    SoundBuilderRef soundBuilder;
    bool playManually = false;
    bool playOnce = false;
    Engine::Ref<Engine::AudioSource> audioSource;

    // Nothing for a missing builder or clip. On its own source, a fade above 0 raises the volume
    // linearly from 0 after the start; the manager's sources take no fade.
    void playClip(float fadeDuration = 0.f);
    // Its own source: above 0 fades linearly to silence, then pauses; else pauses at once.
    // Nothing without a source of its own.
    void pause(float fadeOutDuration);

    void onCreate() override;
    void onEnable() override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    SoundPlayer(const SoundPlayer& other);

private:
    Engine::Sequence playAfter(float delay, float fadeDuration);
    void start(float fadeDuration);
    void fadeTo(float to, float duration, std::function<void()> onComplete);
    void killFades();

    bool hasPlayed_ = false;
};

} // namespace Keldo
