#pragma once
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// Free advert tickets. Until its own screen is built it shows a title and a close button.
class PopupFreeAdTicket : public Popup {
public:
    KELDO_POPUP_CLASS(PopupFreeAdTicket)
    PopupFreeAdTicket() = default;


protected:
    PopupFreeAdTicket(const PopupFreeAdTicket&) = default;
};


class CanvasGlobal;
void showPopupFreeAdTicket(CanvasGlobal& canvas);

} // namespace Keldo
