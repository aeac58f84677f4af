#include "Popup/PopupNickName.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

void registerPopupNickNameLook() { PopupLook::thin<PopupNickName>("Nick Name"); }

Popup* showPopupNickName(CanvasGlobal& canvas) {
    auto* popup = canvas.open<PopupNickName>();
    return popup;
}

} // namespace Keldo
