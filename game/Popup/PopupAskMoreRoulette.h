#pragma once
#include <functional>

#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// Offers one more golden-roulette spin for a rewarded advert. Each answer runs its action, then
// the popup closes; a close without an answer declines. The back key is ignored.
class PopupAskMoreRoulette : public Popup {
public:
    KELDO_POPUP_CLASS(PopupAskMoreRoulette)
    PopupAskMoreRoulette() = default;

    void setCallBack(std::function<void()> ads_, std::function<void()> decline_);
    void onClickSpinAD();
    void onClickDecline();
    bool onBackPress() override { return false; }
    void onPopupAction(PopupAction step) override;

    std::function<void()> ads{};
    std::function<void()> decline{};

protected:
    PopupAskMoreRoulette(const PopupAskMoreRoulette&) = default;
};

class CanvasGlobal;
Popup* showPopupAskMoreRoulette(CanvasGlobal& canvas, std::function<void()> ads, std::function<void()> decline);

} // namespace Keldo
