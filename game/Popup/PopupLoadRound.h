#pragma once
#include <functional>

#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// The round transition: closes itself 2 s after it starts; the call-back runs once it has closed.
// Until its own screen is built it shows a title and a close button.
class PopupLoadRound : public Popup {
public:
    KELDO_POPUP_CLASS(PopupLoadRound)
    PopupLoadRound() = default;

    void setData(std::function<void()> callback_);
    void onPopupAction(PopupAction step) override;
    static constexpr float kSelfCloseSeconds = 2.f;

    std::function<void()> callback{};

protected:
    PopupLoadRound(const PopupLoadRound&) = default;
};

} // namespace Keldo
