#pragma once
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// The block digging game. Until its own screen is built it shows a title and a close button.
class PopupMine : public Popup {
public:
    KELDO_POPUP_CLASS(PopupMine)
    PopupMine() = default;


protected:
    PopupMine(const PopupMine&) = default;
};


class CanvasGlobal;
Popup* showPopupMine(CanvasGlobal& canvas);

} // namespace Keldo
