/*
 * Registers the get-diamond popup's thin look and opens it for callers such as the shops that run
 * short.
 */
#include "Popup/PopupGetDiamond.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

void registerPopupGetDiamondLook() { PopupLook::thin<PopupGetDiamond>("Get Diamond"); }

void showPopupGetDiamond(CanvasGlobal& canvas) {
    canvas.open<PopupGetDiamond>();
}

} // namespace Keldo
