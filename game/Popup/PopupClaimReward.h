#pragma once
#include "Popup/ClaimRewardType.h"
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// Claims a reward. Until its own screen is built it shows a title and a close button.
class PopupClaimReward : public Popup {
public:
    KELDO_POPUP_CLASS(PopupClaimReward)
    PopupClaimReward() = default;

    void setData(ClaimRewardType reward_, int value_);
    // The back key does nothing while it is on top.
    bool onBackPress() override { return false; }

    ClaimRewardType reward = ClaimRewardType::IngameGold;
    int value = 0;

protected:
    PopupClaimReward(const PopupClaimReward&) = default;
};

} // namespace Keldo
