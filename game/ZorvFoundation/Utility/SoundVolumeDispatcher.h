#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "ZorvFoundation/Utility/IEventListener.h"
#include "ZorvFoundation/Utility/MetaEvents.h"

namespace Keldo {

// Keeps `audioSource` at the effect volume: set when enabled and on every effect-volume change
// while enabled. Without `audioSource`, the object's own source is taken at creation.
class SoundVolumeDispatcher : public Engine::Component, public IEventListener<UpdateSoundFxVolumeEvent> {
public:
    KELDO_CLONEABLE(SoundVolumeDispatcher)
    SoundVolumeDispatcher() = default;

    Engine::Ref<Engine::AudioSource> audioSource;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void OnEvent(UpdateSoundFxVolumeEvent record) override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    SoundVolumeDispatcher(const SoundVolumeDispatcher&) = default;

private:
    void applyVolume();
};

} // namespace Keldo
