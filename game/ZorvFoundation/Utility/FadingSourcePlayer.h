#pragma once
#include <functional>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/time/Sequence.h"
#include "ZorvFoundation/Utility/SoundBuilder.h"

namespace Keldo {

// What the sound and music players share: a builder played on a source of the object's own
// (`audioSource`, else the object's source taken at creation), after the builder's delay on the
// sound clock, with linear fades in and out. Fades are tagged with the object and die with it; a
// new fade or play cancels the running ones.
class FadingSourcePlayer : public Engine::Component {
public:
    SoundBuilderRef soundBuilder;
    Engine::Ref<Engine::AudioSource> audioSource;
    bool playManually = false;
    bool playOnce = false;

    // Above 0 fades linearly to silence, then pauses; else pauses at once. Nothing without a source.
    void pause(float fadeOutDuration);

    void onCreate() override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    FadingSourcePlayer() = default;
    FadingSourcePlayer(const FadingSourcePlayer& other);

    // Plays the builder's clip on `source` at `volume`; a fade above 0 raises the volume from 0.
    void playOnSource(Engine::AudioSource& source, float volume, float fadeDuration);

private:
    Engine::Sequence playAfter(float delay, float fadeDuration);
    void start(float fadeDuration);
    void fadeTo(float to, float duration, std::function<void()> onComplete);
    void killFades();
};

} // namespace Keldo
