#include "Popup/PopupSelectStageV2.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

void registerPopupSelectStageV2Look() { PopupLook::thin<PopupSelectStageV2>("Select StageV2"); }

void showPopupSelectStageV2(CanvasGlobal& canvas) {
    canvas.open<PopupSelectStageV2>();
}

} // namespace Keldo
