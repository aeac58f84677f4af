#include "Popup/PopupBlackMarket.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

void registerPopupBlackMarketLook() { PopupLook::thin<PopupBlackMarket>("Black Market"); }

Popup* showPopupBlackMarket(CanvasGlobal& canvas) {
    auto* popup = canvas.open<PopupBlackMarket>();
    return popup;
}

} // namespace Keldo
