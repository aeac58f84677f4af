#include "Popup/PopupQuest.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

void registerPopupQuestLook() { PopupLook::thin<PopupQuest>("Quest"); }

Popup* showPopupQuest(CanvasGlobal& canvas) {
    auto* popup = canvas.open<PopupQuest>();
    return popup;
}

} // namespace Keldo
