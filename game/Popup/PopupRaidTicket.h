#pragma once
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// Raid tickets. Until its own screen is built it shows a title and a close button.
class PopupRaidTicket : public Popup {
public:
    KELDO_POPUP_CLASS(PopupRaidTicket)
    PopupRaidTicket() = default;


protected:
    PopupRaidTicket(const PopupRaidTicket&) = default;
};


class CanvasGlobal;
void showPopupRaidTicket(CanvasGlobal& canvas);

} // namespace Keldo
