#pragma once
#include "AssetData/BattleEnums.h"
#include "AssetData/RewardInGameAsset.h"

namespace Keldo {

class InGameRewardLookup {
public:
    // The first in-run reward asset of the registry of that kind; nullptr when there is none.
    static const RewardInGameAsset* getRewardAsset(RewardTypeInGame rewardTypeInGame);
    // In-run rewards are not stored.
    static void saveReward(const RewardInGameAsset&) {}
};

} // namespace Keldo
