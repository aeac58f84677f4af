#include "Popup/PopupGamePaused.h"

namespace Keldo {

bool PopupGamePaused::onBackPress() {
    resumeGame();
    return true;
}

void PopupGamePaused::resumeGame() { close([] {}); }
} // namespace Keldo
