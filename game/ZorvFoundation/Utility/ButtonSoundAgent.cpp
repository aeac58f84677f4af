/*
 * Forwards a play request to the sound manager's button click, or does nothing while no manager
 * exists.
 */
#include "ZorvFoundation/Utility/ButtonSoundAgent.h"

#include "ZorvFoundation/Utility/SoundManager.h"

namespace Keldo {

void ButtonSoundAgent::play() {
    if (SoundManager* manager = SoundManager::instance()) manager->playButtonClick();
}

} // namespace Keldo
