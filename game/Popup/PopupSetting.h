#pragma once
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// The game settings. Until its own screen is built it shows a title and a close button.
class PopupSetting : public Popup {
public:
    KELDO_POPUP_CLASS(PopupSetting)
    PopupSetting() = default;


protected:
    PopupSetting(const PopupSetting&) = default;
};


class CanvasGlobal;
Popup* showPopupSetting(CanvasGlobal& canvas);

} // namespace Keldo
