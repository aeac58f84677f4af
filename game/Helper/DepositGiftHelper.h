#pragma once
#include "AssetData/PackageItem.h"

#include <string>
#include <vector>

namespace Keldo {

// One gift of the money-spent table.
struct DepositMilestone {
    int threshold = 0; // cents, the unit of product prices
    std::vector<PackageItem> listReward;
};

// The running total of in-app money spent and the once-only gifts of its six milestones, read
// from the store on every call. Milestones never reset.
class DepositGiftHelper {
public:
    static constexpr const char* kTotalKey = "DepositGift_Total";
    static constexpr const char* kClaimedPrefix = "DepositGift_Claimed_";

    inline static const std::vector<DepositMilestone> listDepositMilestone = {
        {199, {{RewardType::Diamond, 50, 0}, {RewardType::Gold, 5000, 0}, {RewardType::EquipmentEnhancementStone, 5, 0}}},
        {599, {{RewardType::Diamond, 100, 0}, {RewardType::Gold, 10000, 0}, {RewardType::EquipmentEnhancementStone, 10, 0}}},
        {999,
         {{RewardType::Diamond, 150, 0},
          {RewardType::Gold, 15000, 0},
          {RewardType::EquipmentEnhancementStone, 15, 0},
          {RewardType::NormalChest, 1, 0}}},
        {1499,
         {{RewardType::Diamond, 200, 0},
          {RewardType::Gold, 20000, 0},
          {RewardType::EquipmentEnhancementStone, 20, 0},
          {RewardType::NormalChest, 1, 0}}},
        {2499,
         {{RewardType::Diamond, 250, 0},
          {RewardType::Gold, 25000, 0},
          {RewardType::EquipmentEnhancementStone, 25, 0},
          {RewardType::NormalChest, 2, 0},
          {RewardType::SpecialChest, 1, 0}}},
        {2999,
         {{RewardType::Diamond, 300, 0},
          {RewardType::Gold, 30000, 0},
          {RewardType::EquipmentEnhancementStone, 30, 0},
          {RewardType::NormalChest, 2, 0},
          {RewardType::SpecialChest, 2, 0}}},
    };

    static int getPriceDeposited();
    static void setPriceDeposited(int value);
    // Adds in 64 bits and holds the total at the int range instead of wrapping.
    static void updatePriceDeposited(int value);
    static bool isClaimed(int index);
    static void setClaim(int index);

    static std::string claimedKey(int index);
};

} // namespace Keldo
