#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/time/Sequence.h"
#include "ZorvFoundation/Utility/SoundBuilder.h"

namespace Keldo {

// Each time it is enabled, puts its builder on `audioSource` at the effect volume x the
// builder's scale and plays it after the builder's delay on the sound clock (the run's time
// scale does not shorten it). Without `audioSource`, the object's own source is taken at creation.
class SoundBuilderPlayer : public Engine::Component {
public:
    KELDO_CLONEABLE(SoundBuilderPlayer)
    SoundBuilderPlayer() = default;

    SoundBuilderRef soundBuilder;
    Engine::Ref<Engine::AudioSource> audioSource;

    void onCreate() override;
    void onEnable() override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    SoundBuilderPlayer(const SoundBuilderPlayer& other);

private:
    Engine::Sequence playAfter(float delay);
};

} // namespace Keldo
