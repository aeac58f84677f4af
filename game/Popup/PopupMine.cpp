#include "Popup/PopupMine.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

void registerPopupMineLook() { PopupLook::thin<PopupMine>("Mine"); }

Popup* showPopupMine(CanvasGlobal& canvas) {
    auto* popup = canvas.open<PopupMine>();
    return popup;
}

} // namespace Keldo
