#pragma once
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// The achievements. Until its own screen is built it shows a title and a close button.
class PopupAchievement : public Popup {
public:
    KELDO_POPUP_CLASS(PopupAchievement)
    PopupAchievement() = default;


protected:
    PopupAchievement(const PopupAchievement&) = default;
};


class CanvasGlobal;
Popup* showPopupAchievement(CanvasGlobal& canvas);

} // namespace Keldo
