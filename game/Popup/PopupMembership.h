#pragma once
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// The membership. Until its own screen is built it shows a title and a close button.
class PopupMembership : public PopupSingleton<PopupMembership> {
public:
    KELDO_POPUP_CLASS(PopupMembership)
    PopupMembership() = default;


protected:
    PopupMembership(const PopupMembership&) = default;
};


class CanvasGlobal;
Popup* showPopupMembership(CanvasGlobal& canvas);

} // namespace Keldo
