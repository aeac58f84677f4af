#pragma once
#include <functional>

#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// The gold wheel; the call-back runs once it has closed. Until its own screen is built it shows a
// title and a close button.
class PopupWheelGoldSpin : public PopupSingleton<PopupWheelGoldSpin> {
public:
    KELDO_POPUP_CLASS(PopupWheelGoldSpin)
    PopupWheelGoldSpin() = default;

    void setData(std::function<void()> callback_);
    void onPopupAction(PopupAction step) override;

    std::function<void()> callback{};

protected:
    PopupWheelGoldSpin(const PopupWheelGoldSpin&) = default;
};

} // namespace Keldo
