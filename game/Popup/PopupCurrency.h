#pragma once
#include "Popup/PopupClaim.h"

namespace Keldo {

// A claim that claims itself: the amount rises to the top of the popup over 1.3 s while, 0.5 s
// after it was shown, the glow goes and the reward is claimed; the popup closes when the icons
// land. It has no button of its own.
class PopupCurrency : public PopupClaim {
public:
    KELDO_POPUP_CLASS(PopupCurrency)
    PopupCurrency() = default;

    static constexpr float kRiseTo = 350.f;
    static constexpr float kRiseDuration = 1.3f;
    static constexpr float kClaimDelay = 0.5f;

protected:
    PopupCurrency(const PopupCurrency&) = default;
    void actionReward() override;
};

class CanvasGlobal;
Popup* showPopupCurrency(CanvasGlobal& canvas, const RewardInGameAsset& rewardInGame);

} // namespace Keldo
