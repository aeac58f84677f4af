#include "Popup/PopupFreeAdTicket.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

void registerPopupFreeAdTicketLook() { PopupLook::thin<PopupFreeAdTicket>("Free Ad Ticket"); }

void showPopupFreeAdTicket(CanvasGlobal& canvas) {
    canvas.open<PopupFreeAdTicket>();
}

} // namespace Keldo
