/*
 * Forwards the amount from ResourceRaidTicket and answers a click with a popup.
 */
#include "Helper/UiResourceRaidTicket.h"

#include "Helper/ResourceRaidTicket.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "Popup/PopupRaidTicket.h"

namespace Keldo {

int64_t UiResourceRaidTicket::getValue() const { return ResourceRaidTicket::value(); }

void UiResourceRaidTicket::onClick() {
    // Without a canvas instance the click does nothing.
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) showPopupRaidTicket(*canvas);
}

} // namespace Keldo
