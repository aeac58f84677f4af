/*
 * Searches the registry's in-run rewards in order and hands out a pointer into that list, not a
 * copy.
 */
#include "Helper/InGameRewardLookup.h"

#include "AssetData/PersistenceAsset.h"

namespace Keldo {

const RewardInGameAsset* InGameRewardLookup::getRewardAsset(RewardTypeInGame rewardTypeInGame) {
    for (const RewardInGameAsset& asset : PersistenceAsset::instance().listRewardInGame)
        if (asset.rewardTypeInGame == rewardTypeInGame) return &asset;
    return nullptr;
}

} // namespace Keldo
