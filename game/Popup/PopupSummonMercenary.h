#pragma once
#include <functional>

#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// Summons a mercenary; the call-back runs once it has closed. Until its own screen is built it shows a
// title and a close button.
class PopupSummonMercenary : public Popup {
public:
    KELDO_POPUP_CLASS(PopupSummonMercenary)
    PopupSummonMercenary() = default;

    void setData(std::function<void()> callback_);
    void onPopupAction(PopupAction step) override;

    std::function<void()> callback{};

protected:
    PopupSummonMercenary(const PopupSummonMercenary&) = default;
};

} // namespace Keldo
