#include "Popup/PopupDepositGift.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

void registerPopupDepositGiftLook() { PopupLook::thin<PopupDepositGift>("Deposit Gift"); }

Popup* showPopupDepositGift(CanvasGlobal& canvas) {
    auto* popup = canvas.open<PopupDepositGift>();
    return popup;
}

} // namespace Keldo
