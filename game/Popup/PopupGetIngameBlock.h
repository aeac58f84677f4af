#pragma once
#include <functional>

#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// Buys a block for the run: for 60 stored diamonds or for a rewarded advert. Either way, once paid,
// the popup closes and the call-back runs. Short of diamonds, the diamond shortage toast shows and
// the get-diamond popup opens; an advert that did not pay changes nothing.
class PopupGetIngameBlock : public Popup {
public:
    KELDO_POPUP_CLASS(PopupGetIngameBlock)
    PopupGetIngameBlock() = default;

    static constexpr int kDiamondPrice = 60;
    static constexpr const char* kAdPlacement = "ingame_block";

    void setData(std::function<void()> onRequestSuccess_);
    void onClickButtonDiamond();
    void onClickButtonWatchAd();

    std::function<void()> onRequestSuccess{};

protected:
    PopupGetIngameBlock(const PopupGetIngameBlock&) = default;

private:
    void paid();
};

class CanvasGlobal;
Popup* showPopupGetIngameBlock(CanvasGlobal& canvas, std::function<void()> onRequestSuccess);

} // namespace Keldo
