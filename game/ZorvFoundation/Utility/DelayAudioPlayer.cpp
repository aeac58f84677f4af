/*
 * Enabling the component either plays its sound source directly or starts a sequence that waits on
 * the sound clock; both ways end in playOwnSource.
 */
#include "ZorvFoundation/Utility/DelayAudioPlayer.h"

#include "engine/audio/AudioSource.h"
#include "ZorvFoundation/Utility/SoundClock.h"

namespace Keldo {

void DelayAudioPlayer::onEnable() {
    if (delay > 0.f)
        startSequence(playAfter(delay));
    else
        playOwnSource();
}

Engine::Sequence DelayAudioPlayer::playAfter(float seconds) {
    co_await Engine::waitSeconds(seconds, SoundClock::clock());
    playOwnSource();
}

void DelayAudioPlayer::playOwnSource() {
    // An object without a source stays silent.
    if (auto* source = getComponent<Engine::AudioSource>()) source->play();
}

} // namespace Keldo
