#pragma once
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// Buys energy. Until its own screen is built it shows a title and a close button.
class PopupBuyEnergy : public Popup {
public:
    KELDO_POPUP_CLASS(PopupBuyEnergy)
    PopupBuyEnergy() = default;


protected:
    PopupBuyEnergy(const PopupBuyEnergy&) = default;
};


class CanvasGlobal;
Popup* showPopupBuyEnergy(CanvasGlobal& canvas);

} // namespace Keldo
