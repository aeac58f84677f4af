#pragma once
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// Buys stamina. Until its own screen is built it shows a title and a close button.
class PopupBuyStamina : public Popup {
public:
    KELDO_POPUP_CLASS(PopupBuyStamina)
    PopupBuyStamina() = default;


protected:
    PopupBuyStamina(const PopupBuyStamina&) = default;
};


class CanvasGlobal;
void showPopupBuyStamina(CanvasGlobal& canvas);

} // namespace Keldo
