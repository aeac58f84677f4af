#pragma once
#include <functional>

#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// The rescue tile; the call-back runs once it has closed. Until its own screen is built it shows a
// title and a close button.
class PopupRescue : public Popup {
public:
    KELDO_POPUP_CLASS(PopupRescue)
    PopupRescue() = default;

    void setData(std::function<void()> callback_);
    // The back key does nothing while it is on top.
    bool onBackPress() override { return false; }
    void onPopupAction(PopupAction step) override;

    std::function<void()> callback{};

protected:
    PopupRescue(const PopupRescue&) = default;
};

} // namespace Keldo
