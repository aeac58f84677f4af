#pragma once
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// The black market. Until its own screen is built it shows a title and a close button.
class PopupBlackMarket : public Popup {
public:
    KELDO_POPUP_CLASS(PopupBlackMarket)
    PopupBlackMarket() = default;


protected:
    PopupBlackMarket(const PopupBlackMarket&) = default;
};


class CanvasGlobal;
Popup* showPopupBlackMarket(CanvasGlobal& canvas);

} // namespace Keldo
