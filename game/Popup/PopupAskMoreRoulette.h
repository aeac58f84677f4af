#pragma once
#include <functional>

#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// Offers another roulette turn for an advert; declining (or closing) runs the decline answer. Until
// its own screen is built it shows a title and a close button.
class PopupAskMoreRoulette : public Popup {
public:
    KELDO_POPUP_CLASS(PopupAskMoreRoulette)
    PopupAskMoreRoulette() = default;

    void setCallBack(std::function<void()> ads_, std::function<void()> decline_);
    void onPopupAction(PopupAction step) override;

    std::function<void()> ads{};
    std::function<void()> decline{};

protected:
    PopupAskMoreRoulette(const PopupAskMoreRoulette&) = default;
};

} // namespace Keldo
