#pragma once
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// The stage achievements. Until its own screen is built it shows a title and a close button.
class PopupStageAchievement : public Popup {
public:
    KELDO_POPUP_CLASS(PopupStageAchievement)
    PopupStageAchievement() = default;


protected:
    PopupStageAchievement(const PopupStageAchievement&) = default;
};


class CanvasGlobal;
Popup* showPopupStageAchievement(CanvasGlobal& canvas);

} // namespace Keldo
