#pragma once
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// The daily reward. Until its own screen is built it shows a title and a close button.
class PopupDailyReward : public Popup {
public:
    KELDO_POPUP_CLASS(PopupDailyReward)
    PopupDailyReward() = default;


protected:
    PopupDailyReward(const PopupDailyReward&) = default;
};


class CanvasGlobal;
Popup* showPopupDailyReward(CanvasGlobal& canvas);

} // namespace Keldo
