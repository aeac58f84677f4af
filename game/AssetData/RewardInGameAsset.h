#pragma once
#include <string>

#include "AssetData/BattleEnums.h"
#include "ZorvFoundation/Utility/MinMax.h"
#include "ZorvFoundation/Utility/ValueFormation.h"

namespace Keldo {

// The look and amount of one kind of in-run reward, found by rewardTypeInGame.
struct RewardInGameAsset {
    RewardTypeInGame rewardTypeInGame = RewardTypeInGame::Diamond;
    bool randomAmount = false;
    int amount = 0;
    MinMaxInt rangedAmount; // both ends included
    std::string imageReward; // sprite name
    ValueFormation formation;
};

} // namespace Keldo
