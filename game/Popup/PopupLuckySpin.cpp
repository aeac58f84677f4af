#include "Popup/PopupLuckySpin.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

void registerPopupLuckySpinLook() { PopupLook::thin<PopupLuckySpin>("Lucky Spin"); }

Popup* showPopupLuckySpin(CanvasGlobal& canvas) {
    auto* popup = canvas.open<PopupLuckySpin>();
    return popup;
}

} // namespace Keldo
