/*
 * Forwards the global volume to the mixer; reading reports 1 without making a mixer, while setting
 * may make one.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioMixer.h"

namespace Keldo::Engine {

float AudioListener::volume() {
    AudioMixer* m = AudioMixer::current();
    return m ? m->listenerVolume() : 1.f;
}

void AudioListener::setVolume(float volume) {
    if (AudioMixer* m = AudioMixer::get()) m->setListenerVolume(volume);
}

} // namespace Keldo::Engine
