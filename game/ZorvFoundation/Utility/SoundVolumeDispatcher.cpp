/*
 * Pushes the stored effect volume into one audio source; the event is only a signal, since its
 * value is ignored and the settings store is read each time.
 */
#include "ZorvFoundation/Utility/SoundVolumeDispatcher.h"

#include "Helper/SettingsStore.h"
#include "ZorvFoundation/Utility/EventBus.h"

namespace Keldo {

void SoundVolumeDispatcher::remapReferences(const Engine::CloneMap& map) { audioSource = map.map(audioSource); }

void SoundVolumeDispatcher::onCreate() {
    if (!audioSource.assigned()) audioSource = Engine::Ref<Engine::AudioSource>(getComponent<Engine::AudioSource>());
}

void SoundVolumeDispatcher::onEnable() {
    EventListenerExtensions::StartEventListener<UpdateSoundFxVolumeEvent>(this);
    // Events are not received while disabled, so a change made in that time is picked up here.
    applyVolume();
}

void SoundVolumeDispatcher::onDisable() { EventListenerExtensions::StopEventListener<UpdateSoundFxVolumeEvent>(this); }

void SoundVolumeDispatcher::OnEvent(UpdateSoundFxVolumeEvent) { applyVolume(); }

void SoundVolumeDispatcher::applyVolume() {
    if (Engine::AudioSource* source = audioSource.get()) source->setVolume(SettingsStore::soundFx());
}

} // namespace Keldo
