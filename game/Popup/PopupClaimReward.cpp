#include "Popup/PopupClaimReward.h"

namespace Keldo {

void PopupClaimReward::setData(ClaimRewardType reward_, int value_) {
    reward = reward_;
    value = value_;
}
} // namespace Keldo
