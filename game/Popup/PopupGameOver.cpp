/*
 * Registers the look of the game-over popup, a thin one with its title.
 */
#include "Popup/PopupGameOver.h"
#include "Popup/PopupLook.h"

namespace Keldo {

void registerPopupGameOverLook() { PopupLook::thin<PopupGameOver>("Game Over"); }

} // namespace Keldo
