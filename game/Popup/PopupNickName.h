#pragma once
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// Sets the nickname. Until its own screen is built it shows a title and a close button.
class PopupNickName : public Popup {
public:
    KELDO_POPUP_CLASS(PopupNickName)
    PopupNickName() = default;


protected:
    PopupNickName(const PopupNickName&) = default;
};


class CanvasGlobal;
Popup* showPopupNickName(CanvasGlobal& canvas);

} // namespace Keldo
