#include "Popup/PopupRaidTicket.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

void registerPopupRaidTicketLook() { PopupLook::thin<PopupRaidTicket>("Raid Ticket"); }

void showPopupRaidTicket(CanvasGlobal& canvas) {
    canvas.open<PopupRaidTicket>();
}

} // namespace Keldo
