#include "Popup/PopupDailyDeal.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

void registerPopupDailyDealLook() { PopupLook::thin<PopupDailyDeal>("Daily Deal"); }

Popup* showPopupDailyDeal(CanvasGlobal& canvas) {
    auto* popup = canvas.open<PopupDailyDeal>();
    return popup;
}

} // namespace Keldo
