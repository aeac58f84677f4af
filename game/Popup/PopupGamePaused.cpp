/*
 * Registers the pause popup's thin look, opens it on request, and routes the back key through the
 * same close as resuming.
 */
#include "Popup/PopupGamePaused.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

bool PopupGamePaused::onBackPress() {
    resumeGame();
    return true;
}

void PopupGamePaused::resumeGame() { close([] {}); }

void registerPopupGamePausedLook() { PopupLook::thin<PopupGamePaused>("Game Paused"); }

void showPopupGamePaused(CanvasGlobal& canvas) {
    canvas.open<PopupGamePaused>();
}

} // namespace Keldo
