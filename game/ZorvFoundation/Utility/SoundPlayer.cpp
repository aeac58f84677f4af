/*
 * Sends the sound either to the player's own source or to the sound manager's shared ones;
 * enabling only schedules that choice for one frame later.
 */
#include "ZorvFoundation/Utility/SoundPlayer.h"

#include "Helper/SettingsStore.h"
#include "ZorvFoundation/Utility/BehaviourExtensions.h"
#include "ZorvFoundation/Utility/SoundManager.h"

namespace Keldo {

void SoundPlayer::onEnable() {
    if (playManually || (playOnce && hasPlayed_)) return;
    BehaviourExtensions::invokeDelayedOneFrame(this, [this] { playClip(); });
}

void SoundPlayer::playClip(float fadeDuration) {
    if (!soundBuilder || !soundBuilder->clip) return;
    // Marked before a source is chosen, so a play that finds no manager also counts for
    // `playOnce`.
    hasPlayed_ = true;
    Engine::AudioSource* source = audioSource.get();
    if (!source) {
        if (SoundManager* manager = SoundManager::instance()) manager->playClip(soundBuilder);
        return;
    }
    playOnSource(*source, SettingsStore::soundFx() * soundBuilder->volumeScale, fadeDuration);
}

} // namespace Keldo
