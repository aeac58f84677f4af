#pragma once
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// The lucky spin. Until its own screen is built it shows a title and a close button.
class PopupLuckySpin : public Popup {
public:
    KELDO_POPUP_CLASS(PopupLuckySpin)
    PopupLuckySpin() = default;


protected:
    PopupLuckySpin(const PopupLuckySpin&) = default;
};


class CanvasGlobal;
Popup* showPopupLuckySpin(CanvasGlobal& canvas);

} // namespace Keldo
