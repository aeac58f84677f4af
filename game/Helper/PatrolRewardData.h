#pragma once
#include <string>
#include <vector>

#include "AssetData/EconomyEnums.h"
#include "AssetData/PackageItem.h"

namespace Keldo {

// The patrol rewards of one reward type collected since the last claim.
struct PatrolRewardInfo {
    RewardType rewardType = RewardType::Diamond;
    int milestone = 0; // units already counted
    std::vector<PackageItem> listPackageReward;
};

// Stored as JSON with members as declared ("listPatrolRewardInfo", "rewardType", "milestone",
// "listPackageReward"; each PackageItem "rewardType", "randomAmount", "amount", "rangedAmount"
// {"min", "max"}, "itemId"), enumerations as numbers.
struct PatrolRewardData {
    std::vector<PatrolRewardInfo> listPatrolRewardInfo;

    // Six empty infos: Gold, Diamond, UserXp, HeroFragment, EquipmentEnhancementStone,
    // EquipmentAdvancementStone.
    static PatrolRewardData makeNew();

    std::string toJson() const;
    // Raises std::invalid_argument naming the info, the item and the member when the text is not such data.
    static PatrolRewardData fromJson(const std::string& text);
};

} // namespace Keldo
