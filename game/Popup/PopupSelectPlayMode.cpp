#include "Popup/PopupSelectPlayMode.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

void registerPopupSelectPlayModeLook() { PopupLook::thin<PopupSelectPlayMode>("Select Play Mode"); }

void showPopupSelectStage(CanvasGlobal& canvas) {
    canvas.open<PopupSelectPlayMode>();
}

} // namespace Keldo
