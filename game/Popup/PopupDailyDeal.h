#pragma once
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// The daily deal offer. Until its own screen is built it shows a title and a close button.
class PopupDailyDeal : public Popup {
public:
    KELDO_POPUP_CLASS(PopupDailyDeal)
    PopupDailyDeal() = default;


protected:
    PopupDailyDeal(const PopupDailyDeal&) = default;
};


class CanvasGlobal;
Popup* showPopupDailyDeal(CanvasGlobal& canvas);

} // namespace Keldo
