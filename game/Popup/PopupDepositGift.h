#pragma once
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// The deposit gift. Until its own screen is built it shows a title and a close button.
class PopupDepositGift : public PopupSingleton<PopupDepositGift> {
public:
    KELDO_POPUP_CLASS(PopupDepositGift)
    PopupDepositGift() = default;


protected:
    PopupDepositGift(const PopupDepositGift&) = default;
};


class CanvasGlobal;
Popup* showPopupDepositGift(CanvasGlobal& canvas);

} // namespace Keldo
