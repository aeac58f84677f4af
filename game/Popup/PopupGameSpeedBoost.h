#pragma once
#include <functional>

#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// Offers a faster run for an advert; the call-back runs after a rewarded advert. Until its own screen
// is built it shows a title and a close button.
class PopupGameSpeedBoost : public Popup {
public:
    KELDO_POPUP_CLASS(PopupGameSpeedBoost)
    PopupGameSpeedBoost() = default;

    void setCallback(std::function<void()> onWatchAdCallback_);

    std::function<void()> onWatchAdCallback{};

protected:
    PopupGameSpeedBoost(const PopupGameSpeedBoost&) = default;
};

class CanvasGlobal;
Popup* showPopupGameSpeedBoost(CanvasGlobal& canvas, std::function<void()> onWatchAdCallback);

} // namespace Keldo
