#include "Popup/PopupSetting.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

void registerPopupSettingLook() { PopupLook::thin<PopupSetting>("Setting"); }

Popup* showPopupSetting(CanvasGlobal& canvas) {
    auto* popup = canvas.open<PopupSetting>();
    return popup;
}

} // namespace Keldo
