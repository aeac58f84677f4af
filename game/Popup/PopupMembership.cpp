#include "Popup/PopupMembership.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

void registerPopupMembershipLook() { PopupLook::thin<PopupMembership>("Membership"); }

Popup* showPopupMembership(CanvasGlobal& canvas) {
    auto* popup = canvas.open<PopupMembership>();
    return popup;
}

} // namespace Keldo
