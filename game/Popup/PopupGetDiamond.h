#pragma once
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// Gets diamonds. Until its own screen is built it shows a title and a close button.
class PopupGetDiamond : public Popup {
public:
    KELDO_POPUP_CLASS(PopupGetDiamond)
    PopupGetDiamond() = default;


protected:
    PopupGetDiamond(const PopupGetDiamond&) = default;
};


class CanvasGlobal;
void showPopupGetDiamond(CanvasGlobal& canvas);

} // namespace Keldo
