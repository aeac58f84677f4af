#pragma once
#include <functional>

#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// Offers the starting heroes; the call-back runs once it has closed. Until its own screen is built it
// shows a title and a close button.
class PopupClaimHeroAtStart : public Popup {
public:
    KELDO_POPUP_CLASS(PopupClaimHeroAtStart)
    PopupClaimHeroAtStart() = default;

    void setData(std::function<void()> callback_);
    // The back key does nothing while it is on top.
    bool onBackPress() override { return false; }
    void onPopupAction(PopupAction step) override;

    std::function<void()> callback{};

protected:
    PopupClaimHeroAtStart(const PopupClaimHeroAtStart&) = default;
};

} // namespace Keldo
