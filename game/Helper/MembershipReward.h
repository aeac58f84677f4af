#pragma once
#include <vector>

#include "AssetData/PackageItem.h"

namespace Keldo {

// What a membership gives: the once-rewards of its first claim, the reward of each day, and the
// stamina cap bonus while active. bonusRate is carried for the shop's display only.
struct MembershipReward {
    float bonusRate = 0.f;
    int staminaLimitBonus = 0;
    std::vector<PackageItem> listRewardOnce;
    std::vector<PackageItem> listRewardDaily;
};

} // namespace Keldo
